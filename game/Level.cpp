/*
 * Turns the level template into the running level and makes it known to the container. Create
 * copies the template into the container's scene, Awake lists the copy's cells, and the level and
 * its grid are bound before the copied tree is injected. Init has to come before Create, which
 * reads the container and template it stores.
 */
#include "game/Level.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Level, "Level") {
  using Settings = Orvane::Game::Level::Settings;
  r.Settings(&Orvane::Game::Level::settings)
      .Field("workingCellsRoot", &Settings::workingCellsRoot)
      .Field("grid2D", &Settings::grid2D)
      .Header("Debug")
      .Field("isShowOnlySelectLevel", &Settings::isShowOnlySelectLevel)
      .Field("isShowSpeedMining", &Settings::isShowSpeedMining)
      .Field("offsetShowSpeedMining", &Settings::offsetShowSpeedMining)
      .Field("colorShowSpeedMining", &Settings::colorShowSpeedMining);
}

namespace Orvane::Game {

void Level::Awake() {
  cells.clear();
  // Without a cells root the list stays empty, and Cells() returns no cells.
  if (!settings.workingCellsRoot) return;
  for (WorkCells::BaseWorkCell* cell :
       settings.workingCellsRoot->GetGameObject().GetComponentsInChildren<WorkCells::BaseWorkCell>(true))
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
  // Both bindings come before the injection, so that components inside the copy can ask for the
  // ILevel or the Grid2D.
  container->BindInstance<Level, ILevel>(level);
  container->BindInstance<Grids::Grid2D>(level.Grid());
  container->InjectGameObject(copy);
  return level;
}

}  // namespace Orvane::Game
