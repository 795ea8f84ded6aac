/*
 * Feeds argument lists to ParseCommandLine and checks the ParseResult that comes back: outcome,
 * exit code, error text and options. Two tables carry most of it, one pairing good lines with the
 * complete Options they must give, the other pairing bad lines with the exact error. Smaller tests
 * cover help, the usage text and the form that takes argc and argv. The tests share no state, and
 * they create none of the files and folders that the lines name.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace Orvane::App {
namespace {

// Takes the arguments without the program name. They are views, so the text behind them must
// outlive the call; the tables use literals, which live for the whole run.
ParseResult Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

// `expected` is the complete result, not just the options named on the line, so an argument that
// also changes some other field fails the row.
struct GoodLine {
  std::vector<std::string_view> arguments;
  Options expected;
};

// Starts from default Options and applies the row's change, so a row lists only what differs and a
// new field with a default needs no edit in the old rows.
Options With(auto change) {
  Options options;
  change(options);
  return options;
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
  const std::vector<GoodLine> cases = {
      {{}, Options{}},
      {{"--level", "levels/stress"}, With([](Options& o) { o.level = "levels/stress"; })},
      {{"--level=levels/a b"}, With([](Options& o) { o.level = "levels/a b"; })},
      {{"validate", "levels/x"}, With([](Options& o) {
         o.command = Command::Validate;
         // The folder given to validate lands in the same field that --level fills.
         o.level = "levels/x";
       })},
      {{"balance", "--level", "levels/tiny", "--minutes", "30", "--out=out/b"}, With([](Options& o) {
         o.command = Command::Balance;
         o.level = "levels/tiny";
         o.minutes = 30.0f;
         o.out = "out/b";
       })},
      {{"balance"}, With([](Options& o) { o.command = Command::Balance; })},
      {{"balance", "--strategy", "idle,greedy,idle", "--days=2.5"}, With([](Options& o) {
         o.command = Command::Balance;
         // The line says idle,greedy,idle: a name repeated within one list is accepted and kept
         // once, unlike a repeated option, which is an error.
         o.strategies = {"idle", "greedy"};
         o.days = 2.5f;
       })},
      {{"balance", "--strategy", "returning", "--keep", "out/k"}, With([](Options& o) {
         o.command = Command::Balance;
         o.strategies = {"returning"};
         o.keep = "out/k";
       })},
      {{"balance", "--check", "--level", "levels/tiny"}, With([](Options& o) {
         o.command = Command::Balance;
         o.check = true;
         o.level = "levels/tiny";
       })},
      {{"--headless", "--seconds", "2.5"}, With([](Options& o) {
         o.headless = true;
         o.seconds = 2.5f;
       })},
      {{"--frames=120", "--time-scale", "1000"}, With([](Options& o) {
         o.frames = 120;
         // 1000 is the highest time scale allowed and still passes; 1000.5 is refused in the table
         // of bad lines.
         o.timeScale = 1000.0f;
       })},
      {{"--time-scale=0.25"}, With([](Options& o) { o.timeScale = 0.25f; })},
      {{"--script", "s.txt", "--dump=out.json", "--screenshot", "last.png", "--data-dir", "/tmp/d"},
       With([](Options& o) {
         o.script = "s.txt";
         o.dump = "out.json";
         o.screenshot = "last.png";
         o.dataDir = "/tmp/d";
       })},
      {{"--size", "100x8192"}, With([](Options& o) {
         // One row for both limits of a side: 100 is the smallest and 8192 the largest accepted.
         // 99 and 8193 are among the bad lines.
         o.size = {100, 8192};
       })},
      {{"--size=1080X1920", "--editor"}, With([](Options& o) {
         o.size = {1080, 1920};
         o.editor = true;
       })},
  };
  for (const GoodLine& line : cases) {
    std::string shown;
    for (auto argument : line.arguments) shown += std::string(argument) + " ";
    SCOPED_TRACE(shown);
    ParseResult result = Parse(line.arguments);
    EXPECT_EQ(result.outcome, ParseOutcome::Run) << result.error;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.error, "");
    // Compares the Options as one value. A failure here names no field, so the trace with the
    // joined arguments is what tells which line went wrong.
    EXPECT_TRUE(result.options == line.expected);
  }
}

// `error` is the complete text and holds a single message, even for a line with more than one
// thing wrong.
struct BadLine {
  std::vector<std::string_view> arguments;
  std::string_view error;
};

TEST(CommandLine, RejectsABadLineWithExitCodeTwoAndOneLineNamingTheOptionAndWhatWasExpected) {
  // Some rows pin down a choice. `--frames -3` takes -3 as the value and refuses it, while in
  // `--frames --headless` the second option is not taken as a value, so the message says nothing
  // was given. `--frames x --fast` has two errors and reports the first. The line break in
  // `--le\nvel` is shown as \x0A, which keeps the message on one line. A number too large to hold,
  // 1e999, is refused like any other bad value.
  const std::vector<BadLine> cases = {
      {{"--frames", "abc"}, "orvane: --frames: expected a whole number above 0, got 'abc'"},
      // Which of two values was meant is not known: neither is taken.
      {{"--frames", "5", "--frames", "7"}, "orvane: --frames: given twice, expected each option at most once"},
      {{"balance", "--strategy", "returning", "--strategy=greedy"},
       "orvane: --strategy: given twice, expected each option at most once"},
      {{"--headless", "--mute", "--headless"}, "orvane: --headless: given twice, expected each option at most once"},
      {{"balance", "--minutes", "0"},
       "orvane: --minutes: expected a number of minutes above 0 and at most 1440, got '0'"},
      {{"balance", "--out="}, "orvane: --out: expected an output folder, got ''"},
      {{"balance", "--strategy", "lazy"},
       "orvane: --strategy: expected one or more of greedy, idle, guide, returning, joined by commas, got 'lazy'"},
      {{"balance", "--strategy", "greedy,"},
       "orvane: --strategy: expected one or more of greedy, idle, guide, returning, joined by commas, got 'greedy,'"},
      {{"balance", "--days", "0"}, "orvane: --days: expected a number of days above 0 and at most 60, got '0'"},
      {{"balance", "--keep"}, "orvane: --keep: expected a folder, got nothing"},
      {{"balance", "--keep", "k", "--strategy", "greedy,idle"},
       "orvane: --keep: expected one strategy to keep the end of, got 2"},
      {{"balance", "--check", "--strategy", "idle"},
       "orvane: --check: expected without --strategy: the check plays what the level's targets need"},
      {{"balance", "--check", "--keep", "k"},
       "orvane: --check: expected without --keep: the check plays what the level's targets need"},
      {{"--check"}, "orvane: --check: expected only with 'balance', which plays the level for a table of gold"},
      {{"--strategy", "idle"},
       "orvane: --strategy: expected only with 'balance', which plays the level for a table of gold"},
      {{"--frames=0"}, "orvane: --frames: expected a whole number above 0, got '0'"},
      {{"--frames", "-3"}, "orvane: --frames: expected a whole number above 0, got '-3'"},
      {{"--frames", "1.5"}, "orvane: --frames: expected a whole number above 0, got '1.5'"},
      {{"--frames", "99999999999"}, "orvane: --frames: expected a whole number above 0, got '99999999999'"},
      {{"--frames"}, "orvane: --frames: expected a whole number above 0, got nothing"},
      {{"--frames", "--headless"}, "orvane: --frames: expected a whole number above 0, got nothing"},
      {{"--seconds", "0"}, "orvane: --seconds: expected a number of seconds above 0, got '0'"},
      {{"--seconds=nan"}, "orvane: --seconds: expected a number of seconds above 0, got 'nan'"},
      {{"--seconds=1e999"}, "orvane: --seconds: expected a number of seconds above 0, got '1e999'"},
      {{"--seconds", " 2"}, "orvane: --seconds: expected a number of seconds above 0, got ' 2'"},
      {{"--time-scale", "1000.5"}, "orvane: --time-scale: expected a number above 0 and at most 1000, got '1000.5'"},
      {{"--time-scale=-1"}, "orvane: --time-scale: expected a number above 0 and at most 1000, got '-1'"},
      {{"--size", "99x960"},
       "orvane: --size: expected WIDTHxHEIGHT with each side from 100 to 8192, e.g. 540x960, got '99x960'"},
      {{"--size=540x8193"},
       "orvane: --size: expected WIDTHxHEIGHT with each side from 100 to 8192, e.g. 540x960, got '540x8193'"},
      {{"--size", "540"},
       "orvane: --size: expected WIDTHxHEIGHT with each side from 100 to 8192, e.g. 540x960, got '540'"},
      {{"--size", "540x960x2"},
       "orvane: --size: expected WIDTHxHEIGHT with each side from 100 to 8192, e.g. 540x960, got '540x960x2'"},
      {{"--level"}, "orvane: --level: expected a level folder, got nothing"},
      {{"--level="}, "orvane: --level: expected a level folder, got ''"},
      {{"--dump"}, "orvane: --dump: expected a file name for the dump, got nothing"},
      {{"--script="}, "orvane: --script: expected a script file, got ''"},
      {{"--screenshot"}, "orvane: --screenshot: expected a file name for the PNG, got nothing"},
      {{"--data-dir"}, "orvane: --data-dir: expected a folder, got nothing"},
      {{"--headless=yes"}, "orvane: --headless: expected no value, got 'yes'"},
      {{"--fast"}, "orvane: --fast: unknown option, expected one of those listed by --help"},
      {{"-x"}, "orvane: -x: unknown option, expected one of those listed by --help"},
      {{"--le\nvel"}, "orvane: --le\\x0Avel: unknown option, expected one of those listed by --help"},
      {{"levels/x"}, "orvane: 'levels/x': unexpected argument, expected an option or 'validate DIR'"},
      {{"validate"}, "orvane: validate: expected a level folder, got nothing"},
      {{"validate", "a", "b"}, "orvane: 'b': unexpected argument, expected an option or 'validate DIR'"},
      {{"validate", "a", "validate", "b"},
       "orvane: 'validate': unexpected argument, expected an option or 'validate DIR'"},
      {{"--level", "a", "validate", "b"},
       "orvane: validate: expected the level folder as its argument, not with --level"},
      {{"validate", "--level", "a"}, "orvane: validate: expected the level folder as its argument, not with --level"},
      {{"--minutes", "5"},
       "orvane: --minutes: expected only with 'balance', which plays the level for a table of gold"},
      {{"validate", "a", "--out", "o"},
       "orvane: --out: expected only with 'balance', which plays the level for a table of gold"},
      {{"--seconds", "1", "--frames", "2"}, "orvane: --frames: expected either --seconds or --frames, not both"},
      {{"--frames", "x", "--fast"}, "orvane: --frames: expected a whole number above 0, got 'x'"},
  };
  for (const BadLine& line : cases) {
    SCOPED_TRACE(line.error);
    ParseResult result = Parse(line.arguments);
    EXPECT_EQ(result.outcome, ParseOutcome::Error);
    // Bad arguments exit with 2, which keeps them apart from a refused level, which exits with 1.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.error, line.error);
  }
}

// Help wins after a bad value, as in the second line, and before an unknown option, as in the
// third. The parser therefore cannot settle on the first error until it has looked for help in the
// rest.
TEST(CommandLine, HelpAnywhereWinsEvenOverErrors) {
  // Only the first list names its type: the element type is deduced from it, and the other two are
  // converted to it.
  for (const auto& arguments :
       {std::vector<std::string_view>{"--help"}, {"--frames", "abc", "--help"}, {"-h", "--fast"}}) {
    ParseResult result = Parse(arguments);
    EXPECT_EQ(result.outcome, ParseOutcome::Help);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.error, "");
  }
}

TEST(CommandLine, UsageTextDescribesEveryOptionOnALineOfItsOwn) {
  std::string usage = UsageText();
  // The blank at the end of each text is part of the match: it keeps an option from matching the
  // start of a longer name, and what follows it must be the description.
  for (std::string_view option : {"--level DIR ", "--headless ", "--seconds S ", "--frames N ", "--time-scale K ",
                                  "--script FILE ", "--dump FILE ", "--screenshot FILE ", "--data-dir DIR ",
                                  "--size WxH ", "--editor ", "--help ", "orvane validate DIR "}) {
    std::size_t at = usage.find(option);
    ASSERT_NE(at, std::string::npos) << option;
    // For a last line without a line break this is npos. The length computed from it is then far
    // too large, and substr cuts it to the end of the text.
    std::size_t lineEnd = usage.find('\n', at);
    std::string_view rest = std::string_view(usage).substr(at + option.size(), lineEnd - at - option.size());
    EXPECT_NE(rest.find_first_not_of(' '), std::string_view::npos) << option << " has no description";
  }
}

TEST(CommandLine, ReadsArgcArgvSkippingTheProgramName) {
  // The first entry is the program name. Were it parsed, the line would fail as an unexpected
  // argument, as `levels/x` does in the table of bad lines.
  const char* argv[] = {"orvane", "--headless", "--frames", "3"};
  ParseResult result = ParseCommandLine(4, argv);
  ASSERT_EQ(result.outcome, ParseOutcome::Run) << result.error;
  EXPECT_TRUE(result.options.headless);
  EXPECT_EQ(result.options.frames, 3);
}

}  // namespace
}  // namespace Orvane::App
