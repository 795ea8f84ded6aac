#include "engine/core/TransformStamp.h"

#include "engine/core/Transform.h"

namespace Orvane::Engine {

TransformStamp::TransformStamp(const Transform& transform) : slot(transform.Slot()) {
  // A clean transform has clean ancestors, so every later change reaches it and counts (see
  // Transform::Invalidate); a stale one would not count a change made while it stays stale.
  transform.LocalToWorldMatrix();
  changes = ObjectSlotTable::Changes(slot);
  taken = true;
}

}  // namespace Orvane::Engine
