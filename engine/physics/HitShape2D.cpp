/*
 * Mirrors enabled components into one shared physics world and answers point queries from it.
 * Enabling creates the world shape and disabling destroys it; in between, a query first runs
 * `Sync`, which pushes moved transforms into the world. Answers are remembered against the world's
 * change count, so a push that alters nothing must be avoided: it would make the remembered
 * answers useless. The world hands back plain pointers, which are cast to components, so whatever
 * is put into this world must carry its HitShape2D as user data.
 */
#include "engine/physics/HitShape2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/physics/Layers.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::HitShape2D, "HitShape2D") {
  using C = Orvane::Engine::HitShape2D;
  auto s = r.Settings(&C::settings);
  s.Field("kind", &C::Settings::kind);
  s.Field("size", &C::Settings::size);
  s.Field("offset", &C::Settings::offset);
  s.Field("radius", &C::Settings::radius).Min(0);
  s.Field("layer", &C::Settings::layer).Tooltip("name of the hit layer; empty uses the object's layer");
}

namespace Orvane::Engine {

namespace {
std::vector<HitShape2D*>& Live() {
  static std::vector<HitShape2D*> live;
  return live;
}
}  // namespace

PhysicsWorld2D& HitShape2D::World() {
  static PhysicsWorld2D world;
  return world;
}

void HitShape2D::Sync() {
  // Queries come many to a frame. When no transform anywhere changed since the last walk, every
  // stamp taken then still holds, and shapes made since were placed as they were made: the walk
  // would place nothing.
  static std::uint64_t walkedAt = ~std::uint64_t{0};
  // Read before the walk and stored after it, so a change made during the walk causes another one
  // at the next query. The starting value of `walkedAt` is the largest possible count, which makes
  // the first call walk.
  const std::uint64_t changes = ObjectSlotTable::AllChanges();
  if (changes == walkedAt) return;
  for (HitShape2D* shape : Live()) shape->Place();
  walkedAt = changes;
}

namespace {

// Recent point queries and their answers. The game's rules ask for the same cell centres many
// times a frame while the shapes stand still; an answer stands while the world has not changed
// since it was given. Answers of more than a few shapes are not kept.
constexpr std::size_t MAX_HITS = 64;
// An answer with 7 hits is returned but not stored, and its slot keeps what it held.
constexpr std::size_t KEPT_HITS = 6;
// The first four fields are the question and the world state it was asked in, and must all match;
// `count` and `hits` are the answer. The largest count as the initial `worldChanges` keeps an
// unused slot from matching.
struct AnsweredQuery {
  glm::vec2 point{0.0f};
  std::uint32_t layerMask = 0;
  std::uint32_t room = 0;
  std::uint64_t worldChanges = ~std::uint64_t{0};
  int count = 0;
  std::array<void*, KEPT_HITS> hits{};
};

// Each query has exactly one slot it can use, and queries that share a slot overwrite one another.
// The caller must therefore compare the whole question, not just find the slot.
AnsweredQuery& AnswerSlot(glm::vec2 point, std::uint32_t layerMask) {
  static std::array<AnsweredQuery, 256> answers;
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  // Copies the float's bits, since hashing needs whole numbers and a conversion would merge points
  // such as 0.25 and 0.75.
  std::memcpy(&x, &point.x, sizeof x);
  std::memcpy(&y, &point.y, sizeof y);
  const std::uint32_t hash = (x * 0x9E3779B1u) ^ (y * 0x85EBCA77u) ^ (layerMask * 0xC2B2AE3Du);
  // With 256 slots this takes bits 16 to 23 of the hash, where the multiplications have mixed in
  // the lower bits.
  return answers[(hash >> 16) % answers.size()];
}

}  // namespace

int HitShape2D::OverlapPoint(glm::vec2 point, std::uint32_t layerMask, std::span<HitShape2D*> out) {
  // Must come before the change count is read, as placing shapes moves that count.
  Sync();
  const std::size_t room = std::min<std::size_t>(out.size(), MAX_HITS);
  const std::uint64_t worldChanges = World().Changes();
  AnsweredQuery& answer = AnswerSlot(point, layerMask);
  // `room` is part of the question because it limits the answer: one hit found with room for 1
  // says nothing about how many there are with room for 8. Destroying a shape moves the change
  // count, so a pointer kept from before is not returned.
  if (answer.worldChanges == worldChanges && answer.point == point && answer.layerMask == layerMask &&
      answer.room == room) {
    for (int i = 0; i < answer.count; ++i)
      out[static_cast<std::size_t>(i)] = static_cast<HitShape2D*>(answer.hits[static_cast<std::size_t>(i)]);
    return answer.count;
  }
  void* buffer[MAX_HITS];
  const int count = World().OverlapPoint(point, layerMask, std::span<void*>(buffer, room));
  for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = static_cast<HitShape2D*>(buffer[i]);
  if (static_cast<std::size_t>(count) <= KEPT_HITS) {
    answer.point = point;
    answer.layerMask = layerMask;
    answer.room = static_cast<std::uint32_t>(room);
    answer.worldChanges = worldChanges;
    answer.count = count;
    std::copy(buffer, buffer + count, answer.hits.begin());
  }
  return count;
}

// Unlike `HitLayer`, throws for a name that no layer has.
int HitShape2D::ResolvedLayer() const {
  if (settings.layer.empty()) return GetGameObject().Layer();
  return Layers::Shared().RequireIndex(settings.layer);
}

void HitShape2D::SetBox(glm::vec2 boxSize, glm::vec2 boxOffset) {
  settings.kind = HitShapeKind::Box;
  settings.size = boxSize;
  settings.offset = boxOffset;
  // A live shape is rebuilt in the world, so an id taken from `Id` earlier no longer names it. A
  // shape that is not live only stores the settings, which `Create` uses when it is enabled.
  if (id.IsSet()) {
    Destroy();
    Create();
  }
}

void HitShape2D::SetCircle(float circleRadius, glm::vec2 circleOffset) {
  settings.kind = HitShapeKind::Circle;
  settings.radius = circleRadius;
  settings.offset = circleOffset;
  if (id.IsSet()) {
    Destroy();
    Create();
  }
}

void HitShape2D::SetLayerName(std::string name) {
  settings.layer = std::move(name);
  // The layer can change in place, so the id stays valid here.
  if (id.IsSet()) World().SetLayer(id, ResolvedLayer());
}

glm::vec3 HitShape2D::WorldCenter() const { return GetTransform().TransformPoint(glm::vec3(settings.offset, 0.0f)); }

void HitShape2D::OnEnable() {
  // Comes first so that an unknown layer name, which throws, leaves the shape out of the live
  // list.
  Create();
  Live().push_back(this);
}

void HitShape2D::OnDisable() {
  std::erase(Live(), this);
  Destroy();
}

// Records the pose that `CreateIn` is about to use, so that `Place` can later tell whether the
// transform has really moved.
void HitShape2D::Create() {
  const Transform& t = GetTransform();
  placedPosition = t.Position();
  const glm::vec3 right = t.Right();
  // Z rotation is read from the direction of the world right axis: (0, 1) gives a quarter turn,
  // about 1.571.
  placedAngle = std::atan2(right.y, right.x);
  const glm::vec3 scale = t.LossyScale();
  placedScale = glm::vec2(scale.x, scale.y);
  placedStamp = TransformStamp(t);
  id = CreateIn(World(), this);
}

std::optional<int> HitShape2D::HitLayer() const {
  if (settings.layer.empty()) return GetGameObject().Layer();
  return Layers::Shared().IndexOf(settings.layer);
}

// Reads the transform itself and leaves `id` and the placed values alone, so a copy in another
// world does not disturb the live shape.
ShapeId HitShape2D::CreateIn(PhysicsWorld2D& world, void* userData) const {
  const Transform& t = GetTransform();
  const glm::vec3 right = t.Right();
  const glm::vec3 scale = t.LossyScale();
  const ShapePose pose{glm::vec2(t.Position()), std::atan2(right.y, right.x), glm::vec2(scale.x, scale.y)};
  const Settings& s = settings;
  if (s.kind == HitShapeKind::Circle)
    return world.CreateCircle(CircleShape{s.radius, s.offset}, ResolvedLayer(), userData, pose);
  return world.CreateBox(BoxShape{s.size, s.offset, 0.0f}, ResolvedLayer(), userData, pose);
}

void HitShape2D::Destroy() {
  if (id.IsSet() && World().Exists(id)) World().DestroyShape(id);
  // With the id cleared, `Place` skips this shape and a second `Destroy` does nothing.
  id = ShapeId{};
  placedStamp = TransformStamp{};
}

void HitShape2D::Place() {
  if (!id.IsSet()) return;
  // Most shapes stand still: their transform says so without its world values being read.
  if (placedStamp.IsCurrent()) return;
  const Transform& t = GetTransform();
  // Renewed before the comparison below, so a transform that was touched but ended up in the same
  // pose is not read again next time.
  placedStamp = TransformStamp(t);
  const glm::vec3 position = t.Position();
  const glm::vec3 right = t.Right();
  const float angle = std::atan2(right.y, right.x);
  const glm::vec3 scale3 = t.LossyScale();
  const glm::vec2 scale(scale3.x, scale3.y);
  // Exact comparison is enough: the same transform gives the same numbers, and returning here
  // keeps the world's change count still.
  if (position == placedPosition && angle == placedAngle && scale == placedScale) return;
  placedPosition = position;
  placedAngle = angle;
  placedScale = scale;
  World().SetShapeTransform(id, glm::vec2(position), angle, scale);
}

}  // namespace Orvane::Engine
