#pragma once
// The game's own debug drawing routines, recorded through the engine's debug drawing (and so only
// while it is enabled).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace Orvane::Utils {

class DebugDraw {
 public:
  // A circle in the X-Y plane (Z = 0) as a chain of `sides` timed lines. Angle 0 is straight above
  // the centre and the angles run clockwise; the angle grows by repeated float addition of
  // 360 / sides, so the chain closes exactly only when that step is exact. Fewer than one side
  // draws nothing.
  static void DrawCircle2D(glm::vec2 center, float radius, std::int32_t sides, glm::vec4 color, float duration,
                           bool depthTest);
};

}  // namespace Orvane::Utils
