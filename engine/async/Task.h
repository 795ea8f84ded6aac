#pragma once
// Coroutine tasks on the frame loop. A task starts running at once, up to its first wait.
// It can be awaited by another task, or started without awaiting (`Forget`, or simply dropping
// the Task object). A task that ends through cancellation ends silently; any other failure of
// a task nobody awaits goes to the scheduler's unobserved-error handler.
//
// A member coroutine of a component keeps that component's memory alive until it finishes, so
// a task whose component was destroyed never touches freed memory; using the destroyed
// component's object still throws MissingObjectError, which the handler then receives.
#include "engine/platform/StdCompat.h"
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/async/TaskScheduler.h"

namespace Orvane::Engine {

template <class T = void>
class Task;

namespace Detail {

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  bool detached = false;
  bool observed = false;      // an awaiting task received the result or the error
  std::shared_ptr<void> pin;  // the component whose member this coroutine is

  PromiseBase() = default;
  // Member coroutines of components: the first argument is the object itself. (A lambda's
  // closure is still incomplete inside its own body, hence the completeness test first.)
  template <class Self, class... Args>
  requires requires { sizeof(Self); } && std::is_base_of_v<Component, std::remove_cvref_t<Self>>
  explicit PromiseBase(Self& self, Args&...) {
    if (auto shared = self.weak_from_this().lock()) pin = std::move(shared);
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  void Finish() noexcept {
    if (!error || observed) return;
    try {
      std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
      // Cancellation ends a task silently.
    } catch (...) {
      TaskScheduler::ReportUnobserved(error);
    }
  }
};

template <class Promise>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
    auto& promise = handle.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.detached) {
      promise.Finish();
      handle.destroy();
    }
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() {
    observed = true;
    if (error) std::rethrow_exception(error);
    return std::move(*value);
  }
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  Task<void> get_return_object() noexcept;
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void Take() {
    observed = true;
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle(h) {}
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  bool IsDone() const { return !handle || handle.done(); }

  // Lets the task run on without anyone awaiting it.
  void Forget() { Release(); }

  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle handle;
      bool await_ready() const noexcept { return !handle || handle.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle.promise().continuation = awaiting;
        return std::noop_coroutine();
      }
      T await_resume() {
        if (!handle) throw std::logic_error("awaiting an empty task");
        return handle.promise().Take();
      }
    };
    return Awaiter{handle};
  }

 private:
  void Release() {
    if (!handle) return;
    if (handle.done()) {
      handle.promise().Finish();
      handle.destroy();
    } else {
      handle.promise().detached = true;
    }
    handle = {};
  }
  Handle handle;
};

namespace Detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace Detail

}  // namespace Orvane::Engine
