#pragma once
// A 2D hit shape (box or circle) on a scene object, living in the scene-wide PhysicsWorld2D
// while the behaviour is active and enabled. It follows its object's world position, Z rotation
// and scale: poses are brought up to date by Sync, which every query through this class runs
// first, so a query always sees the transforms as they are at that moment. `layer` names the
// hit layer (empty: the object's own layer). Queries report the HitShape2D components.
#include "engine/reflect/EnumTraits.h"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TransformStamp.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Orvane::Engine {

enum class HitShapeKind : std::int32_t { Box = 0, Circle = 1 };

class HitShape2D : public Behaviour {
 public:
  // The shape as level data gives it. Assigned before the shape is enabled; a live shape takes
  // a change only through SetBox, SetCircle and SetLayerName, which update it in the world.
  struct Settings {
    HitShapeKind kind = HitShapeKind::Box;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
    float radius = 0.5f;
    std::string layer;
  };
  Settings settings;

  // The world every active hit shape lives in (one scene runs at a time).
  static PhysicsWorld2D& World();
  // Brings every shape's pose up to date with its transform.
  static void Sync();
  // Sync, then the world's point query: the shapes covering `point` on `layerMask`, into `out`.
  static int OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<HitShape2D*> out);

  HitShapeKind Kind() const { return settings.kind; }
  void SetBox(glm::vec2 boxSize, glm::vec2 boxOffset = glm::vec2(0.0f));
  void SetCircle(float circleRadius, glm::vec2 circleOffset = glm::vec2(0.0f));
  void SetLayerName(std::string name);
  // The world centre of the shape (its offset carried by the transform).
  glm::vec3 WorldCenter() const;
  ShapeId Id() const { return id; }
  // The layer this shape is hit on: its `layer` name's, else its object's; nullopt for a name
  // that no layer has.
  std::optional<int> HitLayer() const;
  // Puts a copy of this shape, placed as its transform stands now, into `world`, a world of the
  // caller's (level checks ask what a loaded level's shapes cover without starting it). Throws
  // std::invalid_argument for a layer name that no layer has.
  ShapeId CreateIn(PhysicsWorld2D& world, void* userData) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  int ResolvedLayer() const;
  void Create();
  void Destroy();
  void Place();

  ShapeId id;
  glm::vec3 placedPosition{0.0f};
  float placedAngle = 0.0f;
  glm::vec2 placedScale{1.0f};
  TransformStamp placedStamp;
};

}  // namespace Orvane::Engine

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::HitShapeKind> {
  using E = Orvane::Engine::HitShapeKind;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::Box, "Box"}, {E::Circle, "Circle"}};
};
