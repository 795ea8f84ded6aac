/*
 * Keeps a list of the enabled boxes and answers a ray by working out their world boxes afresh at
 * each call, so there is no stored pose to go stale.
 */
#include "engine/physics/BoxHitShape3D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::BoxHitShape3D, "BoxHitShape3D") {
  using C = Orvane::Engine::BoxHitShape3D;
  auto s = r.Settings(&C::settings);
  s.Field("center", &C::Settings::center);
  s.Field("size", &C::Settings::size);
}

namespace Orvane::Engine {

namespace {
std::vector<BoxHitShape3D*>& Live() {
  static std::vector<BoxHitShape3D*> live;
  return live;
}
}  // namespace

OrientedBox BoxHitShape3D::WorldBox() const {
  // The box carries a non-const pointer to its component, hence the cast in a const method.
  return OrientedBox::FromMatrix(GetTransform().LocalToWorldMatrix(), settings.center, settings.size,
                                 const_cast<BoxHitShape3D*>(this));
}

void BoxHitShape3D::OnEnable() { Live().push_back(this); }
void BoxHitShape3D::OnDisable() { std::erase(Live(), this); }

void BoxHitShape3D::RaycastAll(const Ray3D& ray, std::vector<RayHit>& out) {
  // Shared by all calls so that its storage is reused; calls must not overlap.
  static std::vector<OrientedBox> boxes;
  boxes.clear();
  for (BoxHitShape3D* shape : Live()) boxes.push_back(shape->WorldBox());
  // Room for the case where the ray hits every box; the returned count then cuts off the unused
  // tail.
  out.resize(boxes.size());
  const int count = RaycastBoxes(ray, boxes, out);
  out.resize(static_cast<std::size_t>(count));
}

}  // namespace Orvane::Engine
