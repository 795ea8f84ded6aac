#pragma once
// Awaits the end of a tween in a task:
//
//   const TweenEnd end = co_await WaitForTween(scene.Tweens(), tween, Timing::Early, token);
//
// The task resumes at the given timing of the frame after the tween ended (completed, or killed,
// also by its target's destruction); a tween that is not active any more resumes at once with
// Completed. The wait node and the tween waiter live in the awaiting coroutine's frame, so
// waiting allocates nothing. A cancelled token (or the scheduler shutting down) ends the wait
// with OperationCanceledError after unlinking the waiter; a frame destroyed while linked unlinks
// it too. The runner must outlive the wait (the scene declares it so).
#include "engine/platform/StdCompat.h"

#include "engine/async/Cancellation.h"
#include "engine/async/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenWaiter.h"

namespace Orvane::Engine {

class WaitForTween final : public WaitNode {
 public:
  WaitForTween(TweenRunner& runner, Tween tween, Timing timing = Timing::Early, CancellationToken token = {})
      : runner(runner), tween(tween), timing(timing), waiter(&OnEnd, this) {
    this->token = std::move(token);
  }
  WaitForTween(TweenRunner& runner, Tween tween, CancellationToken token)
      : WaitForTween(runner, tween, Timing::Early, std::move(token)) {}
  WaitForTween(const WaitForTween&) = delete;
  WaitForTween& operator=(const WaitForTween&) = delete;
  ~WaitForTween() override {
    if (waiter.IsLinked()) runner.RemoveWaiter(waiter);
  }

  bool await_ready() const noexcept { return !runner.IsActive(tween); }
  bool await_suspend(std::coroutine_handle<> handle) {
    if (!runner.AddWaiter(tween, waiter)) return false;
    continuation = handle;
    TaskScheduler::Current().Enqueue(*this, timing);
    return true;
  }
  TweenEnd await_resume() {
    if (cancelled) {
      if (waiter.IsLinked()) runner.RemoveWaiter(waiter);
      throw OperationCanceledError();
    }
    return end;
  }

  bool Ready() override { return ended; }

 private:
  static void OnEnd(void* context, TweenEnd how) {
    auto* self = static_cast<WaitForTween*>(context);
    self->ended = true;
    self->end = how;
  }

  TweenRunner& runner;
  Tween tween;
  Timing timing;
  TweenWaiter waiter;
  bool ended = false;
  TweenEnd end = TweenEnd::Completed;
};

}  // namespace Orvane::Engine
