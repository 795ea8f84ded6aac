#include "navigation/GraphDebugDrawing.h"

#include <glm/vec3.hpp>

#include "engine/render/DebugDraw.h"

namespace Orvane::Navigation {

namespace {
glm::vec3 At(glm::vec2 point) { return {point.x, point.y, 0.0f}; }
}  // namespace

void GraphDebugDrawing::DrawNodeGraph(const NavigationGraph& graph) {
  if (!Engine::DebugDraw::IsEnabled()) return;
  const auto nodes = graph.GraphNodes();
  for (const GraphNode& node : nodes) {
    Engine::DebugDraw::SolidSphere(At(node.Position()), NODE_RADIUS, GREEN);
    for (const GraphConnection& edge : node.Connections()) {
      const GraphNode& target = nodes[static_cast<std::size_t>(edge.NodeIndex())];
      // An edge pair is visited from both ends, so its green line is drawn twice; an edge that a
      // full target could not return shows red.
      const bool twoWay = target.HasConnectionTo(node.Index());
      Engine::DebugDraw::Line(At(node.Position()), At(target.Position()), twoWay ? GREEN : RED);
    }
  }
}

void GraphDebugDrawing::DrawPoint(glm::vec2 point, float radius, glm::vec4 color) {
  Engine::DebugDraw::SolidSphere(At(point), radius, color);
}

void GraphDebugDrawing::DrawPathLines(const GraphPath& path, glm::vec4 color) {
  const auto points = path.Points();
  // Starting at 1 means a path with no point or one point draws nothing.
  for (std::size_t i = 1; i < points.size(); ++i) Engine::DebugDraw::Line(At(points[i - 1]), At(points[i]), color);
}

}  // namespace Orvane::Navigation
