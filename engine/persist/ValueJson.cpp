/*
 * Writes a colour as [r, g, b, a], and a curve as one [time, value, inTangent, outTangent] array
 * per key.
 */
#include "engine/persist/ValueJson.h"

#include "engine/animation/AnimationCurve.h"

namespace Orvane::Engine {

void ValueJson<Color>::WriteJson(JsonWriter& out, const Color& value, const ValueWriter&) {
  out.BeginArray().Number(value.r).Number(value.g).Number(value.b).Number(value.a).EndArray();
}

void ValueJson<AnimationCurve>::WriteJson(JsonWriter& out, const AnimationCurve& value, const ValueWriter&) {
  out.BeginArray();
  for (const Keyframe& key : value.Keys())
    out.BeginArray().Number(key.time).Number(key.value).Number(key.inTangent).Number(key.outTangent).EndArray();
  // A curve without keys comes out as an empty array.
  out.EndArray();
}

}  // namespace Orvane::Engine
