/*
 * Plays short input scripts through ScriptPlayer against a target that only records, and compares
 * the calls and the frames they came in. Steps parses the text, and Play advances a player frame
 * by frame until it finishes. Tests that change the target half way, or look at the player itself,
 * drive the frames on their own. The player is told only the frame time, so the loop that calls
 * Advance must also keep the target's frame number up to date.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/ScriptPlayer.h"

namespace Orvane::App {
namespace {

// Records every call as "FRAME what", the frame counted from 0.
class RecordingTarget : public IScriptTarget {
 public:
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, glm::vec2, std::less<>> objects;
  std::vector<std::string> calls;
  int frame = 0;

  // Nothing for an unknown path, which the player has to turn into a failed run.
  std::optional<glm::vec2> ResolvePath(std::string_view path) override {
    auto found = objects.find(path);
    if (found == objects.end()) return std::nullopt;
    return found->second;
  }
  void Press(glm::vec2 p) override { Record("press", p); }
  void Move(glm::vec2 p) override { Record("move", p); }
  void Release(glm::vec2 p) override { Record("release", p); }
  void Screenshot(const std::string& file) override { calls.push_back(fmt::format("{} screenshot {}", frame, file)); }
  void Dump(const std::string& file) override { calls.push_back(fmt::format("{} dump {}", frame, file)); }
  void Fail(const std::string& message) override { calls.push_back(fmt::format("{} fail {}", frame, message)); }

 private:
  // The g format drops trailing zeros, so 25.0 is recorded as 25.
  void Record(std::string_view what, glm::vec2 p) {
    calls.push_back(fmt::format("{} {} {:g},{:g}", frame, what, p.x, p.y));
  }
};

// A parse error fails the test, and its text is read only then, because gtest evaluates the
// streamed message only on failure.
std::vector<ScriptStep> Steps(std::string_view text) {
  InputScriptParseResult parsed = ParseInputScript(text, "s.txt");
  EXPECT_FALSE(parsed.error) << *parsed.error;
  return parsed.steps;
}

// Advances one frame at a time until the player finishes (or `maxFrames`), then returns the calls.
std::vector<std::string> Play(RecordingTarget& target, std::string_view text, float dt, int maxFrames = 100) {
  ScriptPlayer player(Steps(text), "s.txt", target);
  // The limit ends the loop if a player never finishes; the check after it then fails.
  for (target.frame = 0; target.frame < maxFrames && !player.IsFinished(); ++target.frame) player.Advance(dt);
  EXPECT_TRUE(player.IsFinished());
  return target.calls;
}

using Calls = std::vector<std::string>;

// A tap holds up the script until the next frame, where the following step starts right after the
// release. Explicit press, release, screenshot and dump take no time, so all four run in frame 2.
TEST(ScriptPlayer, TapPressesInItsFrameAndReleasesInTheNext) {
  RecordingTarget target;
  EXPECT_EQ(Play(target, "tap 1 2\ntap 3 4\npress 5 6\nrelease 5 6\nscreenshot a.png\ndump d.json", 0.25f),
            (Calls{"0 press 1,2", "1 release 1,2", "1 press 3,4", "2 release 3,4", "2 press 5,6", "2 release 5,6",
                   "2 screenshot a.png", "2 dump d.json"}));
}

// The waits fall due at 0.1, 0.2 and 0.5 on the clock. Frame 2 reads 0.5, so the second tap is
// pressed as soon as the first is released; counted from that frame, its wait would have lasted
// until frame 3.
TEST(ScriptPlayer, WaitsAddUpOnTheGameClockSoFrameOvershootIsNotLost) {
  RecordingTarget target;
  // The first frame's time is not counted: the clock reads 0, 0.25, 0.5, 0.75 in frames 0..3.
  EXPECT_EQ(Play(target, "wait 0.1\ntap 1 1\nwait 0.1\ntap 2 2\nwait 0.3\ntap 3 3", 0.25f),
            (Calls{"1 press 1,1", "2 release 1,1", "2 press 2,2", "3 release 2,2", "3 press 3,3", "4 release 3,3"}));
}

// Frame 0 reads zero, so the clock reaches one second in frame 60. Splitting the wait must not
// cost a frame through rounding, and 0.999999 is still more than the 59/60 of the frame before.
TEST(ScriptPlayer, SixtyFramesOfASixtiethReachOneSecondWhicheverWayTheWaitsAreSplit) {
  for (std::string_view script :
       {"wait 1\ndump d", "wait 0.5\nwait 0.25\nwait 0.25\ndump d", "wait 0.999999\ndump d"}) {
    RecordingTarget target;
    EXPECT_EQ(Play(target, script, 1.0f / 60.0f), (Calls{"60 dump d"})) << script;
  }
}

// Each frame covers a quarter of the one-second drag, hence steps of 25 and -10. The last move,
// the release and the next step share frame 4.
TEST(ScriptPlayer, DragPressesMovesOnceAFrameAlongTheLineThenReleasesAtItsEnd) {
  RecordingTarget target;
  EXPECT_EQ(Play(target, "drag 0 0 100 -40 1\ndump d", 0.25f),
            (Calls{"0 press 0,0", "1 move 25,-10", "2 move 50,-20", "3 move 75,-30", "4 move 100,-40",
                   "4 release 100,-40", "4 dump d"}));
}

// The drag is pressed at 0.25 and ends at 0.75, in frame 3. The wait adds 0.25 to that end, so the
// dump comes at 1.0, in frame 4.
TEST(ScriptPlayer, DragTimeStartsAtItsPressFrameAndTheNextWaitCountsFromItsEnd) {
  RecordingTarget target;
  EXPECT_EQ(Play(target, "tap 9 9\ndrag 0 0 10 0 0.5\nwait 0.25\ndump d", 0.25f),
            (Calls{"0 press 9,9", "1 release 9,9", "1 press 0,0", "2 move 5,0", "3 move 10,0", "3 release 10,0",
                   "4 dump d"}));
}

// By frame 1 the clock is far past the drag's 0.01 seconds; the move stops at the end point
// instead of overshooting it.
TEST(ScriptPlayer, AShortDragStillReleasesInALaterFrameThanItsPress) {
  RecordingTarget target;
  EXPECT_EQ(Play(target, "drag 0 0 10 10 0.01", 0.25f), (Calls{"0 press 0,0", "1 move 10,10", "1 release 10,10"}));
}

TEST(ScriptPlayer, PathsResolveWhenTheirStepRunsAndADragLooksUpBothEndsAtItsPress) {
  RecordingTarget target;
  target.objects["Workers/Worker_1"] = {10, 20};
  target.objects["Level/Cells/Cell_0_-1"] = {30, 20};
  ScriptPlayer player(Steps("drag @Workers/Worker_1 @Level/Cells/Cell_0_-1 0.5\ntap @Workers/Worker_1"), "s.txt",
                      target);
  player.Advance(0.25f);
  // Both objects move after the press. The drag keeps its old ends, passing through 20,20 half
  // way, while the later tap finds the worker at its new place.
  target.objects["Level/Cells/Cell_0_-1"] = {1000, 1000};
  target.objects["Workers/Worker_1"] = {50, 60};
  for (target.frame = 1; target.frame < 10 && !player.IsFinished(); ++target.frame) player.Advance(0.25f);
  EXPECT_TRUE(player.IsFinished());
  EXPECT_FALSE(player.HasFailed());
  EXPECT_EQ(target.calls, (Calls{"0 press 10,20", "1 move 20,20", "2 move 30,20", "2 release 30,20", "2 press 50,60",
                                 "3 release 50,60"}));
}

TEST(ScriptPlayer, AnUnresolvablePathFailsTheRunOnceWithItsLineAndPathAndPlaysNothingMore) {
  RecordingTarget target;
  target.objects["A"] = {1, 1};
  ScriptPlayer player(Steps("tap @A\n\n# then\ndrag @A @Level/Nope\ntap 2 2"), "s.txt", target);
  for (target.frame = 0; target.frame < 5; ++target.frame) player.Advance(0.25f);
  EXPECT_TRUE(player.IsFinished());
  EXPECT_TRUE(player.HasFailed());
  EXPECT_EQ(target.calls,
            (Calls{"0 press 1,1", "1 release 1,1", "1 fail s.txt:4: drag: no scene object at @Level/Nope"}));
}

TEST(ScriptPlayer, FramesWithoutGameTimeStillReleaseATapButDoNotEndAWait) {
  RecordingTarget target;
  ScriptPlayer player(Steps("tap 1 1\nwait 0.5\ndump d"), "s.txt", target);
  // Zero, negative and NaN times add nothing to the clock. Only the last two frames count, so the
  // wait of 0.5 ends in frame 5, while the tap is released in frame 1 without any time passing.
  const float frameTimes[] = {0.0f, 0.0f, -1.0f, std::nanf(""), 0.25f, 0.25f};
  for (float dt : frameTimes) {
    player.Advance(dt);
    ++target.frame;
  }
  EXPECT_TRUE(player.IsFinished());
  EXPECT_DOUBLE_EQ(player.Clock(), 0.5);
  EXPECT_EQ(target.calls, (Calls{"0 press 1,1", "1 release 1,1", "5 dump d"}));
}

TEST(ScriptPlayer, AnEmptyScriptIsFinishedAtOnceAndATrailingWaitKeepsItRunning) {
  RecordingTarget target;
  // No call to Advance is needed when there are no steps.
  EXPECT_TRUE(ScriptPlayer({}, "s.txt", target).IsFinished());
  ScriptPlayer waiting(Steps("wait 0.5"), "s.txt", target);
  waiting.Advance(0.25f);
  waiting.Advance(0.25f);
  EXPECT_FALSE(waiting.IsFinished());
  // The first frame's time is not counted, so the clock reads 0.5 only in the third frame.
  waiting.Advance(0.25f);
  EXPECT_TRUE(waiting.IsFinished());
  EXPECT_TRUE(target.calls.empty());
}

}  // namespace
}  // namespace Orvane::App
