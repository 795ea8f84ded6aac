#pragma once
// Editor drawing of a navigation graph and its paths, shared by the manager's cycle and the graph
// debugger. Everything goes through the engine's debug drawing, so it records only while that is
// enabled (editor mode). Points lie in the X-Y plane at z = 0.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "navigation/GraphPath.h"
#include "navigation/NavigationGraph.h"

namespace Orvane::Navigation {

class GraphDebugDrawing {
 public:
  static constexpr float NODE_RADIUS = 0.1f;
  static constexpr glm::vec4 GREEN{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 RED{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 BLUE{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 YELLOW{1.0f, 0.92f, 0.016f, 1.0f};
  static constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};

  // Every node as a green sphere; every edge as a line, green where the target node has an edge
  // back and red where the edge is one-way.
  static void DrawNodeGraph(const NavigationGraph& graph);
  static void DrawPoint(glm::vec2 point, float radius, glm::vec4 color);
  // Lines between consecutive points of the path.
  static void DrawPathLines(const GraphPath& path, glm::vec4 color);
};

}  // namespace Orvane::Navigation
