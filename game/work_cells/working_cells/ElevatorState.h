#pragma once
// Stage 1: the elevator has reached this cell. Shown once this cell is digging (always, for the
// storehouse's own stage) and the cell directly above is digging or is the storehouse. Digging
// never stops once started, so the stage, once shown, stays shown. It also carries the point at
// which the manager unit stops at this cell.
#include <optional>

#include <glm/glm.hpp>

#include "engine/async/Cancellation.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "game/maps/Map.h"
#include "game/work_cells/working_cells/BaseState.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class ElevatorState : public BaseState {
 public:
  void Init(Maps::Map& map);
  void Setup(WorkCells::WorkingCell& workingCell) override;
  // The storehouse's own stage: no owning working cell; the storehouse has hidden the object.
  void SetupForStorehouseCell(glm::ivec2 currentIndexCell);

  // X and Y of the elevator point's world position, read live, shown or not.
  glm::vec2 ElevatorPoint() const;

  // Null where the level names no point.
  Engine::Transform* ElevatorPointTransform() const { return settings.elevatorPoint.TryGet(); }

  // The stage's level data; a copy takes these, not its cell or its waiting.
  struct Settings {
    Engine::Handle<Engine::Transform> elevatorPoint;
  };
  Settings settings;

 protected:
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  bool IsCurrentTunnelBuild() const;
  bool IsUpperTunnelBuild(glm::ivec2 upperIndex) const;
  bool IsUpperStorehouse(glm::ivec2 upperIndex) const;
  void StartWaiting();
  Engine::Task<> WaitForElevatorAsync(Engine::CancellationToken token);

  Maps::Map* map = nullptr;
  glm::ivec2 currentIndexCell{0};
  bool isStorehouseCell = false;
  std::optional<Engine::CancellationTokenSource> ctsOnDestroy;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
