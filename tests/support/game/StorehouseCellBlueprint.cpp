/*
 * Assembles the storehouse from the root down, collecting references to the parts in one settings
 * object as they are made. The cell receives the settings at the end, and the caller owns the
 * finished tree. Positions are fractions of the cell size, so the layout scales with it.
 */
#include "support/game/StorehouseCellBlueprint.h"

#include "engine/physics/HitShape2D.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "ui/widgets/StoreHouseCellUi.h"

namespace Orvane::Game::WorkCells::StorehouseCell {

namespace {
// The parent takes ownership of the child, so the returned reference is good only while the parent
// keeps it.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, glm::vec3 localPosition = glm::vec3(0.0f)) {
  auto child = std::make_unique<Engine::GameObject>(name);
  child->GetTransform().SetLocalPosition(localPosition);
  return parent.AdoptChild(std::move(child));
}
}  // namespace

std::unique_ptr<Engine::GameObject> StorehouseCellBlueprint::Build() const {
  const float w = cellSize.x;
  const float h = cellSize.y;
  // Measured from the centre of the cell: a height of 2 puts the floor at -0.7. The collect point
  // and the elevator point share it.
  const float floorY = -h * 0.35f;
  auto cellObject = std::make_unique<Engine::GameObject>(name);
  auto& cell = cellObject->AddComponent<StorehouseCell>();
  // Taps reach the storehouse through this shape.
  cellObject->AddComponent<Engine::HitShape2D>().SetBox(cellSize);

  StorehouseCell::Settings settings;
  settings.managerPrefab = managerPrefab;
  settings.collectPoint = Child(*cellObject, "CollectPoint", glm::vec3(w * 0.2f, floorY, 0.0f)).GetTransform();

  Engine::GameObject& models = Child(*cellObject, "Models");
  // Each model starts inactive and is paired with its level in the order of `levels`. An empty
  // list leaves upgradeInfo empty.
  for (const std::int32_t level : levels) {
    Engine::GameObject& model = Child(models, "Level_" + std::to_string(level));
    model.SetActive(false);
    settings.upgradeInfo.push_back({level, model});
  }

  Engine::GameObject& elevatorObject = Child(*cellObject, "ElevatorState");
  auto& elevator = elevatorObject.AddComponent<WorkingCells::ElevatorState>();
  elevator.SetElevatorPoint(Child(elevatorObject, "ElevatorPoint", glm::vec3(-w * 0.4f, floorY, 0.0f)).GetTransform());
  settings.elevatorState = elevator;
  settings.rightBridgeState = Child(*cellObject, "RightBridgeState").AddComponent<WorkingCells::RightBridgeState>();

  Engine::GameObject& widgetObject = Child(*cellObject, "Widget", glm::vec3(0.0f, h * 0.3f, 0.0f));
  auto& widget = widgetObject.AddComponent<UI::Widgets::StoreHouseCellUi>();
  widget.SetUpgradeButton(Child(widgetObject, "UpgradeButton").AddComponent<Engine::UI::UiButton>());
  settings.uiWidget = widget;

  // Configure comes last, when the points, states, models and widget it is given all exist.
  cell.Configure(settings);
  return cellObject;
}

}  // namespace Orvane::Game::WorkCells::StorehouseCell
