// The command line parser over any arguments: the input's bytes split at NUL or newline, each
// piece one argument. The result is always one of run, help or error, and a run's options hold
// only values the game can use.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> arguments;
  for (std::size_t start = 0; start <= bytes.size();) {
    std::size_t end = bytes.find_first_of(std::string_view("\0\n", 2), start);
    if (end == std::string_view::npos) end = bytes.size();
    arguments.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  if (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\0')) arguments.pop_back();

  using namespace Orvane::App;
  const ParseResult result = ParseCommandLine(arguments);
  switch (result.outcome) {
    case ParseOutcome::Help: FUZZ_CHECK(result.exitCode == 0); break;
    case ParseOutcome::Error:
      FUZZ_CHECK(result.exitCode == USAGE_ERROR_EXIT_CODE);
      FUZZ_CHECK(result.error.starts_with("orvane: "));
      FUZZ_CHECK(result.error.find('\n') == std::string::npos);
      break;
    case ParseOutcome::Run: {
      const Options& options = result.options;
      FUZZ_CHECK(result.exitCode == 0 && result.error.empty());
      FUZZ_CHECK(!options.level.empty());
      FUZZ_CHECK(!(options.seconds && options.frames));
      if (options.seconds) FUZZ_CHECK(std::isfinite(*options.seconds) && *options.seconds > 0.0f);
      if (options.frames) FUZZ_CHECK(*options.frames > 0);
      FUZZ_CHECK(options.timeScale > 0.0f && options.timeScale <= MAX_TIME_SCALE);
      FUZZ_CHECK(options.size.width >= MIN_SCREEN_SIDE && options.size.width <= MAX_SCREEN_SIDE);
      FUZZ_CHECK(options.size.height >= MIN_SCREEN_SIDE && options.size.height <= MAX_SCREEN_SIDE);
      for (const auto* text : {&options.script, &options.dump, &options.screenshot, &options.dataDir})
        if (*text) FUZZ_CHECK(!(*text)->empty());
      break;
    }
  }
  return 0;
}
