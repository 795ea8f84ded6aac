/*
 * Turns a list of script steps into pointer and capture calls on the target, one frame at a time.
 * Advance moves the clock, then carries on a gesture begun in an earlier frame, and only after
 * that starts the steps that are due. Tap and drag leave a pending state behind that holds back
 * further steps until ContinuePending clears it. A path that cannot be resolved sets `failed`,
 * which ends the run for good.
 */
#include "app/ScriptPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orvane::App {
namespace {

// Frame times are floats summed into a double; this absorbs their rounding so that sixty frames
// of 1/60 s do reach one second.
constexpr double TIME_TOLERANCE = 1e-6;

bool HasReached(double clock, double time) { return clock + TIME_TOLERANCE >= time; }

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, std::string scriptName, IScriptTarget& target)
    : steps(std::move(steps)), scriptName(std::move(scriptName)), target(target) {}

bool ScriptPlayer::IsFinished() const {
  // The last condition makes a wait at the end of the script count: its step is consumed at once,
  // but the player stays unfinished until the clock reaches `due`.
  return failed || (next >= steps.size() && pending == Pending::None && HasReached(clock, due));
}

void ScriptPlayer::Advance(float gameDt) {
  if (IsFinished()) return;
  // Infinity is kept out because, once added, it would make every later step due at once.
  if (started && gameDt > 0.0f && std::isfinite(gameDt)) clock += gameDt;
  started = true;
  // This must come before RunDueSteps: swapped, a tap would be released in the frame of its press.
  ContinuePending();
  if (pending == Pending::None) RunDueSteps();
}

bool ScriptPlayer::Resolve(const ScriptStep& step, const ScriptPosition& position, glm::vec2& point) {
  if (!position.IsPath()) {
    point = position.point;
    return true;
  }
  if (auto resolved = target.ResolvePath(position.path)) {
    point = *resolved;
    return true;
  }
  failed = true;
  target.Fail(fmt::format("{}:{}: {}: no scene object at @{}", scriptName, step.line, ScriptStepName(step.kind),
                          position.path));
  return false;
}

void ScriptPlayer::ContinuePending() {
  switch (pending) {
    case Pending::None: return;
    case Pending::TapRelease:
      target.Release(pendingFrom);
      pending = Pending::None;
      return;
    case Pending::Drag: {
      double end = dragStart + dragSeconds;
      if (HasReached(clock, end)) {
        target.Move(pendingTo);
        target.Release(pendingTo);
        pending = Pending::None;
        // Taken from the planned end, not the clock, so a late frame adds no delay: a 0.5 s drag
        // pressed at 1.0 and ended by the frame at 1.52 leaves `due` at 1.5.
        due = end;
        return;
      }
      // A drag of zero seconds never gets here, as its end has been reached by the next frame, so
      // the division is by a positive length.
      auto share = static_cast<float>(std::clamp((clock - dragStart) / dragSeconds, 0.0, 1.0));
      target.Move(pendingFrom + (pendingTo - pendingFrom) * share);
      return;
    }
  }
}

void ScriptPlayer::RunDueSteps() {
  while (next < steps.size() && pending == Pending::None && !failed) {
    const ScriptStep& step = steps[next];
    if (!HasReached(clock, due)) return;
    glm::vec2 point{0.0f, 0.0f};
    switch (step.kind) {
      case ScriptStepKind::Wait:
        // A wait only moves the due time; the loop then finds whether it has already passed.
        due += step.seconds;
        break;
      case ScriptStepKind::Tap:
        if (!Resolve(step, step.at, point)) return;
        target.Press(point);
        pendingFrom = point;
        pending = Pending::TapRelease;
        break;
      case ScriptStepKind::Drag: {
        glm::vec2 to{0.0f, 0.0f};
        // Both ends are resolved before the press, so a failing path cannot leave the pointer held
        // down.
        if (!Resolve(step, step.at, point) || !Resolve(step, step.to, to)) return;
        target.Press(point);
        pendingFrom = point;
        pendingTo = to;
        dragStart = clock;
        dragSeconds = step.seconds;
        pending = Pending::Drag;
        break;
      }
      case ScriptStepKind::Press:
        if (!Resolve(step, step.at, point)) return;
        target.Press(point);
        break;
      case ScriptStepKind::Move:
        if (!Resolve(step, step.at, point)) return;
        target.Move(point);
        break;
      case ScriptStepKind::Release:
        if (!Resolve(step, step.at, point)) return;
        target.Release(point);
        break;
      case ScriptStepKind::Screenshot: target.Screenshot(step.file); break;
      case ScriptStepKind::Dump: target.Dump(step.file); break;
    }
    ++next;
  }
}

}  // namespace Orvane::App
