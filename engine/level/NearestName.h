#pragma once
// Suggestions for mistyped names: the known name closest to what was written, by edit distance,
// when it is close enough to be a likely typo.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Engine {

std::optional<std::string> NearestName(std::string_view wanted, const std::vector<std::string>& known);
// "; did you mean 'x'?" for the nearest name, or nothing.
std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& known);

}  // namespace Orvane::Engine
