#pragma once
// A registration for "tell me when this tween ends", kept inside the waiting party (for a
// coroutine, inside its awaiter in the coroutine frame), so waiting allocates nothing. The
// runner links it into the tween's list; it must stay where it is while linked, and a waiter
// that goes away early (its task was cancelled and destroyed) removes itself with
// TweenRunner::RemoveWaiter. `resume` is called exactly once, after the tween's completion
// callback, with how the tween ended; the waiter is already unlinked when it runs.
#include <cstdint>

namespace Orvane::Engine {

enum class TweenEnd : std::uint8_t { Completed, Killed };

class TweenWaiter {
 public:
  using Resume = void (*)(void* context, TweenEnd end);

  TweenWaiter() = default;
  TweenWaiter(Resume resume, void* context) : resume(resume), context(context) {}
  TweenWaiter(const TweenWaiter&) = delete;
  TweenWaiter& operator=(const TweenWaiter&) = delete;

  bool IsLinked() const noexcept { return linked; }

  Resume resume = nullptr;
  void* context = nullptr;

 private:
  friend class TweenRunner;
  TweenWaiter* previous = nullptr;
  TweenWaiter* next = nullptr;
  std::uint32_t slot = 0;
  bool linked = false;
};

}  // namespace Orvane::Engine
