/*
 * Describes a box as two record fields, with 0 as size's minimum.
 */
#include "engine/geometry/Bounds.h"

#include "engine/reflect/RecordFields.h"

namespace Orvane::Engine {

void DescribeRecord(RecordFields<Bounds>& r) {
  r.Field("center", &Bounds::center);
  r.Field("size", &Bounds::size).Min(0);
}

}  // namespace Orvane::Engine
