/*
 * Advances the game clock once a frame; scaling real time by the time scale turns 0.02 real
 * seconds at scale 0.5 into 0.01 of game time.
 */
#include "engine/core/Time.h"

namespace Orvane::Engine {

void Time::BeginFrame(float realSeconds) { BeginFrame(realSeconds, realSeconds * timeScale); }

void Time::BeginFrame(float realSeconds, float gameSeconds) {
  unscaledDeltaTime = realSeconds;
  deltaTime = gameSeconds;
  gameTime += deltaTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  gameTime = 0.0;
  timeScale = 1.0f;
  frameCount = 0;
}

}  // namespace Orvane::Engine
