/*
 * Turns the program's arguments into Options by way of one table, whose entries hold an option's
 * name, help text and the function that checks and stores its value. The parser walks the
 * arguments once, looks each option up in the table and calls that function, which answers with
 * what it expected when the value does not fit. Rules between options are checked after the walk,
 * so the order of the arguments does not matter to them. The help text is printed from the same
 * table, so a new entry shows up in both.
 */
#include "app/CommandLine.h"
#include "engine/platform/StdCompat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <algorithm>
#include <functional>

#include "app/QuotedText.h"
#include "app/balance/BalanceStrategy.h"

namespace Orvane::App {
namespace {

// Returns the description of what was expected when `value` does not fit, nothing when it was applied.
using ApplyValue = std::function<std::optional<std::string>(Options&, std::string_view value)>;

// One row of the table. An empty `valueHint` decides that the parser takes no value for the
// option, and an empty `apply` on such a flag means a request for help.
struct OptionEntry {
  std::string_view name;
  std::string_view valueHint;  // empty for a flag that takes no value
  std::string_view description;
  ApplyValue apply;
};

// The whole text has to be a number: "5x" stops before the end and is refused, and so are infinity
// and NaN, which range checks further on would not all catch.
std::optional<float> ParseFloat(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [stop, error] = Compat::FromChars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Refuses trailing characters, and numbers too large for an int, which from_chars reports as an
// error.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. Both sides must also lie within the screen limits.
std::optional<ScreenSize> ParseSize(std::string_view text) {
  std::size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return std::nullopt;
  auto width = ParseInt(text.substr(0, cross));
  auto height = ParseInt(text.substr(cross + 1));
  auto fits = [](std::optional<int> side) { return side && *side >= MIN_SCREEN_SIDE && *side <= MAX_SCREEN_SIDE; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return ScreenSize{*width, *height};
}

// Builds the function for an option that stores its text as given. `what` is the phrase for the
// error message, returned when the value is empty, so an option left without a value is refused
// here as well.
ApplyValue Text(std::optional<std::string> Options::*field, std::string what) {
  return [field, what](Options& options, std::string_view value) -> std::optional<std::string> {
    if (value.empty()) return what;
    options.*field = std::string(value);
    return std::nullopt;
  };
}

// Builds the function for a switch; it can only turn the field on and never refuses, which is why
// the parser ignores its result.
ApplyValue Flag(bool Options::*field) {
  return [field](Options& options, std::string_view) -> std::optional<std::string> {
    options.*field = true;
    return std::nullopt;
  };
}

// Built on the first call and kept from then on, so the entries found by FindOption stay valid.
// The order of the rows is the order in the help text.
const std::vector<OptionEntry>& OptionTable() {
  static const std::vector<OptionEntry> table = {
      {"--level", "DIR", "run the level in folder DIR (default: the levels/default the game ships with)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         if (value.empty()) return "a level folder";
         options.level = std::string(value);
         return std::nullopt;
       }},
      {"--headless", "", "run without a window, at a fixed time step of 1/60 s", Flag(&Options::headless)},
      {"--seconds", "S", "stop after S seconds of game time",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto seconds = ParseFloat(value);
         if (!seconds || *seconds <= 0.0f) return "a number of seconds above 0";
         options.seconds = *seconds;
         return std::nullopt;
       }},
      {"--frames", "N", "stop after N frames",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto frames = ParseInt(value);
         if (!frames || *frames <= 0) return "a whole number above 0";
         options.frames = *frames;
         return std::nullopt;
       }},
      {"--time-scale", "K", "run game time K times as fast as real time (default 1)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto scale = ParseFloat(value);
         if (!scale || *scale <= 0.0f || *scale > MAX_TIME_SCALE) {
           return fmt::format("a number above 0 and at most {}", MAX_TIME_SCALE);
         }
         options.timeScale = *scale;
         return std::nullopt;
       }},
      {"--script", "FILE", "play the taps and drags of script FILE", Text(&Options::script, "a script file")},
      {"--dump", "FILE", "write the game's state as JSON to FILE at the end",
       Text(&Options::dump, "a file name for the dump")},
      {"--screenshot", "FILE", "write the last frame as a PNG to FILE",
       Text(&Options::screenshot, "a file name for the PNG")},
      {"--data-dir", "DIR", "keep the settings store in DIR instead of the user's data folder",
       Text(&Options::dataDir, "a folder")},
      {"--new-game", "", "start a new game: the saved game is set aside, the consent answer stays",
       Flag(&Options::newGame)},
      {"--away", "S", "play as if the saved game were S seconds older (the time away is played through)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto seconds = ParseFloat(value);
         // Zero is allowed here, unlike for the lengths of a run.
         if (!seconds || *seconds < 0.0f || *seconds > MAX_AWAY_OPTION_SECONDS)
           return fmt::format("a number of seconds from 0 to {}", MAX_AWAY_OPTION_SECONDS);
         options.away = static_cast<double>(*seconds);
         return std::nullopt;
       }},
      {"--size", "WxH", "screen size in pixels (default 540x960)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto size = ParseSize(value);
         if (!size) {
           return fmt::format("WIDTHxHEIGHT with each side from {} to {}, e.g. 540x960", MIN_SCREEN_SIDE,
                              MAX_SCREEN_SIDE);
         }
         options.size = *size;
         return std::nullopt;
       }},
      {"--editor", "", "run inside the editor: inspector and editor-only debug drawing", Flag(&Options::editor)},
      {"--mute", "", "start with the sound muted (the sound switch on the game screen unmutes)", Flag(&Options::mute)},
      {"--minutes", "M", "balance: play M minutes of game time (default 40)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto minutes = ParseFloat(value);
         if (!minutes || *minutes <= 0.0f || *minutes > 1440.0f) return "a number of minutes above 0 and at most 1440";
         options.minutes = *minutes;
         return std::nullopt;
       }},
      {"--strategy", "NAME", "balance: the player to run, or several as NAME,NAME (default greedy; see below)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         std::vector<std::string> names;
         std::size_t start = 0;
         // Going on while `start` equals the size makes the empty part after a trailing comma
         // count as a name: "greedy," is looked up as "greedy" and then as "". Without a trailing
         // comma, the last part moves `start` one past the size and the loop ends.
         while (start <= value.size()) {
           const std::size_t comma = std::min(value.find(',', start), value.size());
           const std::string_view name = value.substr(start, comma - start);
           if (!Balance::FindStrategy(name)) return "one or more of " + Balance::StrategyNames() + ", joined by commas";
           // A repeated name is dropped and the first mention keeps its place, so a player is not
           // run twice.
           if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
           start = comma + 1;
         }
         // Stored only once every name has been found; a bad name leaves the options untouched.
         options.strategies = std::move(names);
         return std::nullopt;
       }},
      {"--days", "D", "balance: play D game days with the returning player (default 7)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         auto days = ParseFloat(value);
         if (!days || *days <= 0.0f || *days > 60.0f) return "a number of days above 0 and at most 60";
         options.days = *days;
         return std::nullopt;
       }},
      {"--keep", "DIR", "balance: keep the end of the run as a saved game in DIR (open it with --data-dir DIR)",
       Text(&Options::keep, "a folder")},
      {"--check", "", "balance: measure the level's pacing targets; exit 1 when one is missed", Flag(&Options::check)},
      {"--out", "DIR",
       "balance: write the report (balance.md, balance.csv, purchases.csv, balance.png) into DIR (default out/balance)",
       [](Options& options, std::string_view value) -> std::optional<std::string> {
         if (value.empty()) return "an output folder";
         options.out = std::string(value);
         return std::nullopt;
       }},
      {"--help", "", "show this text and exit", nullptr},
  };
  return table;
}

// Only the full name matches; abbreviations are not accepted.
const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& entry : OptionTable()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Keeps a missing value apart from an empty one: `--out` at the end of the line got nothing,
// `--out=` got an empty text.
std::string Got(std::optional<std::string_view> value) {
  return value ? "got " + QuotedText(*value) : std::string("got nothing");
}

// A lone "-" and negative numbers such as "-5" count as values; "-x" counts as an option, as does
// "-inf", since ParseFloat refuses it.
bool LooksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument[0] == '-' && !ParseFloat(argument);
}

}  // namespace

// One pass over the arguments, then the checks between options. Errors do not stop the pass,
// because a later --help must still be able to win over them.
ParseResult ParseCommandLine(std::span<const std::string_view> arguments) {
  ParseResult result;
  Options& options = result.options;
  bool help = false;
  bool levelGiven = false;
  bool validateWithoutFolder = false;
  // The first balance-only option given, which a run or validate would silently ignore.
  std::optional<std::string_view> balanceOnly;
  std::optional<std::string> error;
  std::vector<std::string_view> seen;  // the options given so far
  auto fail = [&error](std::string line) {
    // Only the first error is kept, as the result carries a single line.
    if (!error) error = "orvane: " + std::move(line);
  };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // A following argument is this option's value unless it is itself an option; a negative
    // number is a value (and then reported as out of range).
    auto takeNext = [&]() -> std::optional<std::string_view> {
      // Moves the loop's own index on, so the argument taken as a value is not read again as one
      // of its own.
      if (i + 1 < arguments.size() && !LooksLikeOption(arguments[i + 1])) return arguments[++i];
      return std::nullopt;
    };

    if (argument == "-h") {
      help = true;
      continue;
    }
    if (argument.starts_with("--")) {
      std::size_t equals = argument.find('=');
      std::string_view name = argument.substr(0, equals);
      std::optional<std::string_view> inlineValue;
      // Only the first '=' splits, so a value may contain more of them: `--out=a=b` gives "a=b".
      if (equals != std::string_view::npos) inlineValue = argument.substr(equals + 1);

      const OptionEntry* entry = FindOption(name);
      if (entry == nullptr) {
        fail(fmt::format("{}: unknown option, expected one of those listed by --help", EscapedText(name)));
        continue;
      }
      // A second value would silently win over the first: which one was meant is not known.
      if (std::find(seen.begin(), seen.end(), entry->name) != seen.end()) {
        fail(fmt::format("{}: given twice, expected each option at most once", name));
        // The repeated option's value is skipped with it, so that it is not read as a command or a
        // stray argument.
        if (!entry->valueHint.empty() && !inlineValue) takeNext();
        continue;
      }
      seen.push_back(entry->name);
      if (entry->valueHint.empty()) {
        if (inlineValue) {
          fail(fmt::format("{}: expected no value, {}", name, Got(inlineValue)));
        } else if (entry->apply) {
          // Flags are handled apart from options with a value, so the one flag that belongs to
          // balance is noted here.
          if (name == "--check" && !balanceOnly) balanceOnly = name;
          entry->apply(options, {});
        } else {
          help = true;
        }
        continue;
      }
      // An inline value wins even when it is empty: `--out= DIR` does not take DIR as the folder.
      std::optional<std::string_view> value = inlineValue ? inlineValue : takeNext();
      // Noted even when the value turns out not to fit, since the check for validate asks only
      // whether the option was used.
      if (name == "--level") levelGiven = true;
      if ((name == "--minutes" || name == "--out" || name == "--strategy" || name == "--days" || name == "--keep") &&
          !balanceOnly)
        balanceOnly = name;
      // A missing value is passed on as an empty text for the entry to refuse, while the message
      // is made from `value` itself and so can still say that nothing was given.
      std::optional<std::string> expected = entry->apply(options, value.value_or(std::string_view()));
      if (expected) fail(fmt::format("{}: expected {}, {}", name, *expected, Got(value)));
      continue;
    }
    if (LooksLikeOption(argument)) {
      fail(fmt::format("{}: unknown option, expected one of those listed by --help", EscapedText(argument)));
      continue;
    }
    // A command is accepted only while none has been chosen; a second one, as in `balance validate
    // DIR`, falls through to the unexpected argument below.
    if (argument == "validate" && options.command == Command::Run) {
      options.command = Command::Validate;
      std::optional<std::string_view> folder = takeNext();
      if (!folder) {
        // `validate --level DIR` is reported below, as the folder given the wrong way.
        validateWithoutFolder = true;
      } else if (folder->empty()) {
        fail(fmt::format("validate: expected a level folder, {}", Got(folder)));
      } else {
        options.level = std::string(*folder);
      }
      continue;
    }
    if (argument == "balance" && options.command == Command::Run) {
      options.command = Command::Balance;
      continue;
    }
    fail(fmt::format("{}: unexpected argument, expected an option or 'validate DIR'", QuotedText(argument)));
  }

  // These checks wait until every argument has been read, so `--minutes 5 balance` is as good as
  // `balance --minutes 5`. As the first error is kept, they show only when the arguments
  // themselves raised none.
  if (options.seconds && options.frames) fail("--frames: expected either --seconds or --frames, not both");
  if (options.command == Command::Validate && levelGiven) {
    fail("validate: expected the level folder as its argument, not with --level");
  } else if (validateWithoutFolder) {
    fail("validate: expected a level folder, got nothing");
  }
  if (balanceOnly && options.command != Command::Balance)
    fail(fmt::format("{}: expected only with 'balance', which plays the level for a table of gold", *balanceOnly));
  if (options.check && (!options.strategies.empty() || options.keep))
    fail(fmt::format("--check: expected without {}: the check plays what the level's targets need",
                     options.keep ? "--keep" : "--strategy"));
  // Repeated names were dropped while parsing, so `--strategy greedy,greedy --keep DIR` counts as
  // one and passes.
  if (options.keep && options.strategies.size() > 1)
    fail(fmt::format("--keep: expected one strategy to keep the end of, got {}", options.strategies.size()));

  // Help is tested first, and then the error is left out of the result altogether.
  if (help) {
    result.outcome = ParseOutcome::Help;
    result.exitCode = 0;
  } else if (error) {
    result.outcome = ParseOutcome::Error;
    result.exitCode = USAGE_ERROR_EXIT_CODE;
    result.error = std::move(*error);
  }
  return result;
}

// Starts at 1 to leave out the program's name; with an `argc` of 0 the list is simply empty. The
// views point into `argv`, but the options store copies of the texts.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseCommandLine(arguments);
}

std::string UsageText() {
  std::string text =
      "Usage: orvane [options]\n"
      "       orvane validate DIR   check the level in folder DIR: its checks and a start, nothing played\n"
      "       orvane balance        play the level headless with scripted players; gold over time\n"
      "\n"
      "Options:\n";
  for (const OptionEntry& entry : OptionTable()) {
    std::string left(entry.name);
    if (!entry.valueHint.empty()) left += " " + std::string(entry.valueHint);
    // The width of 20 is a minimum: a shorter left column is padded so that the descriptions line
    // up, a longer one would be printed whole and push its description to the right.
    text += fmt::format("  {:<20} {}\n", left, entry.description);
  }
  text += "\nBalance strategies (--strategy):\n";
  for (const Balance::Strategy& strategy : Balance::Strategies())
    text += fmt::format("  {:<20} {}\n", strategy.name, strategy.summary);
  text += "\nEvery option also takes its value as --option=value.\n";
  return text;
}

}  // namespace Orvane::App
