/*
 * Scans the text once and cuts it into runs at valid colour tags, while a stack of enclosing
 * colours decides each run's colour. A tag ends the pending run before the stack changes, so that
 * run keeps the colour it was written under. The runs are views into the given text, which has to
 * outlive them.
 */
#include "engine/render/TextMarkup.h"

namespace Orvane::Engine::Render {
namespace {

constexpr std::string_view OPEN_PREFIX = "<color=";
constexpr std::string_view CLOSE_TAG = "</color>";

}  // namespace

void ParseColorMarkup(std::string_view text, std::vector<MarkupRun>& out) {
  out.clear();
  // The colour stack is small and rarely deeper than one; a fixed array keeps parsing free of
  // allocations. Deeper nesting keeps the innermost tracked colour.
  constexpr int MAX_DEPTH = 8;
  // Slot 0 stays empty and stands for the label's own colour.
  std::optional<Color> stack[MAX_DEPTH + 1];
  int depth = 0;
  std::size_t runStart = 0;
  auto flush = [&](std::size_t end) {
    // Adjacent tags leave nothing between them, and no run is made for that.
    if (end > runStart) out.push_back({text.substr(runStart, end - runStart), stack[depth]});
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(OPEN_PREFIX)) {
      const std::size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        if (auto color = Color::TryParse(rest.substr(OPEN_PREFIX.size(), close - OPEN_PREFIX.size()))) {
          flush(i);
          if (depth < MAX_DEPTH) ++depth;
          stack[depth] = color;
          i += close + 1;
          runStart = i;
          continue;
        }
      }
    } else if (rest.starts_with(CLOSE_TAG) && depth > 0) {
      flush(i);
      --depth;
      i += CLOSE_TAG.size();
      runStart = i;
      continue;
    }
    // A '<' that starts no valid tag, or a closing tag with nothing open, stays in the current
    // run.
    ++i;
  }
  flush(text.size());
}

std::vector<MarkupRun> ParseColorMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  ParseColorMarkup(text, runs);
  return runs;
}

std::string StripColorMarkup(std::string_view text) {
  std::string plain;
  for (const MarkupRun& run : ParseColorMarkup(text)) plain += run.text;
  return plain;
}

}  // namespace Orvane::Engine::Render
