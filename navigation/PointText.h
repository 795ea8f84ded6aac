#pragma once
// How the navigation code writes a 2D point in its log lines: "(1.50, -3.00)".
#include <glm/vec2.hpp>

#include <string>

namespace Orvane::Navigation {

std::string PointText(glm::vec2 point);

}  // namespace Orvane::Navigation
