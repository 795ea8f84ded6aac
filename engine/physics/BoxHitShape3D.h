#pragma once
// A 3D box hit shape of a unit: a box of `size` about `center` in its object's local space,
// carried by the object's full transform. Taps and drags reach units through it (a ray from the
// world camera, see EventSystem.h). Only active and enabled boxes are hit.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics/Raycast3D.h"

namespace Orvane::Engine {

class BoxHitShape3D : public Behaviour {
 public:
  struct Settings {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
  };
  Settings settings;

  glm::vec3 Center() const { return settings.center; }
  glm::vec3 Size() const { return settings.size; }
  void SetBox(glm::vec3 boxCenter, glm::vec3 boxSize) { settings = {boxCenter, boxSize}; }
  OrientedBox WorldBox() const;

  // Every active box hit by `ray`, nearest first, into `out` (cleared first; its storage is
  // kept, so steady use allocates nothing). `RayHit::userData` is the BoxHitShape3D.
  static void RaycastAll(const Ray3D& ray, std::vector<RayHit>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Engine
