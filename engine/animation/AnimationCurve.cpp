/*
 * Builds and evaluates keyframe curves. The constructors and AddKey keep the keys sorted by time,
 * because Evaluate finds its segment by binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) { SortKeys(); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys(keys) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  const float span = time1 - time0;
  // From (0, 10) to (4, 30) the slope is 5, and Evaluate(2) gives 20. Equal times would divide by
  // zero, so they get slope 0.
  const float slope = span != 0.0f ? (value1 - value0) / span : 0.0f;
  return AnimationCurve{{time0, value0, 0.0f, slope}, {time1, value1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve{{0.0f, value, 0.0f, 0.0f}}; }

void AnimationCurve::AddKey(const Keyframe& key) {
  // Goes after keys of equal time, the same order the stable sort gives.
  const auto at =
      std::upper_bound(keys.begin(), keys.end(), key.time, [](float time, const Keyframe& k) { return time < k.time; });
  keys.insert(at, key);
}

void AnimationCurve::SortKeys() {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const noexcept {
  if (keys.empty()) return 0.0f;
  // NaN compares false with every key time, so the search below would return end(); it is caught
  // here.
  if (std::isnan(time) || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; it exists and is not the first key, by the tests above.
  const auto right =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  // Above 0 even with duplicate times, since k0.time <= time < k1.time.
  const float span = k1.time - k0.time;
  // A step: the left value holds until time reaches the right key.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace Orvane::Engine
