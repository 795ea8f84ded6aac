/*
 * Keeps suspended tasks as node pointers in two waiting lists and resumes those whose wait is over
 * or cancelled. Awaitables enqueue themselves through `Current()`, `Run` walks one list and puts
 * unfinished nodes back, and `CancelAll` drives both lists until they drain or its rounds run out.
 * Errors of unawaited tasks end in `ReportUnobserved`.
 */
#include "engine/async/TaskScheduler.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Object.h"

namespace Orvane::Engine {

namespace {
TaskScheduler::ErrorHandler& Handler() {
  static TaskScheduler::ErrorHandler handler;
  return handler;
}
}  // namespace

TaskScheduler::TaskScheduler() {
  early.reserve(256);
  late.reserve(256);
  walking.reserve(256);
  // A scheduler built while another is current does not take over; `MakeCurrent` does that.
  if (!current) current = this;
}

TaskScheduler::~TaskScheduler() {
  CancelAll();
  if (current == this) current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
  if (!current) throw std::logic_error("no task scheduler is running: tasks wait on a scene's frame loop");
  return *current;
}

void TaskScheduler::Enqueue(WaitNode& node, Timing timing) {
  // A wait begun during `CancelAll` joins its list already cancelled, so the next `Run` ends it
  // even if it is not ready.
  if (shuttingDown) node.cancelled = true;
  ListFor(timing).push_back(&node);
}

void TaskScheduler::Run(Timing timing) {
  auto& list = ListFor(timing);
  if (list.empty()) return;
  walking.swap(list);
  // `list` is now empty with the old capacity of `walking`; nodes that keep waiting go back.
  for (std::size_t i = 0; i < walking.size(); ++i) {
    WaitNode* node = walking[i];
    if (node->cancelled || node->token.IsCancellationRequested()) {
      // Set before resuming, because `await_resume` throws on this flag alone and does not look at
      // the token.
      node->cancelled = true;
      node->continuation.resume();
    } else if (node->Ready()) {
      // The node can be destroyed with its coroutine frame during this call, so it is not read
      // afterwards.
      node->continuation.resume();
    } else {
      list.push_back(node);
    }
  }
  walking.clear();
}

void TaskScheduler::CancelAll() {
  shuttingDown = true;
  // A task that catches the cancellation and waits again is cancelled again; bound the rounds.
  for (int round = 0; round < 64 && WaitingCount() > 0; ++round) {
    for (WaitNode* node : early) node->cancelled = true;
    for (WaitNode* node : late) node->cancelled = true;
    Run(Timing::Early);
    Run(Timing::Late);
  }
  shuttingDown = false;
}

void TaskScheduler::SetUnobservedErrorHandler(ErrorHandler handler) { Handler() = std::move(handler); }

void TaskScheduler::ReportUnobserved(const std::exception_ptr& error) {
  if (Handler()) {
    Handler()(error);
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("unobserved task error: {}", e.what());
  } catch (...) {
    Log::Error("unobserved task error: unknown exception");
  }
}

}  // namespace Orvane::Engine
