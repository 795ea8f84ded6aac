#pragma once
// Plays a parsed input script against game time, one Advance() per frame.
//
// Timing contract (deterministic: the same steps and frame times give the same calls):
// - The script's clock is the game time passed since its first frame; the time handed to the
//   first Advance() is not counted, so steps before the first wait run in the first frame.
// - A step runs in the first frame whose clock has reached the step's due time. The first step
//   is due at 0; an instant step (press, move, release, screenshot, dump, tap) leaves the due
//   time as it is; a wait adds its seconds to it, so waits add up exactly whatever the frame
//   length; a drag sets it to its press frame's clock plus its seconds.
// - tap presses in its frame and releases in the next one; the steps after it run from that
//   next frame on.
// - drag presses at its start in its frame, then moves once a frame along the straight line,
//   at the share of its seconds that has passed, and in the first frame at which all of its
//   seconds have passed moves to its end and releases there; the steps after it may run in that
//   same frame. Both of its positions are looked up when it presses.
// - An @PATH that the target cannot resolve fails the run: Fail() is called once with
//   "NAME:LINE: STEP: no scene object at @PATH" and nothing more is played.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "app/IScriptTarget.h"
#include "app/InputScript.h"

namespace Orvane::App {

class ScriptPlayer {
 public:
  // `target` must outlive the player; `scriptName` starts failure messages.
  ScriptPlayer(std::vector<ScriptStep> steps, std::string scriptName, IScriptTarget& target);

  // Plays what falls into this frame. `gameDt` is the frame's game time (scaled); values below
  // zero or not a number count as zero.
  void Advance(float gameDt);

  // True once every step has been played (a tap's release and a drag's end included), or the
  // run has failed.
  bool IsFinished() const;
  bool HasFailed() const { return failed; }
  // Game time since the script's first frame.
  double Clock() const { return clock; }

 private:
  enum class Pending { None, TapRelease, Drag };

  bool Resolve(const ScriptStep& step, const ScriptPosition& position, glm::vec2& point);
  void ContinuePending();
  void RunDueSteps();

  std::vector<ScriptStep> steps;
  std::string scriptName;
  IScriptTarget& target;

  std::size_t next = 0;
  double clock = 0.0;
  double due = 0.0;
  bool started = false;
  bool failed = false;

  Pending pending = Pending::None;
  glm::vec2 pendingFrom{0.0f, 0.0f};
  glm::vec2 pendingTo{0.0f, 0.0f};
  double dragStart = 0.0;
  double dragSeconds = 0.0;
};

}  // namespace Orvane::App
