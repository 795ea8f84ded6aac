/*
 * Hands out slots, freed ones first, and grows three parallel arrays together when no slot is free
 * or unused.
 */
#include "engine/core/ObjectSlotTable.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Engine {

ObjectSlotTable::Slot ObjectSlotTable::Acquire() {
  if (freeCount > 0) {
    const std::uint32_t index = freeSlots[--freeCount];
    // The generation was advanced when the last owner expired, so old handles to this slot do not
    // match the new owner.
    return {index, generations[index]};
  }
  if (used == capacity) Grow();
  generations[used] = 0;
  changes[used] = 0;
  return {used++, 0};
}

void ObjectSlotTable::Release(Slot slot) noexcept {
  if (IsCurrent(slot)) Expire(slot);
  // Room for every slot ever handed out was made when it was, so this never grows.
  freeSlots[freeCount++] = slot.index;
}

void ObjectSlotTable::Grow() {
  const std::uint32_t larger = std::max<std::uint32_t>(4096, capacity * 2);
  auto* moreGenerations = new std::uint32_t[larger];
  auto* moreChanges = new std::uint32_t[larger];
  auto* moreFree = new std::uint32_t[larger];
  if (capacity > 0) {
    // Only the first `used` entries hold values; Acquire sets the others as it hands them out.
    std::memcpy(moreGenerations, generations, sizeof(std::uint32_t) * used);
    std::memcpy(moreChanges, changes, sizeof(std::uint32_t) * used);
    std::memcpy(moreFree, freeSlots, sizeof(std::uint32_t) * freeCount);
  }
  delete[] generations;
  delete[] changes;
  delete[] freeSlots;
  generations = moreGenerations;
  changes = moreChanges;
  freeSlots = moreFree;
  capacity = larger;
}

}  // namespace Orvane::Engine
