#pragma once
// What a task can wait for. Each awaitable is the wait node itself and lives in the awaiting
// coroutine's frame. A cancelled wait throws OperationCanceledError into the task, which ends it
// silently unless the task catches it.
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"

namespace Orvane::Engine {

namespace Detail {
struct AwaitBase : WaitNode {
  Timing timing;
  AwaitBase(Timing t, CancellationToken tok) : timing(t) { token = std::move(tok); }
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    continuation = handle;
    TaskScheduler::Current().Enqueue(*this, timing);
  }
  void await_resume() const {
    if (cancelled) throw OperationCanceledError();
  }
};
}  // namespace Detail

// Waits `seconds` of game time (scaled by the time scale), checked at `timing`.
class Delay : public Detail::AwaitBase {
 public:
  explicit Delay(float seconds, Timing timing = Timing::Early, CancellationToken token = {})
      : AwaitBase(timing, std::move(token)), seconds(seconds) {}
  explicit Delay(float seconds, CancellationToken token) : Delay(seconds, Timing::Early, std::move(token)) {}
  void await_suspend(std::coroutine_handle<> handle) {
    deadline = Time::GameTime() + static_cast<double>(seconds);
    AwaitBase::await_suspend(handle);
  }
  bool Ready() override { return Time::GameTime() >= deadline; }

 private:
  float seconds;
  double deadline = 0.0;
};

// Waits until `predicate()` is true, checked once per frame at `timing` (first check at the
// next run of that timing).
template <class Predicate>
class WaitUntil : public Detail::AwaitBase {
 public:
  explicit WaitUntil(Predicate p, Timing timing = Timing::Early, CancellationToken token = {})
      : AwaitBase(timing, std::move(token)), predicate(std::move(p)) {}
  WaitUntil(Predicate p, CancellationToken token) : WaitUntil(std::move(p), Timing::Early, std::move(token)) {}
  bool Ready() override { return static_cast<bool>(predicate()); }

 private:
  Predicate predicate;
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;
template <class Predicate>
WaitUntil(Predicate, Timing) -> WaitUntil<Predicate>;
template <class Predicate>
WaitUntil(Predicate, Timing, CancellationToken) -> WaitUntil<Predicate>;
template <class Predicate>
WaitUntil(Predicate, CancellationToken) -> WaitUntil<Predicate>;

// Resumes at `timing` of the next frame.
class NextFrame : public Detail::AwaitBase {
 public:
  explicit NextFrame(Timing timing = Timing::Early, CancellationToken token = {})
      : AwaitBase(timing, std::move(token)) {}
  void await_suspend(std::coroutine_handle<> handle) {
    frame = Time::FrameCount();
    AwaitBase::await_suspend(handle);
  }
  bool Ready() override { return Time::FrameCount() > frame; }

 private:
  std::uint64_t frame = 0;
};

}  // namespace Orvane::Engine
