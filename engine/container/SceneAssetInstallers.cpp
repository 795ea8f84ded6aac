/*
 * Registers the scene's list of asset installer file names as the setting "installers".
 */
#include "engine/container/SceneAssetInstallers.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::SceneAssetInstallers, "SceneAssetInstallers") {
  r.Settings(&SceneAssetInstallers::settings).Field("installers", &SceneAssetInstallers::Settings::installers);
}
