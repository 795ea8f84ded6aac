#pragma once
// The clock of the running world: game time is real (or fixed) frame time times the time scale.
// One world runs at a time (engine/core/World.h), so these are process-wide and read without any
// indirection; the frame loop is their only writer, and a World starts them fresh when it is
// made and leaves them fresh when it goes.
#include <cstdint>

namespace Orvane::Engine {

class Time {
 public:
  // Scaled time of the current frame, in seconds.
  static float DeltaTime() { return deltaTime; }
  static float UnscaledDeltaTime() { return unscaledDeltaTime; }
  // Game time since the scene started (sum of scaled frame times).
  static double GameTime() { return gameTime; }
  static float TimeScale() { return timeScale; }
  static void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }
  static std::uint64_t FrameCount() { return frameCount; }

  // Advances the clock by one frame of `realSeconds`; called by the frame loop only.
  static void BeginFrame(float realSeconds);
  // The same with the frame's game time given, for a fast-forward step whose game time must be
  // exact rather than a scaled real time's rounding of it.
  static void BeginFrame(float realSeconds, float gameSeconds);

 private:
  friend class World;
  // Back to a fresh clock: frame 0, game time 0, time scale 1.
  static void Reset();

  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline double gameTime = 0.0;
  static inline float timeScale = 1.0f;
  static inline std::uint64_t frameCount = 0;
};

// Facts about how the game runs: the target frame rate and whether it runs inside the editor.
class Application {
 public:
  static int TargetFrameRate() { return targetFrameRate; }
  static void SetTargetFrameRate(int value) { targetFrameRate = value; }
  static bool IsEditor() { return isEditor; }
  static void SetEditor(bool value) { isEditor = value; }
  static bool IsHeadless() { return isHeadless; }
  static void SetHeadless(bool value) { isHeadless = value; }

 private:
  static inline int targetFrameRate = -1;
  static inline bool isEditor = false;
  static inline bool isHeadless = false;
};

}  // namespace Orvane::Engine
