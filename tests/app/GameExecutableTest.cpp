/*
 * Runs the built game as a separate process through RunGame and checks only what its caller sees,
 * the exit code and the printed text, for a short headless run, bad command lines and the help.
 */
#include <gtest/gtest.h>

#include "support/RunGame.h"

namespace Orvane::Testing {
namespace {

TEST(GameExecutable, RunsHeadlessForAFixedNumberOfFramesAndExitsCleanly) {
  const GameRun run = RunGame({"--headless", "--frames", "120"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(GameExecutable, StopsWithExitCodeTwoAndNamesTheOptionOnABadCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  for (const Case& c : {Case{{"--frames", "abc"}, "orvane: --frames: expected a whole number above 0, got 'abc'\n"},
                        Case{{"--fast"}, "orvane: --fast: unknown option, expected one of those listed by --help\n"}}) {
    const GameRun run = RunGame(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    // The whole output is compared, so the one line must be all that is printed, final newline
    // included.
    EXPECT_EQ(run.output, c.line);
  }
}

TEST(GameExecutable, PrintsItsOptionsOnHelp) {
  const GameRun run = RunGame({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--level", "--headless", "--frames", "--seconds", "--script", "--dump", "--screenshot"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace Orvane::Testing
