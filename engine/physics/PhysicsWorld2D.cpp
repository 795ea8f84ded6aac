#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/physics/Layers.h"

namespace Orvane::Engine {

namespace {

// Below this a scaled shape is treated as empty: Box2D cannot represent it.
constexpr float MIN_EXTENT = 1e-6f;
// Buffered broadphase moves after which the world settles them by itself.
constexpr int FLUSH_AFTER_CHANGES = 512;

struct ShapeRecord {
  bool isBox = true;
  BoxShape box;
  CircleShape circle;
  int layer = 0;
  void* userData = nullptr;
  glm::vec2 scale{1.0f, 1.0f};
  b2Body* body = nullptr;
  b2Fixture* fixture = nullptr;  // null while the shape is scaled to nothing
  std::uint32_t generation = 0;
  bool alive = false;
};

// Box2D keeps only 16 category bits, so layers fold onto them (layer i and i + 16 share one);
// the fold is a cheap first test and the record's own layer settles it.
std::uint16_t FoldedCategory(int layer) { return static_cast<std::uint16_t>(1u << (layer & 15)); }
std::uint16_t FoldedMask(std::uint32_t mask) {
  return static_cast<std::uint16_t>((mask & 0xFFFFu) | (mask >> 16));
}

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, std::uint32_t mask, std::span<void*> out)
      : point(point), mask(mask), folded(FoldedMask(mask)), out(out) {}

  bool ReportFixture(b2Fixture* fixture) override {
    if ((fixture->GetFilterData().categoryBits & folded) == 0) return true;
    const auto* record = reinterpret_cast<const ShapeRecord*>(fixture->GetUserData().pointer);
    if ((mask & (1u << record->layer)) == 0) return true;
    if (!fixture->TestPoint(point)) return true;
    out[count++] = record->userData;
    return count < out.size();
  }

  std::size_t count = 0;

 private:
  b2Vec2 point;
  std::uint32_t mask;
  std::uint16_t folded;
  std::span<void*> out;
};

}  // namespace

struct PhysicsWorld2D::Impl {
  b2World world{b2Vec2(0.0f, 0.0f)};
  std::vector<std::unique_ptr<ShapeRecord>> slots;
  std::vector<std::uint32_t> freeSlots;
  int shapeCount = 0;
  int changesSinceFlush = 0;

  ShapeRecord& Find(ShapeId id) const {
    if (id.index < slots.size()) {
      ShapeRecord& record = *slots[id.index];
      if (record.alive && record.generation == id.generation) return record;
    }
    throw std::invalid_argument(fmt::format(
        "physics shape #{} (generation {}) does not exist: expected a shape created by this world "
        "and not yet destroyed",
        id.index, id.generation));
  }

  static void CheckLayer(int layer) {
    if (!Layers::IsValidLayer(layer))
      throw std::out_of_range(fmt::format("a physics shape's layer must be 0..{}, got {}",
                                          Layers::LAYER_COUNT - 1, layer));
  }

  void Changed() {
    if (++changesSinceFlush >= FLUSH_AFTER_CHANGES) Flush();
  }

  void Flush() {
    // A zero-length step only processes the buffered moves: nothing is simulated, and shapes have
    // no mask bits, so no contact is ever made.
    world.Step(0.0f, 0, 0);
    changesSinceFlush = 0;
  }

  void RebuildFixture(ShapeRecord& record) {
    if (record.fixture) {
      record.body->DestroyFixture(record.fixture);
      record.fixture = nullptr;
    }
    const glm::vec2 s = record.scale;
    const float mirror = (s.x < 0.0f) != (s.y < 0.0f) ? -1.0f : 1.0f;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (record.isBox) {
      const float hx = std::abs(record.box.size.x * s.x) * 0.5f;
      const float hy = std::abs(record.box.size.y * s.y) * 0.5f;
      if (!(hx > MIN_EXTENT && hy > MIN_EXTENT)) return;
      polygon.SetAsBox(hx, hy, ToB2(record.box.offset * s), record.box.angleRadians * mirror);
      def.shape = &polygon;
    } else {
      const float radius = std::abs(record.circle.radius) * std::max(std::abs(s.x), std::abs(s.y));
      if (!(radius > MIN_EXTENT)) return;
      circle.m_p = ToB2(record.circle.offset * s);
      circle.m_radius = radius;
      def.shape = &circle;
    }
    def.filter.categoryBits = FoldedCategory(record.layer);
    def.filter.maskBits = 0;  // hit shapes are only queried, they never touch each other
    def.isSensor = true;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    record.fixture = record.body->CreateFixture(&def);
  }

  ShapeId Create(bool isBox, const BoxShape& box, const CircleShape& circle, int layer, void* userData,
                 BodyKind kind) {
    CheckLayer(layer);
    std::uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back(std::make_unique<ShapeRecord>());
    }
    ShapeRecord& record = *slots[index];
    const std::uint32_t generation = record.generation + 1;
    record = ShapeRecord{};
    record.generation = generation;
    record.alive = true;
    record.isBox = isBox;
    record.box = box;
    record.circle = circle;
    record.layer = layer;
    record.userData = userData;

    b2BodyDef bodyDef;
    bodyDef.type = kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
    record.body = world.CreateBody(&bodyDef);
    RebuildFixture(record);
    ++shapeCount;
    Changed();
    return ShapeId{index, generation};
  }
};

PhysicsWorld2D::PhysicsWorld2D() : impl(std::make_unique<Impl>()) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

ShapeId PhysicsWorld2D::CreateBox(const BoxShape& box, int layer, void* userData, BodyKind kind) {
  return impl->Create(true, box, CircleShape{}, layer, userData, kind);
}

ShapeId PhysicsWorld2D::CreateCircle(const CircleShape& circle, int layer, void* userData, BodyKind kind) {
  return impl->Create(false, BoxShape{}, circle, layer, userData, kind);
}

void PhysicsWorld2D::DestroyShape(ShapeId id) {
  ShapeRecord& record = impl->Find(id);
  impl->world.DestroyBody(record.body);
  record.body = nullptr;
  record.fixture = nullptr;
  record.alive = false;
  record.userData = nullptr;
  impl->freeSlots.push_back(id.index);
  --impl->shapeCount;
}

void PhysicsWorld2D::SetShapeTransform(ShapeId id, glm::vec2 position, float angleRadians, glm::vec2 scale) {
  ShapeRecord& record = impl->Find(id);
  record.body->SetTransform(ToB2(position), angleRadians);
  if (scale != record.scale) {
    record.scale = scale;
    impl->RebuildFixture(record);
  }
  impl->Changed();
}

void PhysicsWorld2D::SetEnabled(ShapeId id, bool enabled) {
  ShapeRecord& record = impl->Find(id);
  if (record.body->IsEnabled() == enabled) return;
  record.body->SetEnabled(enabled);
  impl->Changed();
}

void PhysicsWorld2D::SetLayer(ShapeId id, int layer) {
  ShapeRecord& record = impl->Find(id);
  Impl::CheckLayer(layer);
  record.layer = layer;
  if (record.fixture) {
    b2Filter filter = record.fixture->GetFilterData();
    filter.categoryBits = FoldedCategory(layer);
    record.fixture->SetFilterData(filter);
  }
  impl->Changed();
}

void PhysicsWorld2D::SetUserData(ShapeId id, void* userData) { impl->Find(id).userData = userData; }

bool PhysicsWorld2D::Exists(ShapeId id) const noexcept {
  return id.index < impl->slots.size() && impl->slots[id.index]->alive &&
         impl->slots[id.index]->generation == id.generation;
}

bool PhysicsWorld2D::IsEnabled(ShapeId id) const { return impl->Find(id).body->IsEnabled(); }
int PhysicsWorld2D::Layer(ShapeId id) const { return impl->Find(id).layer; }
void* PhysicsWorld2D::UserData(ShapeId id) const { return impl->Find(id).userData; }
int PhysicsWorld2D::ShapeCount() const noexcept { return impl->shapeCount; }

int PhysicsWorld2D::OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<void*> outBuffer) const {
  if (outBuffer.empty() || layerMask == 0) return 0;
  PointQuery query(ToB2(point), layerMask, outBuffer);
  // A degenerate box at the point: the tree reports every fat box touching it.
  b2AABB box;
  box.lowerBound = ToB2(point);
  box.upperBound = ToB2(point);
  impl->world.QueryAABB(&query, box);
  return static_cast<int>(query.count);
}

void PhysicsWorld2D::Flush() { impl->Flush(); }

}  // namespace Orvane::Engine
