#pragma once
// Stage 2: the cell's workers dig the tunnel. Digging starts, for good, when the first worker is
// placed in the cell; every worker then adds one second of work per second of game time, against
// the cell's SecondsOpeningTunnelByOneWorker. The first worker digs at the front of the opening;
// the others hold a work point from the first frame they are seen and wait on buffer points,
// which travel with the front, until the opening reaches their work point.
#include <memory>

#include <glm/glm.hpp>

#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "game/work_cells/working_cells/OpeningState.h"
#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class BuildTunnelState : public OpeningState {
 public:
  void Setup(WorkCells::WorkingCell& workingCell) override;

  // The level data as loaded, for validation: null where the level names nothing.
  Utils::PlacingObjects::PlacementPoints* BufferPoints() const { return settings.bufferPoints.TryGet(); }

  // The tunnel's own level data, after the shared ones.
  struct Settings {
    Engine::Handle<Utils::PlacingObjects::PlacementPoints> bufferPoints;
  };
  Settings settings;

 protected:
  void Update() override;
  std::int32_t SecondsByOneWorker() const override;

 private:
  ORVANE_REFLECTED;
  using PlacePoint = Utils::PlacingObjects::PlacePoint;

  Engine::Task<> WaitForFirstWorkerAsync();
  bool IsReached(const PlacePoint& workPoint) const;
  void MoveBufferPoints();

  glm::vec3 bufferPointsStartPosition{0.0f};
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
