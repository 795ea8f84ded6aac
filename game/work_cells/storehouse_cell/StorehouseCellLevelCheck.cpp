// Level validation: every storehouse, in the scene or in a template, has at least one level.
#include "engine/level/LevelChecks.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"

namespace Orvane::Game::WorkCells::StorehouseCell {
namespace {

void CheckStorehouses(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const StorehouseCell* storehouse : root.GetComponentsInChildren<StorehouseCell>())
    if (storehouse->UpgradeInfo().empty())
      report.Error(storehouse->GetGameObject(), "StorehouseCell.upgradeInfo", "expected at least one level");
}

[[maybe_unused]] const bool UPGRADE_LEVELS_CHECK = Engine::LevelChecks::Register(
    "storehouses have levels", [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
      for (const auto& root : level.roots) CheckStorehouses(*root, report);
      for (const auto& [name, root] : level.templates) CheckStorehouses(*root, report);
    });

}  // namespace
}  // namespace Orvane::Game::WorkCells::StorehouseCell
