#pragma once
// The step language of `--script`: plain text, one step a line, '#' starts a comment that runs
// to the end of the line, blank lines are ignored. Words are separated by spaces or tabs.
//
//   wait SECONDS                 let SECONDS of game time pass (0 or more)
//   tap POS                      press, and release in the next frame
//   drag POS POS [SECONDS]       press, move over SECONDS (default 0.3, above 0), release
//   press POS | move POS | release POS
//   screenshot FILE | dump FILE
//
// A position POS is either two numbers `X Y` (screen pixels from the top left) or one word
// `@PATH` naming a scene object, whose screen point is looked up when the step runs. Of siblings
// that share a name, `@PATH` names the first and `@PATH[last]` the last (the newest worker bought
// is `@UiRoot/Worker[last]`).
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::App {

struct ScriptPosition {
  glm::vec2 point{0.0f, 0.0f};  // used when `path` is empty
  std::string path;             // the scene path after '@', e.g. "Level/Cells/Cell_0_6"

  bool IsPath() const { return !path.empty(); }
  bool operator==(const ScriptPosition&) const = default;
};

enum class ScriptStepKind { Wait, Tap, Drag, Press, Move, Release, Screenshot, Dump };

struct ScriptStep {
  ScriptStepKind kind = ScriptStepKind::Wait;
  int line = 0;          // 1-based line in the script file
  float seconds = 0.0f;  // wait: its time; drag: how long the pointer moves
  ScriptPosition at;     // tap, press, move, release; a drag's start
  ScriptPosition to;     // a drag's end
  std::string file;      // screenshot, dump

  bool operator==(const ScriptStep&) const = default;
};

// The longest wait and drag a script may ask for: a day of game time, a minute of dragging.
inline constexpr float MAX_WAIT_SECONDS = 86400.0f;
inline constexpr float MAX_DRAG_SECONDS = 60.0f;
inline constexpr float DEFAULT_DRAG_SECONDS = 0.3f;

struct InputScriptParseResult {
  std::vector<ScriptStep> steps;  // empty when `error` is set
  // The first bad line, e.g. "script.txt:7: drag: expected a position (X Y or @PATH), got 'abc'".
  std::optional<std::string> error;
};

// `scriptName` is the name that error messages start with (usually the file's path as given).
// Takes any bytes; never throws on bad input.
InputScriptParseResult ParseInputScript(std::string_view text, std::string_view scriptName);

// The name of a step kind as written in a script ("drag").
std::string_view ScriptStepName(ScriptStepKind kind);

}  // namespace Orvane::App
