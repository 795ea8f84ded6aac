/*
 * Finds a point's slot by hashing the bits of both coordinates, then steps slot by slot, wrapping
 * at the end, until it meets the point or a free slot. Adding makes room first, which may rehash,
 * and rehashing enters the old points again through the same adding path. Lookups change nothing.
 */
#include "navigation/PointIndexMap.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/StdCompat.h"

namespace Orvane::Navigation {

namespace {

constexpr std::size_t MIN_SLOT_COUNT = 16;

std::uint32_t BitsOf(float value) {
  // 0 and -0 compare equal, so they must land on the same slot.
  return Compat::BitCast<std::uint32_t>(value == 0.0f ? 0.0f : value);
}

}  // namespace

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

std::size_t PointIndexMap::SlotOf(glm::vec2 point) const {
  std::uint64_t hash = (static_cast<std::uint64_t>(BitsOf(point.x)) << 32) | BitsOf(point.y);
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  hash ^= hash >> 33;
  // The slot count is a power of two, so the mask acts as a modulo; the table must have slots by
  // now.
  return static_cast<std::size_t>(hash) & (slots.size() - 1);
}

// `place` must not be -1, which marks a free slot.
bool PointIndexMap::TryAdd(glm::vec2 point, int place) {
  Reserve(count + 1);
  for (std::size_t slot = SlotOf(point);; slot = (slot + 1) & (slots.size() - 1)) {
    Slot& entry = slots[slot];
    if (entry.place == EMPTY) {
      entry = Slot{point, place};
      ++count;
      return true;
    }
    if (entry.point == point) return false;
  }
}

bool PointIndexMap::TryGet(glm::vec2 point, int& place) const {
  place = EMPTY;
  // With no slots the mask would wrap round and index nothing.
  if (slots.empty()) return false;
  for (std::size_t slot = SlotOf(point);; slot = (slot + 1) & (slots.size() - 1)) {
    const Slot& entry = slots[slot];
    if (entry.place == EMPTY) return false;
    if (entry.point == point) {
      place = entry.place;
      return true;
    }
  }
}

void PointIndexMap::Rehash(std::size_t slotCount) {
  std::vector<Slot> old = std::move(slots);
  slots.assign(slotCount, Slot{});
  // TryAdd counts every entry again.
  count = 0;
  for (const Slot& entry : old)
    if (entry.place != EMPTY) TryAdd(entry.point, entry.place);
}

}  // namespace Orvane::Navigation
