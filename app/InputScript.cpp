/*
 * Turns script text into a list of steps, or into the first error with an empty list.
 * ParseInputScript cuts the text into lines, drops comments and looks up the first word in
 * STEP_WORDS; ParseStep then takes the remaining words through a LineReader, which keeps the place
 * in the line and words the errors. Words are views into the caller's text, while the paths and
 * file names a step keeps are copied, so the result may outlive the text.
 */
#include "app/InputScript.h"
#include "engine/platform/StdCompat.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "app/QuotedText.h"

namespace Orvane::App {
namespace {

struct StepWord {
  std::string_view word;
  ScriptStepKind kind;
};

// Read both ways: word to kind when parsing, kind to word in ScriptStepName. The unknown-step
// message lists the same words by hand, so a new step goes in both, and its arguments in
// ParseStep.
constexpr std::array<StepWord, 8> STEP_WORDS = {{
    {"wait", ScriptStepKind::Wait},
    {"tap", ScriptStepKind::Tap},
    {"drag", ScriptStepKind::Drag},
    {"press", ScriptStepKind::Press},
    {"move", ScriptStepKind::Move},
    {"release", ScriptStepKind::Release},
    {"screenshot", ScriptStepKind::Screenshot},
    {"dump", ScriptStepKind::Dump},
}};

// Counting '\r' as blank lets files with CRLF line ends parse the same as those with LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // After trailing blanks `start` equals the line's size, and no empty word is added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<float> ParseNumber(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [stop, error] = Compat::FromChars(text.data(), end, value);
  // The whole word must be a number: "3s" stops before its end and is refused, as is anything not
  // finite.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads one line's words in order; every failure becomes "STEP: expected WHAT, got WORD".
class LineReader {
 public:
  LineReader(std::vector<std::string_view> words, std::string_view step) : words(std::move(words)), step(step) {}

  std::optional<std::string_view> Peek() const {
    if (next < words.size()) return words[next];
    return std::nullopt;
  }
  std::optional<std::string_view> Take() {
    auto word = Peek();
    if (word) ++next;
    return word;
  }

  std::string Expected(std::string_view what, std::optional<std::string_view> got) const {
    return fmt::format("{}: expected {}, got {}", step, what, got ? QuotedText(*got) : std::string("nothing"));
  }

  // A position: `X Y` or `@PATH`.
  std::optional<ScriptPosition> Position(std::string& error) {
    static constexpr std::string_view WHAT = "a position (X Y or @PATH)";
    auto first = Take();
    if (!first) {
      error = Expected(WHAT, first);
      return std::nullopt;
    }
    if (first->starts_with('@')) {
      // A lone '@' is refused because an empty path would make IsPath() false, and the step would
      // act on the point 0,0.
      if (first->size() == 1) {
        error = Expected(WHAT, first);
        return std::nullopt;
      }
      return ScriptPosition{{0.0f, 0.0f}, std::string(first->substr(1))};
    }
    auto x = ParseNumber(*first);
    if (!x) {
      error = Expected(WHAT, first);
      return std::nullopt;
    }
    auto second = Take();
    // "tap 12" ends here with "got nothing", and "tap 12 abc" with the quoted word.
    auto y = second ? ParseNumber(*second) : std::nullopt;
    if (!y) {
      error = Expected("the Y of a position (X Y)", second);
      return std::nullopt;
    }
    return ScriptPosition{{*x, *y}, {}};
  }

  bool End(std::string& error) {
    if (auto extra = Peek()) {
      error = Expected("the end of the line", extra);
      return false;
    }
    return true;
  }

 private:
  std::vector<std::string_view> words;
  std::size_t next = 1;  // words[0] is the step's name
  std::string_view step;
};

// Fills `step` from the words after its name; returns the message without its "file:line: ".
std::optional<std::string> ParseStep(LineReader& reader, ScriptStep& step) {
  std::string error;
  switch (step.kind) {
    case ScriptStepKind::Wait: {
      auto word = reader.Take();
      auto seconds = word ? ParseNumber(*word) : std::nullopt;
      if (!seconds || *seconds < 0.0f || *seconds > MAX_WAIT_SECONDS)
        return reader.Expected(fmt::format("a number of seconds from 0 to {:g}", MAX_WAIT_SECONDS), word);
      step.seconds = *seconds;
      break;
    }
    case ScriptStepKind::Tap:
    case ScriptStepKind::Press:
    case ScriptStepKind::Move:
    case ScriptStepKind::Release: {
      auto at = reader.Position(error);
      if (!at) return error;
      step.at = std::move(*at);
      break;
    }
    case ScriptStepKind::Drag: {
      auto from = reader.Position(error);
      if (!from) return error;
      auto to = reader.Position(error);
      if (!to) return error;
      step.at = std::move(*from);
      step.to = std::move(*to);
      // The default stands unless a further word follows. In "drag @A 30 40 0.5" the start takes
      // one word and the end two, which leaves 0.5 as the time.
      step.seconds = DEFAULT_DRAG_SECONDS;
      if (auto word = reader.Take()) {
        auto seconds = ParseNumber(*word);
        if (!seconds || *seconds <= 0.0f || *seconds > MAX_DRAG_SECONDS)
          return reader.Expected(fmt::format("a drag time in seconds above 0 and at most {:g}", MAX_DRAG_SECONDS),
                                 word);
        step.seconds = *seconds;
      }
      break;
    }
    case ScriptStepKind::Screenshot:
    case ScriptStepKind::Dump: {
      auto file = reader.Take();
      if (!file) return reader.Expected("a file name", file);
      step.file = std::string(*file);
      break;
    }
  }
  // Checked once for every kind, so a leftover word such as the 3 in "tap 1 2 3" is an error
  // rather than ignored.
  if (!reader.End(error)) return error;
  return std::nullopt;
}

}  // namespace

std::string_view ScriptStepName(ScriptStepKind kind) {
  for (const StepWord& word : STEP_WORDS) {
    if (word.kind == kind) return word.word;
  }
  return "?";
}

InputScriptParseResult ParseInputScript(std::string_view text, std::string_view scriptName) {
  InputScriptParseResult result;
  // Editors on some systems begin a UTF-8 file with a byte-order mark; it is no part of the steps.
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  int lineNumber = 0;
  std::size_t lineStart = 0;
  // With `<=` a last line without a newline is still read: for "tap 1 2" `lineEnd` becomes 7,
  // `lineStart` 8, and the loop ends. Blank lines are counted too, so the numbers match the file's
  // own.
  while (lineStart <= text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    ++lineNumber;

    // Without a '#', find gives npos and the whole line stays. The cut comes before the split, so
    // a '#' inside a path or file name also starts a comment.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) continue;

    auto fail = [&](std::string_view message) {
      // Steps already read are dropped, so a script with a bad line never yields a part of itself.
      result.steps.clear();
      result.error = fmt::format("{}:{}: {}", scriptName, lineNumber, message);
      return result;
    };

    const StepWord* known = nullptr;
    for (const StepWord& word : STEP_WORDS) {
      if (word.word == words[0]) known = &word;
    }
    if (known == nullptr) {
      return fail(
          fmt::format("unknown step {}, expected one of wait, tap, drag, press, move, release, screenshot, dump",
                      QuotedText(words[0])));
    }
    ScriptStep step;
    step.kind = known->kind;
    step.line = lineNumber;
    // `words` is moved away here and must not be read afterwards; the step's name therefore comes
    // from the static table.
    LineReader reader(std::move(words), known->word);
    if (auto error = ParseStep(reader, step)) return fail(*error);
    result.steps.push_back(std::move(step));
  }
  return result;
}

}  // namespace Orvane::App
