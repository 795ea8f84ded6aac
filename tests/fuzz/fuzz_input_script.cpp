// The `--script` reader over any bytes: it either gives steps that make sense or one line that
// names the script and the line at fault.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "app/InputScript.h"

namespace {

constexpr std::string_view NAME = "fuzz.txt";

bool PositionIsSound(const Orvane::App::ScriptPosition& position) {
  // A path with a blank, a line end or a # in it is unsound.
  if (position.IsPath()) return position.path.find_first_of(" \t\n#") == std::string::npos;
  return std::isfinite(position.point.x) && std::isfinite(position.point.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = Orvane::App::ParseInputScript(text, NAME);
  if (parsed.error) {
    // A script fails as a whole: with an error there are no steps, so half a script cannot be
    // played.
    FUZZ_CHECK(parsed.steps.empty());
    FUZZ_CHECK(parsed.error->starts_with(std::string(NAME) + ":"));
    FUZZ_CHECK(parsed.error->find('\n') == std::string::npos);
    return 0;
  }
  int lastLine = 0;
  for (const auto& step : parsed.steps) {
    FUZZ_CHECK(step.line > lastLine);
    lastLine = step.line;
    FUZZ_CHECK(std::isfinite(step.seconds) && step.seconds >= 0.0f);
    FUZZ_CHECK(!Orvane::App::ScriptStepName(step.kind).empty() && Orvane::App::ScriptStepName(step.kind) != "?");
    using Kind = Orvane::App::ScriptStepKind;
    switch (step.kind) {
      case Kind::Drag:
        // The check above lets zero seconds through, but a drag must take time. After its end
        // point is checked, it falls through to have its start checked like a tap's position.
        FUZZ_CHECK(step.seconds > 0.0f);
        FUZZ_CHECK(PositionIsSound(step.to));
        [[fallthrough]];
      case Kind::Tap:
      case Kind::Press:
      case Kind::Move:
      case Kind::Release: FUZZ_CHECK(PositionIsSound(step.at)); break;
      case Kind::Screenshot:
      case Kind::Dump: FUZZ_CHECK(!step.file.empty()); break;
      // A wait has only its seconds, already checked above.
      case Kind::Wait: break;
    }
  }
  return 0;
}
