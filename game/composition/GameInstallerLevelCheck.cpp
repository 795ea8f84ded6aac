// Level validation of the game installer: it names the level template and the gold storage's.
#include "engine/level/LevelChecks.h"
#include "game/GameLevelChecks.h"
#include "game/composition/GameInstaller.h"

namespace Orvane::Composition {
namespace {

// Reports the template settings on which GameInstaller would throw when it installs, so that they
// show up in level validation. The registered check hands each root of the level to this function,
// which looks at the installers found under it. The two settings are tested separately, so one
// pass can report both.
void CheckInstallers(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const GameInstaller* installer : root.GetComponentsInChildren<GameInstaller>()) {
    if (!installer->LevelPrefab())
      report.Error(installer->GetGameObject(), "GameInstaller.levelPrefab", "expected the level template");
    if (!installer->ResourcesStoragePrefab())
      report.Error(installer->GetGameObject(), "GameInstaller.resourcesStoragePrefab",
                   "expected the gold storage's template");
  }
}

}  // namespace

// The check takes part in validation only once this has been called. A level without a
// GameInstaller gets no error from it.
void RegisterGameInstallerChecks() {
  Engine::LevelChecks::Register("the game installer names its templates",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  for (const auto& root : level.roots) CheckInstallers(*root, report);
                                });
}
}  // namespace Orvane::Composition
