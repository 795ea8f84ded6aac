#pragma once
// One hit of EventSystem::RaycastAll.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Orvane::Engine::Input {

enum class RaycastSource { ScreenInterface, WorldInterface, Box3D, Shape2D };

struct RaycastResult {
  Handle<GameObject> gameObject;
  RaycastSource source = RaycastSource::ScreenInterface;
  // World hits: the distance along the world camera's ray; interface hits: 0.
  float distance = 0.0f;
  glm::vec2 screenPosition{0.0f};
  // World hits: where the ray meets the shape; interface hits: (0, 0, 0).
  glm::vec3 worldPosition{0.0f};
};

}  // namespace Orvane::Engine::Input
