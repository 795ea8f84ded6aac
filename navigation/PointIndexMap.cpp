#include "navigation/PointIndexMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/platform/StdCompat.h"

namespace Orvane::Navigation {

namespace {

constexpr std::size_t MIN_SLOT_COUNT = 16;

std::uint32_t BitsOf(float value) {
  // 0 and -0 compare equal, so they must land on the same slot.
  return Compat::BitCast<std::uint32_t>(value == 0.0f ? 0.0f : value);
}

// The bucket column (or row) of a coordinate: buckets are twice the tolerance wide, so a point
// within the tolerance of another lies in its bucket or in one beside it whatever the rounding.
// Far coordinates share the outermost bucket, which only makes their search longer.
std::int32_t Band(float value, float width) {
  const double band = std::floor(static_cast<double>(value) / width);
  constexpr double LIMIT = std::numeric_limits<std::int32_t>::max() - 1;
  return static_cast<std::int32_t>(std::clamp(band, -LIMIT, LIMIT));
}

std::uint64_t Pack(std::int32_t x, std::int32_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

}  // namespace

PointIndexMap::PointIndexMap(float tolerance) : tolerance(std::max(tolerance, 0.0f)) {}

// Never shrinks the table. Wanting 8 points gives 16 slots, wanting 9 gives 32.
void PointIndexMap::Reserve(std::size_t wanted) {
  // At most half full, so probing stays short and always meets an empty slot.
  const std::size_t slotCount = std::bit_ceil(std::max(wanted * 2, MIN_SLOT_COUNT));
  if (slotCount > slots.size()) Rehash(slotCount);
}

void PointIndexMap::Clear() {
  std::fill(slots.begin(), slots.end(), Slot{});
  count = 0;
}

std::uint64_t PointIndexMap::BucketOf(glm::vec2 point) const {
  if (tolerance == 0.0f)
    return Pack(static_cast<std::int32_t>(BitsOf(point.x)), static_cast<std::int32_t>(BitsOf(point.y)));
  const float width = 2.0f * tolerance;
  return Pack(Band(point.x, width), Band(point.y, width));
}

std::uint64_t PointIndexMap::Neighbour(std::uint64_t bucket, int dx, int dy) const {
  const auto x = static_cast<std::int32_t>(static_cast<std::uint32_t>(bucket >> 32));
  const auto y = static_cast<std::int32_t>(static_cast<std::uint32_t>(bucket));
  return Pack(x + dx, y + dy);
}

std::size_t PointIndexMap::SlotOf(std::uint64_t bucket) const {
  std::uint64_t hash = bucket;
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash) & (slots.size() - 1);
}

bool PointIndexMap::Matches(glm::vec2 stored, glm::vec2 point) const {
  if (tolerance == 0.0f) return stored == point;
  return std::abs(stored.x - point.x) <= tolerance && std::abs(stored.y - point.y) <= tolerance;
}

bool PointIndexMap::TryAdd(glm::vec2 point, int place) {
  int existing = EMPTY;
  if (TryGet(point, existing)) return false;
  Reserve(count + 1);
  Insert(Slot{point, BucketOf(point), place});
  return true;
}

void PointIndexMap::Insert(const Slot& entry) {
  for (std::size_t slot = SlotOf(entry.bucket);; slot = (slot + 1) & (slots.size() - 1)) {
    if (slots[slot].place != EMPTY) continue;
    slots[slot] = entry;
    ++count;
    return;
  }
}

bool PointIndexMap::TryGet(glm::vec2 point, int& place) const {
  place = EMPTY;
  if (slots.empty() || std::isnan(point.x) || std::isnan(point.y)) return false;
  const std::uint64_t home = BucketOf(point);
  // A point entered exactly is the nearest there can be (no other entry lies within the
  // tolerance of it), and most look-ups are of such points: its own bucket's run answers them.
  for (std::size_t slot = SlotOf(home); slots[slot].place != EMPTY; slot = (slot + 1) & (slots.size() - 1)) {
    const Slot& entry = slots[slot];
    if (entry.bucket == home && entry.point == point) {
      place = entry.place;
      return true;
    }
  }
  if (tolerance == 0.0f) return false;
  const int reach = 1;
  float nearest = std::numeric_limits<float>::infinity();
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      const std::uint64_t bucket = Neighbour(home, dx, dy);
      for (std::size_t slot = SlotOf(bucket); slots[slot].place != EMPTY; slot = (slot + 1) & (slots.size() - 1)) {
        const Slot& entry = slots[slot];
        if (entry.bucket != bucket || !Matches(entry.point, point)) continue;
        const float distance = std::max(std::abs(entry.point.x - point.x), std::abs(entry.point.y - point.y));
        if (distance < nearest || (distance == nearest && entry.place < place)) {
          nearest = distance;
          place = entry.place;
        }
      }
    }
  }
  return place != EMPTY;
}

bool PointIndexMap::Remove(glm::vec2 point, int place) {
  if (slots.empty()) return false;
  const std::size_t mask = slots.size() - 1;
  const std::uint64_t bucket = BucketOf(point);
  std::size_t hole = SlotOf(bucket);
  for (;; hole = (hole + 1) & mask) {
    const Slot& entry = slots[hole];
    if (entry.place == EMPTY) return false;
    if (entry.place == place && entry.bucket == bucket && entry.point == point) break;
  }
  // Linear probing finds an entry by walking from its home slot to the first empty one, so each
  // later entry of the run whose home lies at or before the hole moves back into it.
  for (std::size_t next = (hole + 1) & mask; slots[next].place != EMPTY; next = (next + 1) & mask) {
    const std::size_t home = SlotOf(slots[next].bucket);
    const bool homeAfterHole = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (homeAfterHole) continue;
    slots[hole] = slots[next];
    hole = next;
  }
  slots[hole] = Slot{};
  --count;
  return true;
}

void PointIndexMap::Rehash(std::size_t slotCount) {
  std::vector<Slot> old = std::move(slots);
  slots.assign(slotCount, Slot{});
  count = 0;
  for (const Slot& entry : old)
    if (entry.place != EMPTY) Insert(entry);
}

}  // namespace Orvane::Navigation
