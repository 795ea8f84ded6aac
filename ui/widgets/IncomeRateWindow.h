#pragma once
// The gold gained over the last WINDOW_SECONDS whole seconds of game time, kept as one bucket a
// second in a fixed ring, so that counting costs no allocation. The second under way is counted
// once it closes: a steady earner then reads the same figure every second instead of one that
// swings with where in the second his gains fall. Only gains count: spending does not lower the
// income. The rate is the window's gain over the whole window, also in the first seconds of
// play, so it never claims more than was earned.
#include <array>
#include <cstdint>

namespace Orvane::UI::Widgets {

class IncomeRateWindow {
 public:
  static constexpr int WINDOW_SECONDS = 30;

  // Gold gained now; a gain of zero or less is ignored.
  void AddGain(std::int64_t amount);
  // Forgets every gain: counting starts again from nothing.
  void Clear() { *this = IncomeRateWindow{}; }
  // Game time passes; every whole second closes the current bucket and drops the oldest closed one.
  void Advance(float seconds);
  // The gain over the window's closed seconds, and per second of the window.
  std::int64_t WindowGain() const { return windowGain; }
  double PerSecond() const { return static_cast<double>(windowGain) / WINDOW_SECONDS; }

 private:
  // The window's closed seconds and the one under way.
  std::array<std::int64_t, WINDOW_SECONDS + 1> buckets{};
  int current = 0;
  float secondsInCurrent = 0.0f;
  std::int64_t windowGain = 0;
};

}  // namespace Orvane::UI::Widgets
