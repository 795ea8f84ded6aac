#include "engine/SceneAssetInstallers.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::SceneAssetInstallers, "SceneAssetInstallers") {
  r.Field("installers", &SceneAssetInstallers::installers);
}
