#pragma once
// 2D hit shapes (boxes and circles) on layers, found by point overlap queries.
//
// Shapes are never simulated, only placed, enabled and queried; they live in Box2D's broadphase
// tree and use Box2D's shape tests. Every shape has one layer (0..31, see Layers) and carries an
// opaque `userData` pointer (the component that owns it), which is what a query reports.
//
// Main thread only. Misuse (an unknown or destroyed id, a bad layer) throws std::invalid_argument
// or std::out_of_range naming the shape and what was expected.
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>

namespace Orvane::Engine {

// Names a shape of one world. A destroyed shape's id never names another shape later.
struct ShapeId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 only in the default, unset id

  bool IsSet() const noexcept { return generation != 0; }
  friend bool operator==(const ShapeId&, const ShapeId&) = default;
};

// A box in its shape's frame, before the shape's scale: full size, centre offset, own rotation.
struct BoxShape {
  glm::vec2 size{1.0f, 1.0f};
  glm::vec2 offset{0.0f, 0.0f};
  float angleRadians = 0.0f;
};

// A circle in its shape's frame, before the shape's scale.
struct CircleShape {
  float radius = 0.5f;
  glm::vec2 offset{0.0f, 0.0f};
};

// Where a shape stands: the values of SetShapeTransform.
struct ShapePose {
  glm::vec2 position{0.0f, 0.0f};
  float angleRadians = 0.0f;
  glm::vec2 scale{1.0f, 1.0f};
};

class PhysicsWorld2D {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // New shapes are enabled and stand at `pose`. Creating a shape in its place rather than moving it
  // there afterwards gives the broadphase tree a better shape for a whole level.
  ShapeId CreateBox(const BoxShape& box, int layer, void* userData, const ShapePose& pose = {});
  ShapeId CreateCircle(const CircleShape& circle, int layer, void* userData, const ShapePose& pose = {});
  void DestroyShape(ShapeId id);

  // Places the shape. Scale multiplies the shape's size and offset per axis (a negative
  // component mirrors the offset and the box's own angle); a circle's radius takes the larger
  // absolute component. A shape scaled to nothing (a zero size or radius) covers no point.
  void SetShapeTransform(ShapeId id, glm::vec2 position, float angleRadians, glm::vec2 scale);
  // A disabled shape keeps its place and settings but no query finds it.
  void SetEnabled(ShapeId id, bool enabled);
  void SetLayer(ShapeId id, int layer);
  void SetUserData(ShapeId id, void* userData);

  bool Exists(ShapeId id) const noexcept;
  bool IsEnabled(ShapeId id) const;
  int Layer(ShapeId id) const;
  void* UserData(ShapeId id) const;
  int ShapeCount() const noexcept;
  // Counts every change a query could see (creations, destructions, moves, activations, layers,
  // user data): while it stands still, every query answers as it did.
  std::uint64_t Changes() const noexcept { return changes; }

  // Writes the user data of the enabled shapes on the layers of `layerMask` that cover `point`
  // (edges included) into `outBuffer` and returns how many it wrote; stops when the buffer is full,
  // so further shapes are not seen. Never allocates. The order is the broadphase tree's visiting
  // order: the same sequence of creations, moves, activations and destructions always gives the
  // same order, but it is not creation order.
  int OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<void*> outBuffer) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  std::uint64_t changes = 0;
};

}  // namespace Orvane::Engine
