#pragma once
// A punch of an element's scale, as a small settings record embedded in the UI behaviours that
// play it (displays, buttons, popups). One record runs one punch at a time: a new punch first
// completes the running one. A punch ends on the scale it started from.
#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace Orvane::Engine {
class Transform;
}

namespace Orvane::Engine::UI {

struct PunchScaleAnimation {
  glm::vec3 scalePunch{1.0f, 1.0f, 1.0f};
  float duration = 1.0f;
  std::int32_t vibrato = 10;
  float elasticity = 1.0f;

  // Starts a punch on `animRoot`'s local scale.
  void Play(Engine::Transform& animRoot);
  // Starts a punch and calls `onPositionReached` once the punch has played `normalizedPosition`
  // of its duration, or has ended (completed or killed), whichever comes first; checked once per
  // frame, and at once inside this call when it already holds. An error raised by the callback
  // goes to the task facility's unobserved-error handler.
  void Play(Engine::Transform& animRoot, std::function<void()> onPositionReached, float normalizedPosition);
  // Completes a running punch at once (the scale jumps back to its start); nothing otherwise.
  void ForceComplete();

  // The punch last started (empty before the first).
  Engine::Tween CurrentTween() const { return tween; }
  bool IsPlaying() const;

 private:
  void PlayTween(Engine::Transform& animRoot);
  static Engine::Task<> TweenWaitForPosition(Engine::TweenRunner* runner, Engine::Tween tween, float waitSeconds,
                                             std::function<void()> onPositionReached);

  Engine::Tween tween;
  Engine::TweenRunner* runner = nullptr;
};

// Level data give a punch as {scalePunch: [x, y, z], duration: 1, vibrato: 10, elasticity: 1}.
void DescribeRecord(Engine::RecordFields<PunchScaleAnimation>& r);

}  // namespace Orvane::Engine::UI
