/*
 * Picks the known name with the fewest single-character edits from a mistyped one and phrases it
 * as a suggestion. Names whose length alone rules them out are skipped before the costlier table
 * is computed.
 */
#include "engine/level/NearestName.h"

#include <algorithm>
#include <cctype>

namespace Orvane::Engine {
namespace {

// Case-insensitive Levenshtein distance; names are short, so the two-row table is enough.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same =
          std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
    }
    // The finished row becomes `previous`, which is why the result is read from there, even when
    // `a` is empty and no row was computed.
    std::swap(previous, current);
  }
  return previous[b.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view wanted, const std::vector<std::string>& known) {
  // Names written in level data are short; anything longer is not a typo worth comparing.
  if (wanted.empty() || wanted.size() > 256) return std::nullopt;
  // A third of the length, but at least 2: "Bnak" still finds "Bank" (two substitutions), and a
  // 12-letter name allows 4 edits.
  const std::size_t limit = std::max<std::size_t>(2, wanted.size() / 3);
  std::optional<std::string> best;
  // Starting one past the limit lets the strict comparison below accept a distance equal to the
  // limit; on a tie the earlier name wins.
  std::size_t bestDistance = limit + 1;
  for (const std::string& name : known) {
    // The distance is never less than the difference in length. Both tests add rather than
    // subtract, since unsigned sizes would wrap.
    if (name.size() > wanted.size() + limit || name.size() + limit < wanted.size()) continue;
    const std::size_t distance = EditDistance(wanted, name);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = name;
    }
  }
  return best;
}

std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& known) {
  if (auto nearest = NearestName(wanted, known)) return "; did you mean '" + *nearest + "'?";
  return {};
}

}  // namespace Orvane::Engine
