#pragma once
// One key of an AnimationCurve: the curve passes through `value` at `time`, arriving with slope
// `inTangent` and leaving with slope `outTangent` (value units per time unit). An infinite
// tangent on either side of a span holds the earlier key's value across it (a step).

namespace Orvane::Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace Orvane::Engine
