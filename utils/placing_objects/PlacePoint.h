#pragma once
// One standing spot for a unit: a scene transform plus an offset. Position includes the
// offset; Dir and Rotate are read live from the transform.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Orvane::Utils::PlacingObjects {

class PlacePoint {
 public:
  explicit PlacePoint(Engine::Transform& point) : point(point), gameObject(point.GetGameObject()) {}

  glm::vec3 Position() const { return point->Position() + offset; }
  // The point's forward axis (+Z) in world space.
  glm::vec3 Dir() const { return point->Forward(); }
  glm::quat Rotate() const { return point->Rotation(); }
  void SetOffset(const glm::vec3& value) {
    offset = value;
    ++offsetChanges;
  }
  // Counts the changes of any point's offset, so that code placing units on points every frame
  // can tell that no offset moved without reading every point.
  static std::uint32_t OffsetChanges() { return offsetChanges; }
  const glm::vec3& Offset() const { return offset; }

  Engine::Transform& Point() const { return point.Get(); }
  // Null once the transform is gone.
  const Engine::Transform* TryPoint() const { return point.TryGet(); }
  Engine::GameObject& GameObject() const { return gameObject.Get(); }

 private:
  Engine::Handle<Engine::Transform> point;
  glm::vec3 offset{0.0f};
  Engine::Handle<Engine::GameObject> gameObject;
  static inline std::uint32_t offsetChanges = 0;
};

// Points are shared: the stages' pools and the stretch table work on the same objects.
using PlacePointPtr = std::shared_ptr<PlacePoint>;
using PlacePointList = std::vector<PlacePointPtr>;

}  // namespace Orvane::Utils::PlacingObjects
