#pragma once
// Measures the real time between frames and turns it into the game time of a frame. A frame
// after a stall (a debugger pause, a window drag) counts at most MAX_FRAME_SECONDS, so timers
// and movement never jump; headless runs use a fixed step so they are deterministic.
#include <chrono>
#include <cstdint>

namespace Orvane::Engine {

class FrameClock {
 public:
  static constexpr double MAX_FRAME_SECONDS = 0.1;
  static constexpr double FIXED_STEP_SECONDS = 1.0 / 60.0;

  // With `fixedStep`, every frame lasts FIXED_STEP_SECONDS whatever the real time.
  explicit FrameClock(bool fixedStep = false);

  // Starts a new frame: measures the real time since the previous Tick (or construction) and
  // returns this frame's unscaled game time.
  double Tick();
  // The same, with the real frame time given (scripted runs, tests).
  double Advance(double realSeconds);

  bool IsFixedStep() const { return fixedStep; }
  // Unscaled game time of the current frame, after clamping.
  double DeltaSeconds() const { return delta; }
  // Real time of the current frame as measured, before clamping.
  double RealDeltaSeconds() const { return realDelta; }
  // Sum of the frames' game times.
  double TotalSeconds() const { return total; }
  std::uint64_t FrameCount() const { return frames; }

 private:
  using Clock = std::chrono::steady_clock;
  bool fixedStep;
  Clock::time_point last;
  double delta = 0.0;
  double realDelta = 0.0;
  double total = 0.0;
  std::uint64_t frames = 0;
};

}  // namespace Orvane::Engine
