#pragma once
// The liveness of every object in one packed array: each object holds a slot and the
// generation it was given; the slot's generation moves on when the object is gone, so a handle
// compares its copy of the generation with the slot's and learns whether its target lives
// without reading the target or anything allocated beside it. Handles are checked many times a
// frame; a look-up touches four bytes of one contiguous array.
//
// Beside each generation sits a change count that the object's class may advance when its
// values change (transforms do, see TransformStamp), read the same way.
//
// Slots are reused once their object is freed. The generation of a slot only ever grows, so a
// handle to an earlier owner of a slot never matches a later one (short of 2^32 reuses of one
// slot). The table is never freed: objects that outlive static destruction still find it.
// Single-threaded, like the scene.
#include <cstdint>

namespace Orvane::Engine {

class ObjectSlotTable {
 public:
  struct Slot {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  // A slot for a new object, with the generation that marks it alive.
  static Slot Acquire();
  // The object is gone: every handle to it sees it so from now on. Its slot stays taken.
  static void Expire(Slot slot) noexcept { generations[slot.index] = slot.generation + 1; }
  // The object is freed: the slot may serve another object. Expires it first if need be.
  static void Release(Slot slot) noexcept;

  static bool IsCurrent(Slot slot) noexcept { return generations[slot.index] == slot.generation; }

  static std::uint32_t Changes(Slot slot) noexcept { return changes[slot.index]; }
  static void CountChange(Slot slot) noexcept {
    ++changes[slot.index];
    ++allChanges;
  }
  // The changes counted over every slot so far: while it stands still, no slot's count moved.
  static std::uint64_t AllChanges() noexcept { return allChanges; }

 private:
  static void Grow();

  static inline std::uint32_t* generations = nullptr;
  static inline std::uint32_t* changes = nullptr;
  static inline std::uint32_t* freeSlots = nullptr;  // the last freed is reused first
  static inline std::uint32_t used = 0;              // slots handed out at least once
  static inline std::uint32_t freeCount = 0;
  static inline std::uint32_t capacity = 0;
  static inline std::uint64_t allChanges = 0;
};

}  // namespace Orvane::Engine
