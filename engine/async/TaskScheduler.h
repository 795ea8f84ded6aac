#pragma once
// Resumes suspended tasks at two timings of the frame: early (the start of the update phase)
// and late (the end of the update phase, after the per-frame updates). A waiting task is one
// node in a list; the node lives inside the task's own coroutine frame, so waiting allocates
// nothing, and each list is swapped out before it is walked, so a task that waits again while
// being resumed is checked from the next frame on.
#include "engine/platform/StdCompat.h"
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"

namespace Orvane::Engine {

enum class Timing { Early, Late };

class WaitNode {
 public:
  virtual ~WaitNode() = default;
  // Whether the wait is over; called once per frame at the node's timing.
  virtual bool Ready() = 0;

  std::coroutine_handle<> continuation;
  CancellationToken token;
  bool cancelled = false;
};

class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // The scheduler of the running scene.
  static TaskScheduler& Current();
  static TaskScheduler* CurrentOrNull() { return current; }
  void MakeCurrent() { current = this; }

  void Enqueue(WaitNode& node, Timing timing);
  // Resumes every node of `timing` whose wait is over or whose token was cancelled.
  void Run(Timing timing);
  std::size_t WaitingCount() const { return early.size() + late.size(); }
  // Ends every waiting task: each resumes as cancelled and unwinds. Used when the scene ends.
  void CancelAll();

  using ErrorHandler = std::function<void(std::exception_ptr)>;
  // Receives failures of tasks that nobody awaits; the default logs them at error level.
  static void SetUnobservedErrorHandler(ErrorHandler handler);
  static void ReportUnobserved(const std::exception_ptr& error);

 private:
  std::vector<WaitNode*>& ListFor(Timing timing) { return timing == Timing::Early ? early : late; }
  std::vector<WaitNode*> early;
  std::vector<WaitNode*> late;
  std::vector<WaitNode*> walking;
  bool shuttingDown = false;
  static inline TaskScheduler* current = nullptr;
};

}  // namespace Orvane::Engine
