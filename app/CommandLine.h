#pragma once
// What the executable was asked to do, read from its arguments. Parsing never prints and never
// exits: the result says what to run, or carries the exit code and the one line to show, so the
// caller decides where output goes and the parser can be driven by any bytes.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataFolders.h"

namespace Orvane::App {

struct ScreenSize {
  int width = 540;
  int height = 960;
  bool operator==(const ScreenSize&) const = default;
};

enum class Command {
  Run,       // play the level, in a window or headless
  Validate,  // check the level's data and exit
  Balance,   // play the level headless with scripted players and report its gold over time
};

struct Options {
  Command command = Command::Run;
  // The level to run, or the level to check for `validate DIR`.
  std::string level = Engine::Platform::ShippedLevel("default");
  bool headless = false;
  // How long to run; neither means until the window closes (or, headless, until the script ends).
  std::optional<float> seconds;
  std::optional<int> frames;
  float timeScale = 1.0f;
  std::optional<std::string> script;
  std::optional<std::string> dump;
  std::optional<std::string> screenshot;
  // Where the settings store lives; unset means the user's data folder.
  std::optional<std::string> dataDir;
  ScreenSize size;
  bool editor = false;
  // Set the saved game aside and start anew; pretend the save is this many seconds older.
  bool newGame = false;
  std::optional<double> away;
  // Start with every sound muted, whatever the player's switch says.
  bool mute = false;
  // For `balance`: the players to run (empty: the greedy one), game minutes for those who play
  // by the minute and game days for the returning one, the folder the report goes to, where to
  // keep the end of the run as a saved game, and whether to check the level's pacing targets.
  std::vector<std::string> strategies;
  float minutes = 40.0f;
  float days = 7.0f;
  std::string out = "out/balance";
  std::optional<std::string> keep;
  bool check = false;

  bool operator==(const Options&) const = default;
};

enum class ParseOutcome {
  Run,   // go on with `options`
  Help,  // print UsageText() to stdout and exit 0
  Error  // print `error` to stderr and exit with `exitCode`
};

struct ParseResult {
  ParseOutcome outcome = ParseOutcome::Run;
  Options options;
  int exitCode = 0;
  std::string error;  // one line, e.g. "orvane: --frames: expected a whole number above 0, got 'abc'"
};

inline constexpr int USAGE_ERROR_EXIT_CODE = 2;
inline constexpr float MAX_TIME_SCALE = 1000.0f;
// A year: far beyond any level's cap on the time away.
inline constexpr float MAX_AWAY_OPTION_SECONDS = 31536000.0f;
inline constexpr int MIN_SCREEN_SIDE = 100;
inline constexpr int MAX_SCREEN_SIDE = 8192;

// `arguments` are the program's arguments without the program name (argv + 1). Options take
// their value as `--opt value` or `--opt=value`; a later repeat of an option wins. `--help`
// anywhere wins over everything else, including errors.
ParseResult ParseCommandLine(std::span<const std::string_view> arguments);

// Convenience for main(): the same over argc/argv, skipping argv[0].
ParseResult ParseCommandLine(int argc, const char* const* argv);

// Every option with a one-line description, ready for stdout.
std::string UsageText();

}  // namespace Orvane::App
