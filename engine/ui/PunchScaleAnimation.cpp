/*
 * Runs scale punches through the tween runner of the scene that holds the animated transform. Both
 * Play overloads go through PlayTween, which completes any running punch and then stores the new
 * tween together with its runner. The overload with a callback also starts a detached task that
 * watches that pair until the wanted moment.
 */
#include "engine/ui/PunchScaleAnimation.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/RecordFields.h"
#include "engine/core/Transform.h"
#include "engine/tween/SceneTweens.h"

namespace Orvane::Engine::UI {

void DescribeRecord(Engine::RecordFields<PunchScaleAnimation>& r) {
  r.Field("scalePunch", &PunchScaleAnimation::scalePunch);
  r.Field("duration", &PunchScaleAnimation::duration).Min(0);
  r.Field("vibrato", &PunchScaleAnimation::vibrato).Min(0);
  r.Field("elasticity", &PunchScaleAnimation::elasticity).Range(0, 1);
}

bool PunchScaleAnimation::IsPlaying() const { return runner && runner->IsPlaying(tween); }

void PunchScaleAnimation::Play(Engine::Transform& animRoot) { PlayTween(animRoot); }

void PunchScaleAnimation::Play(Engine::Transform& animRoot, std::function<void()> onPositionReached,
                               float normalizedPosition) {
  PlayTween(animRoot);
  // The share becomes seconds here: 0.25 of a 2 second punch waits for 0.5 seconds elapsed.
  TweenWaitForPosition(runner, tween, duration * normalizedPosition, std::move(onPositionReached)).Forget();
}

void PunchScaleAnimation::ForceComplete() {
  if (runner && runner->IsActive(tween) && runner->IsPlaying(tween)) runner->Complete(tween);
}

void PunchScaleAnimation::PlayTween(Engine::Transform& animRoot) {
  // Must come before the two assignments below, while runner and tween still name the old punch;
  // otherwise the new one would start from a half-punched scale.
  ForceComplete();
  runner = &Engine::SceneTweens::RunnerOf(animRoot);
  tween = Engine::SceneTweens::PunchScale(animRoot, scalePunch, duration, vibrato, elasticity);
}

// Static, with everything it needs copied in: the record lives inside a behaviour that may be
// destroyed while the task waits.
Engine::Task<> PunchScaleAnimation::TweenWaitForPosition(Engine::TweenRunner* tweens, Engine::Tween punch,
                                                         float waitSeconds, std::function<void()> onPositionReached) {
  // A tween that is no longer active counts as reached, so a punch completed early cannot leave
  // the task waiting.
  auto reached = [tweens, punch, waitSeconds] {
    return !tweens->IsActive(punch) || tweens->Elapsed(punch) >= waitSeconds;
  };
  if (!reached()) co_await Engine::WaitUntil(reached);
  if (onPositionReached) onPositionReached();
}

}  // namespace Orvane::Engine::UI
