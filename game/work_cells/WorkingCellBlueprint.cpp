/*
 * Builds one working cell in code: a root object carrying WorkingCell, a child object for each
 * stage and one for the widget. Build derives the layout from the cell's width and height, so
 * points, borders and offsets scale with the cell. For the stages that take a layout, the objects
 * are created first and then wired together through Configure; the cell gets its finished stages
 * last. The helpers add children, spread points and assemble the parts that the tunnel and mine
 * stages both need.
 */
#include "game/work_cells/WorkingCellBlueprint.h"

#include <string>
#include <vector>

#include "game/work_cells/common/OpenerBackground.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/NotActivatedState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "ui/widgets/WorkingCellUi.h"
#include "utils/HorizontalSpriteSlider.h"
#include "utils/PileOfGoldSlider.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"
#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Game::WorkCells {

namespace {

using Engine::GameObject;
using Engine::Handle;
using Engine::Transform;

// The parent takes ownership of the new child, so the returned reference is good only while that
// child exists.
GameObject& Child(GameObject& parent, const std::string& name, glm::vec3 localPosition = glm::vec3(0.0f)) {
  auto child = std::make_unique<GameObject>(name);
  child->GetTransform().SetLocalPosition(localPosition);
  return parent.AdoptChild(std::move(child));
}

// Points spread evenly between `fromX` and `toX` (local X of `root`), at local `y`.
std::vector<Handle<Transform>> Points(GameObject& root, int count, float fromX, float toX, float y) {
  std::vector<Handle<Transform>> points;
  for (int i = 0; i < count; ++i) {
    // A single point sits in the middle, which also avoids dividing 0 by 0. Five points from -1 to
    // 4 get t = 0, 0.25, 0.5, 0.75, 1 and so x = -1, 0.25, 1.5, 2.75, 4. A count of 0 skips the
    // loop and gives an empty list.
    const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
    GameObject& point = Child(root, "Point_" + std::to_string(i), glm::vec3(fromX + (toX - fromX) * t, y, 0.0f));
    points.emplace_back(point.GetTransform());
  }
  return points;
}

// Each call makes its own set of objects under the given stage, so the tunnel and the mine do not
// share a bar or a ground mask.
Common::OpenerBackground& Background(GameObject& stage, glm::vec2 cellSize) {
  GameObject& root = Child(stage, "OpenerBackground");
  GameObject& bar = Child(root, "Bar");
  // The fill mask is added as a child of the bar, so this widening to the cell's width applies to
  // it too.
  bar.GetTransform().SetLocalScale(glm::vec3(cellSize.x, 1.0f, 1.0f));
  GameObject& mask = Child(bar, "FillMask");
  auto& slider = bar.AddComponent<Utils::HorizontalSpriteSlider>();
  slider.SetFillSpriteMask(mask.GetTransform());
  GameObject& ground = Child(root, "GroundMask");
  auto& background = root.AddComponent<Common::OpenerBackground>();
  background.Configure(slider, ground.GetTransform(), 0.1f, cellSize.x * 0.05f, -cellSize.x * 0.05f);
  return background;
}

Utils::PlacingObjects::HorizontalPlacementPointsWithPercent& WorkPoints(GameObject& stage, glm::vec2 cellSize,
                                                                        int count, float y) {
  GameObject& root = Child(stage, "WorkersPositions");
  auto& points = root.AddComponent<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent>();
  points.borderSettings.leftOffsetBorderX = -cellSize.x * 0.5f;
  points.borderSettings.rightOffsetBorderX = cellSize.x * 0.5f;
  // The points cover only part of the span between the borders: in a cell 10 wide the borders are
  // -5 and 5 while the points run from -1 to 4. The left side stays free for the elevator, buffer
  // and collect points.
  points.settings.transformsPoints = Points(root, count, -cellSize.x * 0.1f, cellSize.x * 0.4f, y);
  return points;
}

}  // namespace

std::unique_ptr<GameObject> WorkingCellBlueprint::Build() const {
  const float w = cellSize.x;
  const float h = cellSize.y;
  // A cell 4 high has its floor at -1.4. The stages share this value, so a change moves all their
  // standing points together.
  const float floorY = -h * 0.35f;
  auto cellObject = std::make_unique<GameObject>(name);
  auto& cell = cellObject->AddComponent<WorkingCell>();
  cell.Configure(settings);

  auto& notActivated = Child(*cellObject, "NotActivatedState").AddComponent<WorkingCells::NotActivatedState>();

  GameObject& elevatorObject = Child(*cellObject, "ElevatorState");
  auto& elevator = elevatorObject.AddComponent<WorkingCells::ElevatorState>();
  elevator.SetElevatorPoint(Child(elevatorObject, "ElevatorPoint", glm::vec3(-w * 0.4f, floorY, 0.0f)).GetTransform());

  GameObject& tunnelObject = Child(*cellObject, "BuildTunnelState");
  auto& tunnel = tunnelObject.AddComponent<WorkingCells::BuildTunnelState>();
  {
    WorkingCells::BuildTunnelState::Layout layout;
    layout.openerBackground = Background(tunnelObject, cellSize);
    layout.workersPositions = WorkPoints(tunnelObject, cellSize, tunnelWorkPoints, floorY);
    GameObject& bufferRoot = Child(tunnelObject, "BufferPoints");
    auto& buffer = bufferRoot.AddComponent<Utils::PlacingObjects::PlacementPoints>();
    // Waiting workers get places left of the work points: in a cell 10 wide these run from -4.5 to
    // -3.5, while the work points begin at -1.
    buffer.settings.transformsPoints = Points(bufferRoot, tunnelBufferPoints, -w * 0.45f, -w * 0.35f, floorY);
    layout.bufferPoints = buffer;
    GameObject& vfx = Child(tunnelObject, "OpeningTunnelVFX");
    vfx.SetActive(false);
    layout.rootOpeningTunnelVFX = vfx;
    layout.firstWorkerRotate = glm::vec3(0.0f, 90.0f, 0.0f);
    layout.firstWorkerYOffset = floorY;
    // Equals the right end of the range in WorkPoints; the mine's layout repeats it, so the three
    // values belong together.
    layout.firstWorkerMaxXOffset = w * 0.4f;
    tunnel.Configure(layout);
  }

  auto& ready = Child(*cellObject, "ReadyTunnelState").AddComponent<WorkingCells::ReadyTunnelState>();
  auto& bridge = Child(*cellObject, "RightBridgeState").AddComponent<WorkingCells::RightBridgeState>();

  GameObject& mineObject = Child(*cellObject, "BuildingMineState");
  auto& mine = mineObject.AddComponent<WorkingCells::BuildingMineState>();
  {
    // Unlike the tunnel's layout, this one is given no buffer points.
    WorkingCells::BuildingMineState::Layout layout;
    layout.openerBackground = Background(mineObject, cellSize);
    layout.workersPositions = WorkPoints(mineObject, cellSize, mineWorkPoints, floorY);
    GameObject& vfx = Child(mineObject, "BuildingMineVFX");
    vfx.SetActive(false);
    layout.rootOpeningTunnelVFX = vfx;
    layout.firstWorkerRotate = glm::vec3(0.0f, 90.0f, 0.0f);
    layout.firstWorkerYOffset = floorY;
    layout.firstWorkerMaxXOffset = w * 0.4f;
    mine.Configure(layout);
  }

  // Made before the mining stage, because that stage's layout refers to the widget.
  GameObject& widgetObject = Child(*cellObject, "Widget", glm::vec3(0.0f, h * 0.3f, 0.0f));
  auto& widget = widgetObject.AddComponent<UI::Widgets::WorkingCellUi>();
  widget.SetViewRoots(Child(widgetObject, "MiningStateView"), Child(widgetObject, "TunnelStateView"));

  GameObject& miningObject = Child(*cellObject, "MiningState");
  auto& mining = miningObject.AddComponent<WorkingCells::MiningState>();
  {
    WorkingCells::MiningState::Layout layout;
    layout.delayBeforeStartMining = delayBeforeStartMining;
    layout.collectPoint = Child(miningObject, "CollectPoint", glm::vec3(-w * 0.3f, floorY, 0.0f)).GetTransform();
    GameObject& vfx = Child(miningObject, "ManualCollectGoldVFX");
    vfx.SetActive(false);
    layout.manualCollectGoldVfx = vfx;
    // The pile lies between the collect point and the first miner: in a cell 10 wide they are at
    // -3, -2 and -1.
    GameObject& pileObject = Child(miningObject, "PileOfGold", glm::vec3(-w * 0.2f, floorY, 0.0f));
    auto& pile = pileObject.AddComponent<Utils::PileOfGoldSlider>();
    pile.Configure(Child(pileObject, "Fill"), glm::vec2(0.0f, -h * 0.2f), glm::vec2(0.0f, 0.0f));
    layout.pileOfGoldSlider = pile;
    layout.uiWidget = widget;
    GameObject& pointsRoot = Child(miningObject, "WorkersPoints");
    auto& points = pointsRoot.AddComponent<Utils::PlacingObjects::PlacementPoints>();
    points.settings.transformsPoints = Points(pointsRoot, miningPoints, -w * 0.1f, w * 0.4f, floorY);
    layout.workersPoints = points;
    mining.Configure(layout);
  }

  // The list goes by position: the seven stages in the same sequence as STAGES in
  // WorkingCellLevelCheck.cpp, then the widget.
  cell.SetStates({notActivated, elevator, tunnel, ready, bridge, mine, mining, widget});
  return cellObject;
}

}  // namespace Orvane::Game::WorkCells
