#pragma once
// A real function of a real argument given by keyframes, as level data describe prices and
// upgrade values. Between two keys it is the cubic Hermite spline through both values with the
// left key's out-tangent and the right key's in-tangent; before the first key and after the
// last it holds their values. One key makes a constant, no key makes 0.
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/animation/Keyframe.h"

namespace Orvane::Engine {

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time (keys of equal time keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A straight line from (time0, value0) to (time1, value1), flat outside.
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);
  static AnimationCurve Constant(float value);

  float Evaluate(float time) const noexcept;

  void AddKey(const Keyframe& key);
  std::span<const Keyframe> Keys() const noexcept { return keys; }
  std::size_t KeyCount() const noexcept { return keys.size(); }

 private:
  void SortKeys();
  std::vector<Keyframe> keys;
};

}  // namespace Orvane::Engine
