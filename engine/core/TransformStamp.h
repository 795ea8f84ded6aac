#pragma once
// A transform's world values as they stood at one moment, checked later without reading the
// transform: code that places objects every frame can tell that nothing it depends on moved and
// skip the placing, which would change nothing.
//
// Taking a stamp computes the transform's world values if they were stale. From then on, any
// change of its local values, of an ancestor's, or of its place in the hierarchy advances the
// transform's change count (Transform::Invalidate), so IsCurrent turns false. It may turn false
// for a change that left the values as they were, never the other way round.
#include <cstdint>

#include "engine/core/ObjectSlotTable.h"

namespace Orvane::Engine {

class Transform;

class TransformStamp {
 public:
  TransformStamp() = default;
  explicit TransformStamp(const Transform& transform);

  // True while the transform lives and nothing has moved it since the stamp was taken; false
  // for a stamp never taken.
  bool IsCurrent() const noexcept {
    return taken && ObjectSlotTable::IsCurrent(slot) && ObjectSlotTable::Changes(slot) == changes;
  }

 private:
  ObjectSlotTable::Slot slot;
  std::uint32_t changes = 0;
  bool taken = false;
};

}  // namespace Orvane::Engine
