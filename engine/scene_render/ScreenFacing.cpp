#include "engine/scene_render/ScreenFacing.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Transform.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ScreenFacing, "ScreenFacing") {}

namespace Orvane::Engine {

void ScreenFacing::Refresh() {
  Transform& transform = GetTransform();
  if (const Transform* parent = transform.Parent()) {
    const glm::vec3 forward = parent->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    constexpr float SIDEWAYS = 1e-3f;
    if (forward.x > SIDEWAYS) facesLeft = false;
    if (forward.x < -SIDEWAYS) facesLeft = true;
  }
  transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  glm::vec3 scale = transform.LocalScale();
  scale.x = facesLeft ? -std::abs(scale.x) : std::abs(scale.x);
  transform.SetLocalScale(scale);
}

}  // namespace Orvane::Engine
