#include "game/Level.h"

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Scene.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Level, "Level") {
  r.Field("workingCellsRoot", &Orvane::Game::Level::workingCellsRoot);
  r.Field("grid2D", &Orvane::Game::Level::grid2D);
  r.Header("Debug").Field("isShowOnlySelectLevel", &Orvane::Game::Level::isShowOnlySelectLevel);
  r.Field("isShowSpeedMining", &Orvane::Game::Level::isShowSpeedMining);
  r.Field("offsetShowSpeedMining", &Orvane::Game::Level::offsetShowSpeedMining);
  r.Field("colorShowSpeedMining", &Orvane::Game::Level::colorShowSpeedMining);
}

namespace Orvane::Game {

void Level::Awake() {
  cells.clear();
  if (!workingCellsRoot) return;
  for (WorkCells::BaseWorkCell* cell :
       workingCellsRoot->GetGameObject().GetComponentsInChildren<WorkCells::BaseWorkCell>(true))
    cells.emplace_back(*cell);
}

void Level::Factory::Init(Engine::Container& containerValue, Level& levelPrefabValue) {
  container = &containerValue;
  levelPrefab = Engine::Handle<Level>(levelPrefabValue);
}

Level& Level::Factory::Create() {
  Engine::Scene* scene = container->GetScene();
  if (!scene) throw Engine::ResolveError("the level factory's container has no scene to create the level in");
  const Engine::GameObject& prefabObject = levelPrefab->GetGameObject();
  const Engine::Transform& placement = prefabObject.GetTransform();
  Engine::GameObject& copy =
      scene->Instantiate(prefabObject, placement.LocalPosition(), placement.LocalRotation(), nullptr);
  Level& level = *copy.GetComponent<Level>();
  container->BindInstance<Level, ILevel>(level);
  container->BindInstance<Grids::Grid2D>(level.Grid());
  container->InjectGameObject(copy);
  return level;
}

}  // namespace Orvane::Game
