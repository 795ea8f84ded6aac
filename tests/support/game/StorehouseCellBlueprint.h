#pragma once
// The object tree of the storehouse, built in code. Level files mirror this layout; tests and
// benchmarks build the storehouse from it. The tree is a template (outside any scene):
// copy it into a scene and inject it like any other template.
//
//   <name>                       StorehouseCell, HitShape2D (a box of the cell's size)
//     CollectPoint
//     Models
//       Level_<n> ...            one per entry of `levels`
//     ElevatorState              ElevatorState
//       ElevatorPoint
//     RightBridgeState           RightBridgeState
//     Widget                     StoreHouseCellUi
//       UpgradeButton
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace Orvane::Game::Workers::Manager {
class ManagerUnit;
}

namespace Orvane::Game::WorkCells::StorehouseCell {

struct StorehouseCellBlueprint {
  std::string name = "Storehouse";
  glm::vec2 cellSize{4.0f, 2.0f};
  // The level of each model, in order.
  std::vector<std::int32_t> levels{1, 2, 3};
  // Empty: the storehouse has no manager.
  Engine::TemplateRef<Workers::Manager::ManagerUnit> managerPrefab;

  std::unique_ptr<Engine::GameObject> Build() const;
};

}  // namespace Orvane::Game::WorkCells::StorehouseCell
