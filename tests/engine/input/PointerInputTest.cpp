/*
 * Feeds raw presses, moves, releases and cancels into the pointer input and checks the logical
 * events that come out: pointer down, drag and tap. Events queue up until they are taken, so a
 * sequence is played in full and then compared as text. A table covers the sequences, and separate
 * tests cover the readable state, the start position and a larger threshold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PointerInput.h"

namespace Orvane::Engine::Input {
namespace {

// Coordinates and source have defaults, so a cancel can be written without a position and a plain
// step counts as coming from the mouse.
struct Step {
  enum Kind { Press, Move, Release, Cancel } kind;
  float x = 0.0f;
  float y = 0.0f;
  PointerSource source = PointerSource::Mouse;
};

struct PointerCase {
  // Also becomes the name of the generated test, so it must be unique and hold only letters,
  // digits and underscores.
  std::string name;
  std::vector<Step> steps;
  std::vector<std::string> expected;
};

// Each call starts with a fresh input, so no press or drag carries over between cases. The default
// threshold of 8 is what the distances in the table are chosen around.
std::vector<std::string> Play(const std::vector<Step>& steps, float threshold = 8.0f) {
  PointerInput input(threshold);
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Press: input.Press({step.x, step.y}, step.source); break;
      case Step::Move: input.Move({step.x, step.y}, step.source); break;
      case Step::Release: input.Release({step.x, step.y}, step.source); break;
      case Step::Cancel: input.Cancel(); break;
    }
  }
  std::vector<PointerEvent> events;
  // Nothing is taken until all steps have been played, so the result holds the events of the whole
  // sequence in order.
  input.TakeEvents(events);
  std::vector<std::string> described;
  described.reserve(events.size());
  for (const PointerEvent& event : events) described.push_back(Describe(event));
  return described;
}

class PointerSequence : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerSequence, EmitsTheLogicalEventsOfARawSequence) { EXPECT_EQ(Play(GetParam().steps), GetParam().expected); }

// In the case that mixes sources, the touch presses first and owns the pointer until it is
// released. The mouse press adds no second pointer down, its move starts no drag and its release
// does not end the touch.
constexpr auto TOUCH = PointerSource::Touch;
constexpr auto MOUSE = PointerSource::Mouse;

// A move from (10, 20) to (14, 24) is about 5.7 long and the release about 7.1 away, so it stays a
// tap, reported at the release point. Exactly 8 already starts a drag. The drag begins at the
// press position, and its first step covers the whole way from there: a press at 10 and a move to
// 30 give 20. A release at a new position adds a last drag step before the end, even if no move
// came before; one at the last position adds none.
INSTANTIATE_TEST_SUITE_P(
    PointerInput, PointerSequence,
    testing::Values(
        PointerCase{"PressAndReleaseInPlaceIsATap",
                    {{Step::Press, 10, 20}, {Step::Release, 10, 20}},
                    {"PointerDown (10, 20)", "Tap (10, 20)"}},
        PointerCase{"MovingLessThanTheThresholdStaysATap",
                    {{Step::Press, 10, 20}, {Step::Move, 14, 24}, {Step::Release, 15, 25}},
                    {"PointerDown (10, 20)", "Tap (15, 25)"}},
        PointerCase{"MovingPastTheThresholdDragsAndTheReleaseTapIsMarkedDragging",
                    {{Step::Press, 10, 20},
                     {Step::Move, 13, 20},
                     {Step::Move, 30, 20},
                     {Step::Move, 40, 25},
                     {Step::Release, 40, 25}},
                    {"PointerDown (10, 20)", "BeginDrag (10, 20) -> (10, 20)", "Drag (30, 20) by (20, 0)",
                     "Drag (40, 25) by (10, 5)", "EndDrag (40, 25)", "Tap (40, 25) dragging"}},
        PointerCase{"MovingExactlyTheThresholdStartsADrag",
                    {{Step::Press, 0, 0}, {Step::Move, 0, 8}, {Step::Release, 0, 8}},
                    {"PointerDown (0, 0)", "BeginDrag (0, 0) -> (0, 0)", "Drag (0, 8) by (0, 8)", "EndDrag (0, 8)",
                     "Tap (0, 8) dragging"}},
        PointerCase{"AReleaseFarFromThePressIsADragToIt",
                    {{Step::Press, 100, 100}, {Step::Release, 100, 200}},
                    {"PointerDown (100, 100)", "BeginDrag (100, 100) -> (100, 100)", "Drag (100, 200) by (0, 100)",
                     "EndDrag (100, 200)", "Tap (100, 200) dragging"}},
        PointerCase{
            "MovingWithoutAPressEmitsNothing", {{Step::Move, 5, 5}, {Step::Move, 50, 50}, {Step::Release, 50, 50}}, {}},
        PointerCase{"MouseEventsDuringATouchAreIgnored",
                    {{Step::Press, 10, 10, TOUCH},
                     {Step::Press, 10, 10, MOUSE},
                     {Step::Move, 90, 90, MOUSE},
                     {Step::Release, 10, 10, MOUSE},
                     {Step::Release, 11, 11, TOUCH}},
                    {"PointerDown (10, 10)", "Tap (11, 11)"}},
        PointerCase{"CancellingADragEndsItWithoutATap",
                    {{Step::Press, 0, 0}, {Step::Move, 20, 0}, {Step::Cancel}, {Step::Release, 20, 0}},
                    {"PointerDown (0, 0)", "BeginDrag (0, 0) -> (0, 0)", "Drag (20, 0) by (20, 0)", "EndDrag (20, 0)"}},
        PointerCase{"CancellingAPressWithoutDragEmitsNothingMore",
                    {{Step::Press, 5, 5}, {Step::Cancel}, {Step::Release, 5, 5}},
                    {"PointerDown (5, 5)"}},
        PointerCase{"AReleaseOutsideTheWindowStillEndsTheDrag",
                    {{Step::Press, 10, 10}, {Step::Move, 60, 10}, {Step::Release, -40, 10}},
                    {"PointerDown (10, 10)", "BeginDrag (10, 10) -> (10, 10)", "Drag (60, 10) by (50, 0)",
                     "Drag (-40, 10) by (-100, 0)", "EndDrag (-40, 10)", "Tap (-40, 10) dragging"}}),
    [](const testing::TestParamInfo<PointerCase>& info) { return info.param.name; });

// The position follows moves even without a press and stays at the last point after the release,
// while both flags fall back. The move from 10 to 40 is well past the threshold, so it counts as
// dragging at once.
TEST(PointerInput, TracksThePrimaryPointersPositionAndPressedState) {
  PointerInput input;
  input.Move({3, 4});
  EXPECT_EQ(input.Position(), glm::vec2(3, 4));
  EXPECT_FALSE(input.IsPressed());
  input.Press({10, 10});
  input.Move({40, 10});
  EXPECT_TRUE(input.IsPressed());
  EXPECT_TRUE(input.IsDragging());
  input.Release({40, 10});
  EXPECT_FALSE(input.IsPressed());
  EXPECT_FALSE(input.IsDragging());
  EXPECT_EQ(input.Position(), glm::vec2(40, 10));
}

TEST(PointerInput, EveryEventOfAPressCarriesItsStartPosition) {
  PointerInput input;
  input.Press({7, 9});
  input.Move({7, 50});
  input.Release({7, 60});
  std::vector<PointerEvent> events;
  input.TakeEvents(events);
  // The press gives one event, the move a begin and a drag, and the release 10 further on another
  // drag, the end and the tap: six in all.
  ASSERT_EQ(events.size(), 6u);
  for (const PointerEvent& event : events) EXPECT_EQ(event.startPosition, glm::vec2(7, 9));
  // Events are handed over once; a second call finds none and also empties the vector passed in.
  input.TakeEvents(events);
  EXPECT_TRUE(events.empty());
}

// A move of 15 would be a drag at the threshold of 8 used in the table, but it stays below 16.
TEST(PointerInput, ALargerThresholdKeepsALongerMoveATap) {
  EXPECT_EQ(Play({{Step::Press, 0, 0}, {Step::Move, 15, 0}, {Step::Release, 15, 0}}, 16.0f),
            (std::vector<std::string>{"PointerDown (0, 0)", "Tap (15, 0)"}));
}

}  // namespace
}  // namespace Orvane::Engine::Input
