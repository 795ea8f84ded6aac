/*
 * Holds a node's local position, rotation and scale and works out its world values only when
 * someone asks. The local setters store a value and call Invalidate, which marks the node and its
 * subtree dirty; the next world read runs Refresh, which asks the parent first and so brings the
 * chain up to date from the root down. The inverse matrix waits behind a flag of its own. The
 * world-space setters convert into the parent's space and go through the local ones, so both kinds
 * of change invalidate alike.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/platform/StdCompat.h"

namespace Orvane::Engine {

Transform::Transform(GameObject& owner) : owner(&owner) {}

GameObject& Transform::GetGameObject() const {
  if (!IsAlive()) ThrowMissing(Record().get(), "Transform");
  return *owner;
}

std::string Transform::Describe() const { return "Transform of '" + owner->Path() + "'"; }

namespace {
// Bit for bit, so that -0 replaces 0 and a NaN is always taken as a change.
template <class T>
bool Same(const T& a, const T& b) {
  for (glm::length_t i = 0; i < T::length(); ++i)
    if (Compat::BitCast<std::uint32_t>(a[i]) != Compat::BitCast<std::uint32_t>(b[i])) return false;
  return true;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& value) {
  if (Same(value, localPosition)) return;
  localPosition = value;
  Invalidate();
}
void Transform::SetLocalRotation(const glm::quat& value) {
  // A quaternion and its negation describe the same turn but differ in their bits, so setting one
  // over the other still counts as a change.
  if (Same(value, localRotation)) return;
  localRotation = value;
  Invalidate();
}
void Transform::SetLocalScale(const glm::vec3& value) {
  if (Same(value, localScale)) return;
  localScale = value;
  Invalidate();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::LocalEulerAngles() const {
  // Inverse of EulerToQuaternion (Y * X * Z order).
  const glm::mat3 m = glm::mat3_cast(localRotation);
  // For Y * X * Z the element m[2][1] (column 2, row 1) is -sin(x). Rounding can push it just past
  // 1, where asin gives NaN, hence the clamp.
  const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With X near 90 or -90 degrees, Y and Z turn about the same axis and only their combination
    // can be recovered, so Y takes it all: angles (90, 30, 10) come back as (90, 20, 0), the same
    // rotation.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return glm::degrees(glm::vec3(x, y, z));
}

void Transform::Refresh() const {
  // A clean transform has clean ancestors (see Invalidate), so the parent's values are current.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1.0f), localScale);
  if (parent) {
    localToWorld = parent->LocalToWorldMatrix() * local;
    // Reads the parent's cached field directly, which is current only because the
    // LocalToWorldMatrix call above has refreshed the parent; keep that order.
    worldRotation = glm::normalize(parent->worldRotation * localRotation);
  } else {
    localToWorld = local;
    worldRotation = localRotation;
  }
  dirty = false;
  inverseDirty = true;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  if (dirty) Refresh();
  return localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  if (dirty) Refresh();
  if (inverseDirty) {
    worldToLocal = glm::inverse(localToWorld);
    inverseDirty = false;
  }
  return worldToLocal;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

glm::quat Transform::Rotation() const {
  if (dirty) Refresh();
  return worldRotation;
}

// Multiplies scales axis by axis and ignores rotation: a child turned 90 degrees about Z under a
// parent scaled (2, 1, 1) reports (2, 1, 1), though its own Y axis is the one stretched.
glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

// Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local (2, 0,
// 0). The parent's matrix must be invertible, so no scale axis up the chain may be zero.
void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world);
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Applies rotation only, so the length is kept and neither scale nor position matters, unlike
// TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

// Takes the first child that matches at each level and never backtracks: "A/B" gives null if the
// first A has no B, even when a second A has one. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children)
      if (child->owner->Name() == name) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent)
    if (t == &ancestor) return true;
  return false;
}

void Transform::Invalidate() {
  // A dirty node's descendants are dirty too: computing any of them cleans its ancestors first.
  // So a node that turns dirty here is the only one whose change must be counted for stamps: a
  // node already dirty had its change counted when it turned so, and no stamp was taken since.
  if (dirty) return;
  dirty = true;
  ObjectSlotTable::CountChange(Slot());
  for (Transform* child : children) child->Invalidate();
}

// An index past the end appends. Local values stay as they are, so the child's world place may
// shift. The child must already be off any former parent's list, since nothing here removes it.
void Transform::AttachChild(Transform& child, std::size_t index) {
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), &child);
  child.parent = this;
  child.Invalidate();
}

void Transform::DetachChild(Transform& child) {
  std::erase(children, &child);
  child.parent = nullptr;
  child.Invalidate();
}

}  // namespace Orvane::Engine
