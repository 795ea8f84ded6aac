/*
 * Creates the child objects first and the components after them, because the worker is wired to
 * the pickaxe and the upgrade effect by reference. The caller owns the finished tree.
 */
#include "game/workers/WorkerBlueprint.h"

#include "engine/physics/BoxHitShape3D.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerAnimatorSwitcher.h"
#include "game/workers/common/WorkerDragger.h"

namespace Orvane::Game::Workers {

std::unique_ptr<Engine::GameObject> WorkerBlueprint::Build() const {
  auto root = std::make_unique<Engine::GameObject>(name);
  root->CreateChild("Model");
  Engine::GameObject& pickaxe = root->CreateChild("Pickaxe");
  // Matches a worker without a cell, which stands idle; the worker's own update shows the pickaxe
  // when there is work.
  pickaxe.SetActive(false);
  Engine::GameObject& vfx = root->CreateChild("UpgradeVFX");
  vfx.SetActive(false);

  auto& worker = root->AddComponent<Worker>();
  auto& switcher = root->AddComponent<WorkerAnimatorSwitcher>();
  worker.Configure(switcher, pickaxe);
  worker.SetUpgradeVfx(vfx);
  root->AddComponent<Common::WorkerDragger>().SetWorker(worker);
  root->AddComponent<Engine::BoxHitShape3D>().SetBox(hitBoxCenter, hitBoxSize);
  return root;
}

}  // namespace Orvane::Game::Workers
