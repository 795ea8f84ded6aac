/*
 * Registers the component under its name and exposes the installer list as a settings field.
 */
#include "engine/SceneAssetInstallers.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::SceneAssetInstallers, "SceneAssetInstallers") {
  r.Settings(&SceneAssetInstallers::settings).Field("installers", &SceneAssetInstallers::Settings::installers);
}
