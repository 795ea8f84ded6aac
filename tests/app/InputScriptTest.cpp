/*
 * Pins down how ParseInputScript turns script text into steps or into one error text. Good scripts
 * are compared with ScriptStep values built by hand, bad ones with the exact error string. The
 * cases for bad lines also demand an empty step list, so steps read before the error must not come
 * back with it. A last test feeds in damaged scripts and checks only rules that hold whatever the
 * outcome.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"

namespace Orvane::App {
namespace {

// The path stays empty for a position given by coordinates.
ScriptPosition At(float x, float y) { return {{x, y}, {}}; }
ScriptPosition At(std::string path) { return {{0.0f, 0.0f}, std::move(path)}; }

// Sets only what every kind of step has. The other fields keep their ScriptStep defaults until the
// caller fills in those its kind uses through expected.back().
ScriptStep Step(ScriptStepKind kind, int line) {
  ScriptStep step;
  step.kind = kind;
  step.line = line;
  return step;
}

TEST(InputScript, ReadsEveryStepWithCommentsBlankLinesAndBothKindsOfPosition) {
  constexpr std::string_view SCRIPT =
      "# buy the first mine\n"
      "\n"
      "wait 1.5\n"
      "tap 270 480   # the middle of the screen\n"
      "tap @Level/Cells/Cell_0_6\n"
      "\tdrag @Workers/Worker_1 @Level/Cells/Cell_0_-1 0.5\r\n"
      "drag 10 20 -30 40.5\n"
      "drag @A 1 2\n"
      "press 1 2\n"
      "move @Level/Spot\n"
      "release 3e2 4\n"
      "screenshot out/after.png\n"
      "dump state.json#comment\n"
      "wait 0";
  InputScriptParseResult result = ParseInputScript(SCRIPT, "script.txt");
  ASSERT_FALSE(result.error) << *result.error;

  std::vector<ScriptStep> expected;
  expected.push_back(Step(ScriptStepKind::Wait, 3));
  expected.back().seconds = 1.5f;
  expected.push_back(Step(ScriptStepKind::Tap, 4));
  expected.back().at = At(270, 480);
  expected.push_back(Step(ScriptStepKind::Tap, 5));
  expected.back().at = At("Level/Cells/Cell_0_6");
  // The tab before this step and the carriage return after it must leave no trace in the word or
  // the time.
  expected.push_back(Step(ScriptStepKind::Drag, 6));
  expected.back().at = At("Workers/Worker_1");
  expected.back().to = At("Level/Cells/Cell_0_-1");
  expected.back().seconds = 0.5f;
  expected.push_back(Step(ScriptStepKind::Drag, 7));
  expected.back().at = At(10, 20);
  expected.back().to = At(-30, 40.5f);
  // The script gives no time here, so the parser has to supply 0.3 seconds.
  expected.back().seconds = 0.3f;
  expected.push_back(Step(ScriptStepKind::Drag, 8));
  // A path takes one word and coordinates take two, so "@A 1 2" is two complete positions with no
  // time left over.
  expected.back().at = At("A");
  expected.back().to = At(1, 2);
  expected.back().seconds = 0.3f;
  expected.push_back(Step(ScriptStepKind::Press, 9));
  expected.back().at = At(1, 2);
  expected.push_back(Step(ScriptStepKind::Move, 10));
  expected.back().at = At("Level/Spot");
  expected.push_back(Step(ScriptStepKind::Release, 11));
  expected.back().at = At(300, 4);
  expected.push_back(Step(ScriptStepKind::Screenshot, 12));
  expected.back().file = "out/after.png";
  expected.push_back(Step(ScriptStepKind::Dump, 13));
  // A # ends the file name even without a space before it.
  expected.back().file = "state.json";
  // This covers two edges: zero seconds is a valid wait, and the last line needs no newline.
  expected.push_back(Step(ScriptStepKind::Wait, 14));

  // Must stop the test on a mismatch, because the loop indexes result.steps by the size of
  // expected.
  ASSERT_EQ(result.steps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(result.steps[i] == expected[i]) << "step " << i << " on line " << result.steps[i].line;
  }
}

TEST(InputScript, AnEmptyOrCommentOnlyScriptHasNoSteps) {
  for (std::string_view text : {"", "\n\n", "# nothing\n   # still nothing", " \t\r\n"}) {
    InputScriptParseResult result = ParseInputScript(text, "s");
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(result.steps.empty());
  }
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstStepIsNoPartOfIt) {
  // The letter after \xBF must not be a hex digit, or the compiler would read it as part of the
  // escape.
  InputScriptParseResult result = ParseInputScript("\xEF\xBB\xBFwait 1\ntap 3 4\n", "s");
  ASSERT_FALSE(result.error) << *result.error;
  ASSERT_EQ(result.steps.size(), 2u);
  EXPECT_EQ(result.steps[0].kind, ScriptStepKind::Wait);
  EXPECT_EQ(result.steps[0].seconds, 1.0f);
  // Anywhere else the same bytes are no step.
  EXPECT_TRUE(ParseInputScript("wait 1\n\xEF\xBB\xBFtap 3 4\n", "s").error);
}

// Views are enough here because they point at string literals, which live as long as the program.
struct BadScript {
  std::string_view text;
  std::string_view error;
};

TEST(InputScript, ABadLineGivesItsLineNumberAndWhatWasExpected) {
  // The first case has its bad line after blank and comment lines, which must count to reach 7. In
  // "drag @A 3" the 3 starts the second position and is not taken as a time, so the missing Y is
  // reported. The last case expects the control byte spelled out as the four characters \x01.
  const std::vector<BadScript> cases = {
      {"tap 1 2\n\n# c\nwait 1\n\n\ndrag abc 1 2 3",
       "script.txt:7: drag: expected a position (X Y or @PATH), got 'abc'"},
      {"jump 1 2",
       "script.txt:1: unknown step 'jump', expected one of wait, tap, drag, press, move, release, "
       "screenshot, dump"},
      {"Tap 1 2",
       "script.txt:1: unknown step 'Tap', expected one of wait, tap, drag, press, move, release, "
       "screenshot, dump"},
      {"wait", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got nothing"},
      {"wait soon", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got 'soon'"},
      {"wait -1", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got '-1'"},
      {"wait inf", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got 'inf'"},
      {"wait 1s", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got '1s'"},
      {"wait 1 2", "script.txt:1: wait: expected the end of the line, got '2'"},
      {"wait 86401", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got '86401'"},
      {"wait 1e30", "script.txt:1: wait: expected a number of seconds from 0 to 86400, got '1e30'"},
      {"tap", "script.txt:1: tap: expected a position (X Y or @PATH), got nothing"},
      {"tap 5", "script.txt:1: tap: expected the Y of a position (X Y), got nothing"},
      {"tap 5 @A", "script.txt:1: tap: expected the Y of a position (X Y), got '@A'"},
      {"tap @", "script.txt:1: tap: expected a position (X Y or @PATH), got '@'"},
      {"tap nan 1", "script.txt:1: tap: expected a position (X Y or @PATH), got 'nan'"},
      {"tap @A 1", "script.txt:1: tap: expected the end of the line, got '1'"},
      {"press 1 2 3", "script.txt:1: press: expected the end of the line, got '3'"},
      {"move", "script.txt:1: move: expected a position (X Y or @PATH), got nothing"},
      {"release x", "script.txt:1: release: expected a position (X Y or @PATH), got 'x'"},
      {"drag 1 2", "script.txt:1: drag: expected a position (X Y or @PATH), got nothing"},
      {"drag @A 3", "script.txt:1: drag: expected the Y of a position (X Y), got nothing"},
      {"drag @A @B 0", "script.txt:1: drag: expected a drag time in seconds above 0 and at most 60, got '0'"},
      {"drag @A @B slow", "script.txt:1: drag: expected a drag time in seconds above 0 and at most 60, got 'slow'"},
      {"drag @A @B 61", "script.txt:1: drag: expected a drag time in seconds above 0 and at most 60, got '61'"},
      {"drag 1 2 3 4 0.5 6", "script.txt:1: drag: expected the end of the line, got '6'"},
      {"screenshot", "script.txt:1: screenshot: expected a file name, got nothing"},
      {"dump # later", "script.txt:1: dump: expected a file name, got nothing"},
      {"dump a.json b.json", "script.txt:1: dump: expected the end of the line, got 'b.json'"},
      {"tap 1 2\ntap \x01 2", "script.txt:2: tap: expected a position (X Y or @PATH), got '\\x01'"},
  };
  for (const BadScript& bad : cases) {
    SCOPED_TRACE(bad.text);
    InputScriptParseResult result = ParseInputScript(bad.text, "script.txt");
    // Stops before the dereference below when there is no error; the remaining cases are then not
    // run either.
    ASSERT_TRUE(result.error);
    EXPECT_EQ(*result.error, bad.error);
    EXPECT_TRUE(result.steps.empty());
  }
}

TEST(InputScript, StopsAtTheFirstBadLine) {
  // The third line is bad too, but only the second may be reported.
  InputScriptParseResult result = ParseInputScript("tap 1 2\nwait x\ntap y", "a/b.txt");
  ASSERT_TRUE(result.error);
  EXPECT_EQ(*result.error, "a/b.txt:2: wait: expected a number of seconds from 0 to 86400, got 'x'");
}

TEST(InputScript, ScrambledBytesGiveEitherStepsOrOneErrorNamingTheScript) {
  const std::string script =
      "wait 1.5\ntap 270 480 # c\ndrag @Workers/Worker_1 @Level/Cells/Cell_0_-1 0.5\ndump d.json\n";
  // A fixed start value gives the same damaged scripts on every run, so a failure can be repeated.
  std::uint32_t state = 99;
  for (int round = 0; round < 2000; ++round) {
    // Starts from the intact script each round, so at most three bytes ever differ.
    std::string scrambled = script;
    for (int flips = 0; flips < 3; ++flips) {
      state = state * 1664525u + 1013904223u;
      // The unsigned state wraps on overflow. Its upper bits pick the place and its top byte the
      // new value, which may be any byte, including a newline or #.
      scrambled[(state >> 8) % scrambled.size()] = static_cast<char>(state >> 24);
    }
    InputScriptParseResult result = ParseInputScript(scrambled, "s.txt");
    if (result.error) {
      EXPECT_TRUE(result.error->starts_with("s.txt:")) << *result.error;
      EXPECT_EQ(result.error->find('\n'), std::string::npos) << *result.error;
      EXPECT_TRUE(result.steps.empty());
    } else {
      // Removing a step without an error takes at least one changed byte, such as a # at its start
      // or a lost newline that joins it to a comment. Three changes cannot remove all four steps.
      EXPECT_FALSE(result.steps.empty());
    }
  }
}

}  // namespace
}  // namespace Orvane::App
