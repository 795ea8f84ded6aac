#pragma once
// The handle of a tween started on a TweenRunner: a slot index and the slot's generation when
// the tween started. Once the tween has completed or been killed its slot's generation moves
// on, so an old handle simply reports "not active" and every operation on it does nothing.
#include <cstdint>

namespace Orvane::Engine {

struct Tween {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a tween: the empty handle

  // True when the handle was ever given a tween (it may have ended since).
  bool IsSet() const noexcept { return generation != 0; }
  void Reset() noexcept { *this = Tween{}; }

  friend bool operator==(const Tween&, const Tween&) = default;
};

}  // namespace Orvane::Engine
