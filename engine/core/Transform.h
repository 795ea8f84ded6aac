#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values (matrix,
// rotation, inverse matrix) are derived from the parent chain and cached; a change invalidates
// the cache of the whole subtree, and setting a value a transform already has changes nothing,
// so code that places objects every frame costs little while they stand still. Each change is
// also counted in the transform's slot, so a TransformStamp can tell it moved without reading it.
// The forward axis is +Z, up is +Y, right is +X.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Orvane::Engine {

class GameObject;

class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner);

  GameObject& GetGameObject() const;
  std::string Describe() const override;

  const glm::vec3& LocalPosition() const { return localPosition; }
  const glm::quat& LocalRotation() const { return localRotation; }
  const glm::vec3& LocalScale() const { return localScale; }
  void SetLocalPosition(const glm::vec3& value);
  void SetLocalRotation(const glm::quat& value);
  void SetLocalScale(const glm::vec3& value);
  // Euler angles in degrees, applied Z, then X, then Y (the usual editor convention).
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 LocalEulerAngles() const;

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);

  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;

  const glm::mat4& LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  Transform* Parent() const { return parent; }
  std::size_t ChildCount() const { return children.size(); }
  Transform& GetChild(std::size_t index) const { return *children.at(index); }
  const std::vector<Transform*>& Children() const { return children; }
  // Finds a descendant by a '/'-separated path of names ("Points/Collect").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  static glm::quat EulerToQuaternion(const glm::vec3& degrees);

 private:
  friend class GameObject;
  friend class Scene;
  void Invalidate();
  void Refresh() const;
  void AttachChild(Transform& child, std::size_t index);
  void DetachChild(Transform& child);

  GameObject* owner;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
  mutable glm::mat4 localToWorld{1.0f};
  mutable glm::mat4 worldToLocal{1.0f};
  mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool dirty = true;
  mutable bool inverseDirty = true;
};

}  // namespace Orvane::Engine
