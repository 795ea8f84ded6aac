/*
 * Builds a small level in code and runs it frame by frame. Each cell is instantiated from a
 * template at the position worked out from its grid index, then entered both in the lookup table
 * and in the level's cell list. Compose builds the map over those two, binds the map and the gold
 * storage and injects the tree under the root, so cells are added before it.
 */
#include "support/game/CellLevel.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"

namespace Orvane::Testing {

namespace {
// nearbyint follows the current rounding mode, by default ties to even: 0.5 gives 0, while 1.5 and
// 2.5 both give 2.
int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

// Undoes ConvertCellIndexToCellWorldPosition for cell centres. With 4 x 2 cells and 3 columns, (4,
// 1) gives qx = 1 and qy = 0.5 + 0.5 = 1, so cell (1, 1). With 4 columns, x = 2 gives 0.5 + 0.5 =
// 1.
glm::ivec2 TableCellLookup::ConvertWorldPositionToCellIndex(const glm::vec3& position) const {
  const bool even = columns % 2 == 0;
  const float qx = position.x / cellSize.x + (even ? 0.5f : 0.0f);
  const float qy = position.y / cellSize.y + 0.5f;
  return {RoundHalfToEven(qx), RoundHalfToEven(qy)};
}

// With cells 2 units high, row 1 is centred at y = 2 - 1 = 1. An even column count has no middle
// column, so centres move left by half a cell: index 0 is at x = -2 and index 1 at x = 2.
glm::vec3 TableCellLookup::ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const {
  const bool even = columns % 2 == 0;
  return {cellSize.x * static_cast<float>(index.x) - (even ? cellSize.x * 0.5f : 0.0f),
          cellSize.y * static_cast<float>(index.y) - cellSize.y * 0.5f, 0.0f};
}

Engine::GameObject* TableCellLookup::FindObjectByIndex(glm::ivec2 index) const {
  const auto found = table.find({index.x, index.y});
  return found == table.end() ? nullptr : found->second.TryGet();
}

CellLevel::CellLevel(int columns) : lookup(columns, CELL_SIZE) {
  world = std::make_unique<Engine::World>();
  scene = &world->GetScene();
  container = std::make_unique<Engine::Container>(scene);
  storage = &scene->CreateObject("ResourcesStorage").AddComponent<Game::ResourcesSystem::ResourcesStorage>();
  root = &scene->CreateObject("Level");
  level = std::make_unique<TestLevel>(*root);
}

CellLevel::~CellLevel() {
  // The world goes first: its objects' waits end before the map they read is gone.
  scene = nullptr;
  world.reset();
  container.reset();
}

Game::WorkCells::StorehouseCell::StorehouseCell& CellLevel::AddStorehouse(glm::ivec2 index, const std::string& set) {
  Engine::GameObject& object =
      scene->Instantiate(templates.Copy("storehouse", "Storehouse", set),
                         lookup.ConvertCellIndexToCellWorldPosition(index), glm::quat(1, 0, 0, 0), root);
  auto& cell = *object.GetComponent<Game::WorkCells::StorehouseCell::StorehouseCell>();
  lookup.Place(index, object);
  level->Add(cell);
  return cell;
}

Game::WorkCells::WorkingCell& CellLevel::AddWorkingCell(glm::ivec2 index, const std::string& set) {
  return AddWorkingCell(index, templates.Copy("working_cell", "WorkingCell", set));
}

Game::WorkCells::WorkingCell& CellLevel::AddWorkingCell(glm::ivec2 index, const Engine::GameObject& prototype) {
  Engine::GameObject& object =
      scene->Instantiate(prototype, lookup.ConvertCellIndexToCellWorldPosition(index), glm::quat(1, 0, 0, 0), root);
  object.SetName("Cell_" + std::to_string(index.x) + "_" + std::to_string(index.y));
  auto& cell = *object.GetComponent<Game::WorkCells::WorkingCell>();
  lookup.Place(index, object);
  level->Add(cell);
  return cell;
}

void CellLevel::Compose() {
  map = std::make_unique<Game::Maps::Map>(lookup, *level);
  // Both bindings come before the injection, so the container already holds them when it reaches
  // the cells.
  container->BindInstance<Game::Maps::Map>(*map);
  container->BindInstance<Game::ResourcesSystem::ResourcesStorage>(*storage);
  container->InjectGameObject(*root);
}

Game::Workers::Worker& CellLevel::AddWorker() {
  Engine::GameObject& object =
      scene->Instantiate(templates.Copy("bare_worker", "Worker_" + std::to_string(workerCount++)));
  // The worker is not placed under the root, so Compose's injection does not cover it and it is
  // injected here.
  container->InjectGameObject(object);
  return *object.GetComponent<Game::Workers::Worker>();
}

Engine::Camera& CellLevel::AddWorldCamera() {
  Engine::GameObject& cameras = scene->CreateObject("Cameras");
  cameras.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameras.AddComponent<Engine::Camera>();
  auto& distributor = cameras.AddComponent<Game::Cameras::CamerasDistributor>();
  distributor.settings = {camera, camera};
  container->BindInstance<Game::Cameras::CamerasDistributor>(distributor);
  return camera;
}

void CellLevel::RunFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) scene->RunFrame(seconds);
}

void CellLevel::RunSeconds(float seconds, float frame) {
  // Rounds to the nearest whole frame: at 0.25 s a frame, 1 s runs 4 frames, 0.3 s runs 1 and 0.1
  // s runs none.
  RunFrames(static_cast<int>(std::lround(seconds / frame)), frame);
}

UI::Widgets::WorkingCellUi& Widget(const Game::WorkCells::WorkingCell& cell) {
  return dynamic_cast<UI::Widgets::WorkingCellUi&>(cell.UiWidget());
}

void BuyMine(Game::WorkCells::WorkingCell& cell, Game::ResourcesSystem::ResourcesStorage& gold) {
  gold.AddGold(cell.PriceBuildMine());
  cell.OnPointerClick();
  Widget(cell).PressBuildMineButton();
}

UI::Widgets::StoreHouseCellUi& Widget(const Game::WorkCells::StorehouseCell::StorehouseCell& storehouse) {
  return dynamic_cast<UI::Widgets::StoreHouseCellUi&>(storehouse.UiWidget());
}

}  // namespace Orvane::Testing
