/*
 * Rounds to two decimals, so close points can read alike.
 */
#include "navigation/PointText.h"

#include <fmt/format.h>

namespace Orvane::Navigation {

std::string PointText(glm::vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

}  // namespace Orvane::Navigation
