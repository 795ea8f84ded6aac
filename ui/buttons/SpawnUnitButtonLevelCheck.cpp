// Level validation of the hire button: the one way a player buys miners stands active when the
// level starts, or the game starts with no way to hire anyone.
#include "engine/level/LevelChecks.h"
#include "ui/UiLevelChecks.h"
#include "ui/buttons/SpawnUnitButton.h"

namespace Orvane::UI::Buttons {

void RegisterSpawnUnitButtonChecks() {
  Engine::LevelChecks::Register(
      "the hire button stands active", [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
        for (const auto& root : level.roots)
          for (const SpawnUnitButton* button : root->GetComponentsInChildren<SpawnUnitButton>(true))
            if (!button->Enabled() || !Engine::StandsActive(button->GetGameObject()))
              report.Error(button->GetGameObject(), "SpawnUnitButton",
                           "expected an active hire button: switched off, the player cannot hire a miner");
      });
}

}  // namespace Orvane::UI::Buttons
