/*
 * Keeps an object unrotated and mirrors it left or right through the sign of its x scale,
 * following its parent's forward x.
 */
#include "engine/scene_render/ScreenFacing.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ScreenFacing, "ScreenFacing") {}

namespace Orvane::Engine {

// While presentation is paused only the side is remembered; the transform stays untouched until
// the next Refresh.
void ScreenFacing::Update() {
  const Scene* scene = GetGameObject().GetScene();
  if (scene && scene->PresentationPaused())
    FollowLook();
  else
    Refresh();
}

void ScreenFacing::FollowLook() {
  if (const Transform* parent = GetTransform().Parent()) {
    // A unit that has not turned or moved since looks the same way.
    if (parentStamp.IsCurrent()) return;
    parentStamp = TransformStamp(*parent);
    const glm::vec3 forward = parent->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Looking nearly along z keeps the last side, so tiny turns cause no flicker: (0, 0, 1)
    // changes nothing, (-0.6, 0, 0.8) faces left.
    constexpr float SIDEWAYS = 1e-3f;
    if (forward.x > SIDEWAYS) facesLeft = false;
    if (forward.x < -SIDEWAYS) facesLeft = true;
  }
}

void ScreenFacing::Refresh() {
  FollowLook();
  Transform& transform = GetTransform();
  transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  glm::vec3 scale = transform.LocalScale();
  // abs removes the earlier mirroring, so repeated calls do not flip back: -2 facing left stays
  // -2.
  scale.x = facesLeft ? -std::abs(scale.x) : std::abs(scale.x);
  transform.SetLocalScale(scale);
}

}  // namespace Orvane::Engine
