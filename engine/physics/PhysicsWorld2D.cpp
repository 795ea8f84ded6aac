/*
 * Stores shapes in reusable slots and finds those under a point in two steps: the tree narrows the
 * choice by bounding box, then the exact geometry and the layer decide. A change goes first to the
 * shape's record, then into its derived geometry if the scale changed, and then into the tree. The
 * tree holds only shapes that are enabled and not scaled to nothing. Mutations advance a change
 * count, by which callers can tell whether an earlier answer still holds.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/physics/Layers.h"

namespace Orvane::Engine {

// Shapes live in Box2D's broadphase tree (b2DynamicTree) with Box2D's own shape geometry, without a
// b2World: nothing is simulated, and querying the tree directly lets the query's callback inline,
// which keeps a point query on a level-sized layout well under the cost of b2World::QueryAABB.
// It also keeps the full 32 layers, where Box2D's filter holds only 16 category bits.

namespace {

// Below this a scaled shape is treated as empty: Box2D cannot represent it.
constexpr float MIN_EXTENT = 1e-6f;
constexpr std::int32_t NOT_IN_TREE = -1;

// `box` and `circle` keep the shape as given, unscaled; `polygon` and `disc` are worked out from
// them and `scale`, so repeated scaling does not build up error. The tree stores a pointer to this
// record, so its address must not change while it has a proxy.
struct ShapeRecord {
  bool isBox = true;
  BoxShape box;
  CircleShape circle;
  int layer = 0;
  void* userData = nullptr;
  glm::vec2 scale{1.0f, 1.0f};
  b2Transform transform;
  b2PolygonShape polygon;  // the scaled box, in the shape's frame
  b2CircleShape disc;      // the scaled circle, in the shape's frame
  bool empty = false;      // scaled to nothing
  bool enabled = true;
  std::int32_t proxy = NOT_IN_TREE;
  std::uint32_t generation = 0;
  bool alive = false;

  bool TestPoint(const b2Vec2& point) const {
    // Qualified calls: the concrete tests, without a virtual dispatch.
    return isBox ? polygon.b2PolygonShape::TestPoint(transform, point)
                 : disc.b2CircleShape::TestPoint(transform, point);
  }

  b2AABB Bounds() const {
    b2AABB bounds;
    if (isBox)
      polygon.b2PolygonShape::ComputeAABB(&bounds, transform, 0);
    else
      disc.b2CircleShape::ComputeAABB(&bounds, transform, 0);
    return bounds;
  }
};

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }

// `out` must have room for at least one hit, because the callback writes before it checks for
// space.
struct PointQuery {
  const b2DynamicTree& tree;
  b2Vec2 point;
  std::uint32_t mask;
  std::span<void*> out;
  std::size_t count = 0;

  bool QueryCallback(std::int32_t proxy) {
    const auto* record = static_cast<const ShapeRecord*>(tree.GetUserData(proxy));
    // The tree's boxes are larger than the shapes, so the exact test is still needed. Returning
    // true goes on with the search.
    if ((mask & (1u << record->layer)) == 0 || !record->TestPoint(point)) return true;
    out[count++] = record->userData;
    // False ends the search once the buffer is full. Hits come in tree order, so which ones fill a
    // short buffer is not a ranking.
    return count < out.size();
  }
};

}  // namespace

// A slot's index is reused after its shape is destroyed, and the generation tells the old shape
// from the new. Records are held by pointer so that growing `slots` does not move them.
struct PhysicsWorld2D::Impl {
  b2DynamicTree tree;
  std::vector<std::unique_ptr<ShapeRecord>> slots;
  std::vector<std::uint32_t> freeSlots;
  int shapeCount = 0;

  ShapeRecord& Find(ShapeId id) const {
    if (id.index < slots.size()) {
      ShapeRecord& record = *slots[id.index];
      // If slot 3 was destroyed at generation 1 and reused at generation 2, an id of (3, 1) fails
      // here instead of reaching the new shape.
      if (record.alive && record.generation == id.generation) return record;
    }
    throw std::invalid_argument(
        fmt::format("physics shape #{} (generation {}) does not exist: expected a shape created by this world "
                    "and not yet destroyed",
                    id.index, id.generation));
  }

  static void CheckLayer(int layer) {
    if (!Layers::IsValidLayer(layer))
      throw std::out_of_range(
          fmt::format("a physics shape's layer must be 0..{}, got {}", Layers::LAYER_COUNT - 1, layer));
  }

  void RebuildGeometry(ShapeRecord& record) {
    const glm::vec2 s = record.scale;
    // Mirroring one axis reverses the sense of rotation, so the box's own angle changes sign.
    // Mirroring both is a half turn, which leaves a box's angle as good as unchanged.
    const float mirror = (s.x < 0.0f) != (s.y < 0.0f) ? -1.0f : 1.0f;
    if (record.isBox) {
      // A size of (2, 1) scaled by (-3, 2) gives half extents of 3 and 1.
      const float hx = std::abs(record.box.size.x * s.x) * 0.5f;
      const float hy = std::abs(record.box.size.y * s.y) * 0.5f;
      // Written as a negated "greater than" so that NaN also counts as empty. The polygon then
      // keeps its old form, which is not used while the shape is out of the tree.
      record.empty = !(hx > MIN_EXTENT && hy > MIN_EXTENT);
      if (!record.empty) record.polygon.SetAsBox(hx, hy, ToB2(record.box.offset * s), record.box.angleRadians * mirror);
    } else {
      // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 scaled
      // by (2, -3) becomes 1.5. Its offset still scales per axis.
      const float radius = std::abs(record.circle.radius) * std::max(std::abs(s.x), std::abs(s.y));
      record.empty = !(radius > MIN_EXTENT);
      record.disc.m_p = ToB2(record.circle.offset * s);
      record.disc.m_radius = radius;
    }
  }

  // Puts the shape into the tree, moves it there, or takes it out, as its state asks.
  void SyncTree(ShapeRecord& record) {
    const bool wanted = record.enabled && !record.empty;
    if (!wanted) {
      if (record.proxy != NOT_IN_TREE) tree.DestroyProxy(record.proxy);
      record.proxy = NOT_IN_TREE;
      return;
    }
    const b2AABB bounds = record.Bounds();
    if (record.proxy == NOT_IN_TREE)
      record.proxy = tree.CreateProxy(bounds, &record);
    else
      tree.MoveProxy(record.proxy, bounds, b2Vec2(0.0f, 0.0f));
  }

  ShapeId Create(bool isBox, const BoxShape& box, const CircleShape& circle, int layer, void* userData,
                 const ShapePose& pose) {
    // Checked before a slot is taken, so a bad layer leaves the slots as they were.
    CheckLayer(layer);
    std::uint32_t index;
    std::uint32_t generation = 1;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
      // Must be read before the old record is replaced on the next line; the fresh record carries
      // over no state from the destroyed shape.
      generation = slots[index]->generation + 1;
      slots[index] = std::make_unique<ShapeRecord>();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back(std::make_unique<ShapeRecord>());
    }
    ShapeRecord& record = *slots[index];
    record.generation = generation;
    record.alive = true;
    record.isBox = isBox;
    record.box = box;
    record.circle = circle;
    record.layer = layer;
    record.userData = userData;
    record.transform.Set(ToB2(pose.position), pose.angleRadians);
    record.scale = pose.scale;
    RebuildGeometry(record);
    SyncTree(record);
    ++shapeCount;
    return ShapeId{index, generation};
  }
};

PhysicsWorld2D::PhysicsWorld2D() : impl(std::make_unique<Impl>()) {}
// Defined here because destroying `impl` needs the complete `Impl`.
PhysicsWorld2D::~PhysicsWorld2D() = default;

ShapeId PhysicsWorld2D::CreateBox(const BoxShape& box, int layer, void* userData, const ShapePose& pose) {
  // Counted even if the layer is then refused; an extra count only costs callers a kept answer.
  ++changes;
  return impl->Create(true, box, CircleShape{}, layer, userData, pose);
}

ShapeId PhysicsWorld2D::CreateCircle(const CircleShape& circle, int layer, void* userData, const ShapePose& pose) {
  ++changes;
  return impl->Create(false, BoxShape{}, circle, layer, userData, pose);
}

void PhysicsWorld2D::DestroyShape(ShapeId id) {
  ShapeRecord& record = impl->Find(id);
  ++changes;
  // Switching the shape off makes `SyncTree` remove its proxy. The record itself stays, since its
  // generation is needed when the slot is reused.
  record.enabled = false;
  impl->SyncTree(record);
  record.alive = false;
  record.userData = nullptr;
  impl->freeSlots.push_back(id.index);
  --impl->shapeCount;
}

void PhysicsWorld2D::SetShapeTransform(ShapeId id, glm::vec2 position, float angleRadians, glm::vec2 scale) {
  ShapeRecord& record = impl->Find(id);
  ++changes;
  record.transform.Set(ToB2(position), angleRadians);
  // The geometry is in the shape's own frame, so moving or turning does not affect it; only scale
  // does. The tree is updated either way, and a shape scaled up from nothing enters it again.
  if (scale != record.scale) {
    record.scale = scale;
    impl->RebuildGeometry(record);
  }
  impl->SyncTree(record);
}

void PhysicsWorld2D::SetEnabled(ShapeId id, bool enabled) {
  ShapeRecord& record = impl->Find(id);
  // Setting the same state again does not count as a change, so kept answers survive it.
  if (record.enabled == enabled) return;
  ++changes;
  record.enabled = enabled;
  impl->SyncTree(record);
}

void PhysicsWorld2D::SetLayer(ShapeId id, int layer) {
  ShapeRecord& record = impl->Find(id);
  Impl::CheckLayer(layer);
  ++changes;
  // The tree needs no update, as the layer is compared during the query.
  record.layer = layer;
}

void PhysicsWorld2D::SetUserData(ShapeId id, void* userData) {
  ShapeRecord& record = impl->Find(id);
  ++changes;
  record.userData = userData;
}

bool PhysicsWorld2D::Exists(ShapeId id) const noexcept {
  // The same tests as `Find`, answering false where that throws.
  return id.index < impl->slots.size() && impl->slots[id.index]->alive &&
         impl->slots[id.index]->generation == id.generation;
}

// Reports the switch alone: a shape scaled to nothing can be enabled and still never be hit.
bool PhysicsWorld2D::IsEnabled(ShapeId id) const { return impl->Find(id).enabled; }
int PhysicsWorld2D::Layer(ShapeId id) const { return impl->Find(id).layer; }
void* PhysicsWorld2D::UserData(ShapeId id) const { return impl->Find(id).userData; }
int PhysicsWorld2D::ShapeCount() const noexcept { return impl->shapeCount; }

int PhysicsWorld2D::OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<void*> outBuffer) const {
  // Also guards the callback, which would write its first hit into an empty buffer.
  if (outBuffer.empty() || layerMask == 0) return 0;
  PointQuery query{impl->tree, ToB2(point), layerMask, outBuffer};
  // A degenerate box at the point: the tree visits every fat bounding box that contains it.
  b2AABB box;
  box.lowerBound = ToB2(point);
  box.upperBound = ToB2(point);
  impl->tree.Query(&query, box);
  return static_cast<int>(query.count);
}

}  // namespace Orvane::Engine
