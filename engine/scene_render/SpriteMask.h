#pragma once
// A rectangle that reveals the renderers pointed at it: a renderer whose `mask` names this
// component draws only the part of it inside the rectangle `size` about `offset` in this
// object's local space (carried by its transform, so scaling and moving the mask's object
// moves the reveal). Fill bars move and scale the mask to show a fraction of their sprite.
// Clipping is done on the renderer's geometry; it assumes the mask and the masked renderer are
// not rotated against each other (a rotated mask clips to its bounding rectangle).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace Orvane::Engine {

class SpriteMask : public Behaviour {
 public:
  struct Settings {
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
  };
  Settings settings;

  glm::vec2 Size() const { return settings.size; }
  glm::vec2 Offset() const { return settings.offset; }

  // The mask's rectangle in the local space whose local-to-world matrix is `model`:
  // its lower and upper corners. False when the mask covers nothing (a zero scale).
  bool RectIn(const glm::mat4& model, glm::vec2& low, glm::vec2& high) const;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Engine
