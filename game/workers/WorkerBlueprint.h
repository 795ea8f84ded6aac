#pragma once
// The object tree of one worker, built in code. Level files mirror this layout; tests and
// generated levels build workers from it. The tree is a template (outside any scene): the
// spawner copies it into the scene through the container.
//
//   <name>                       Worker, WorkerAnimatorSwitcher, WorkerDragger, BoxHitShape3D
//     Model
//     Pickaxe                    (inactive)
//     UpgradeVFX                 (inactive)
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.h"

namespace Orvane::Game::Workers {

struct WorkerBlueprint {
  std::string name = "Worker";
  // The hit shape through which taps and drags reach the worker.
  glm::vec3 hitBoxCenter{0.0f, 0.3f, 0.0f};
  glm::vec3 hitBoxSize{0.4f, 0.6f, 0.4f};

  std::unique_ptr<Engine::GameObject> Build() const;
};

}  // namespace Orvane::Game::Workers
