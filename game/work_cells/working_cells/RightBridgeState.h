#pragma once
// Stage 4: the way across to the right-hand neighbour. Completed and shown once this cell's
// tunnel is ready (always, for the storehouse's own stage) and the working cell to the right
// has started digging.
#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "game/maps/Map.h"
#include "game/work_cells/working_cells/BaseState.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class RightBridgeState : public BaseState {
 public:
  void Init(Maps::Map& map);
  void Setup(WorkCells::WorkingCell& workingCell) override;
  void SetupForStorehouseCell(glm::ivec2 currentIndexCell);

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  bool IsCurrentTunnelBuild() const;
  Engine::Task<> WaitForBridgeAsync();

  Maps::Map* map = nullptr;
  glm::ivec2 currentIndexCell{0};
  bool isStorehouseCell = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
