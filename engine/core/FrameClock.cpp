/*
 * Turns the real time between frames into clamped or fixed game time.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>

namespace Orvane::Engine {

FrameClock::FrameClock(bool fixedStep) : fixedStep(fixedStep), last(Clock::now()) {}

double FrameClock::Tick() {
  const Clock::time_point now = Clock::now();
  const double real = std::chrono::duration<double>(now - last).count();
  last = now;
  return Advance(real);
}

double FrameClock::Advance(double realSeconds) {
  realDelta = std::max(0.0, realSeconds);
  // A real time of -0.5 gives 0, 0.02 stays 0.02 and 2.5 becomes 0.1; a fixed step ignores all
  // three.
  delta = fixedStep ? FIXED_STEP_SECONDS : std::min(realDelta, MAX_FRAME_SECONDS);
  total += delta;
  ++frames;
  return delta;
}

}  // namespace Orvane::Engine
