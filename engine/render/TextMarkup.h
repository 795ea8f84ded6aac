#pragma once
// The colour mark-up of text labels: "<color=#RRGGBB>...</color>" (or #RRGGBBAA) colours the
// enclosed text; tags nest, and "</color>" returns to the enclosing colour. Anything that is not
// a well-formed colour tag stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Orvane::Engine::Render {

struct MarkupRun {
  // A view into the parsed text; never empty.
  std::string_view text;
  // The run's colour, or none for the label's own colour.
  std::optional<Color> color;

  bool operator==(const MarkupRun&) const = default;
};

// Splits `text` into runs of one colour each, in order; `out` is cleared first.
void ParseColorMarkup(std::string_view text, std::vector<MarkupRun>& out);
std::vector<MarkupRun> ParseColorMarkup(std::string_view text);
// The text without its colour tags.
std::string StripColorMarkup(std::string_view text);

}  // namespace Orvane::Engine::Render
