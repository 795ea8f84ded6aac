#pragma once
// The object tree of one working cell, built in code: the cell, its seven stage objects with
// their backgrounds, point sets and effects, and its widget. Level files mirror this layout;
// tests and benchmarks build cells from it. The tree is a template (outside any scene):
// copy it into a scene and inject it like any other template.
//
//   <name>                       WorkingCell
//     NotActivatedState          NotActivatedState
//     ElevatorState              ElevatorState
//       ElevatorPoint
//     BuildTunnelState           BuildTunnelState
//       OpenerBackground         OpenerBackground
//         Bar                    HorizontalSpriteSlider (one unit long, scaled to the cell width)
//           FillMask
//         GroundMask
//       WorkersPositions         HorizontalPlacementPointsWithPercent
//         Point_0 ...
//       BufferPoints             PlacementPoints
//         Point_0 ...
//       OpeningTunnelVFX         (inactive)
//     ReadyTunnelState           ReadyTunnelState
//     RightBridgeState           RightBridgeState
//     BuildingMineState          BuildingMineState
//       OpenerBackground ...     as above
//       WorkersPositions ...
//       BuildingMineVFX          (inactive)
//     MiningState                MiningState
//       CollectPoint
//       ManualCollectGoldVFX     (inactive)
//       PileOfGold               PileOfGoldSlider
//         Fill
//       WorkersPoints            PlacementPoints
//         Point_0 ...
//     Widget                     WorkingCellUi
//       MiningStateView
//       TunnelStateView
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "game/work_cells/WorkingCell.h"

namespace Orvane::Game::WorkCells {

struct WorkingCellBlueprint {
  std::string name = "WorkingCell";
  WorkingCell::Settings settings;
  glm::vec2 cellSize{4.0f, 2.0f};
  float delayBeforeStartMining = 1.0f;
  int tunnelWorkPoints = 3;
  int tunnelBufferPoints = 2;
  int mineWorkPoints = 3;
  int miningPoints = 3;

  std::unique_ptr<Engine::GameObject> Build() const;
};

}  // namespace Orvane::Game::WorkCells
