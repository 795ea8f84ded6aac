#include "navigation/GraphNode.h"

#include <algorithm>

#include "engine/Log.h"
#include "navigation/GraphNodeConnectionEqualityComparer.h"
#include "navigation/PointText.h"

namespace Orvane::Navigation {

namespace {
// Room reserved up front; nodes without a limit grow as needed.
constexpr int MAX_RESERVED_EDGES = 8;
}  // namespace

GraphNode::GraphNode(int index, glm::vec2 position) : GraphNode(index, position, UNLIMITED_EDGES_COUNT) {}

GraphNode::GraphNode(int index, glm::vec2 position, int maxEdgesCapacity)
    : index(index), maxEdgesCount(std::max(maxEdgesCapacity, 0)), position(position) {
  connections.reserve(static_cast<std::size_t>(std::min(maxEdgesCount, MAX_RESERVED_EDGES)));
}

bool GraphNode::IsMaxEdgesCountReached() const {
  return connections.size() >= static_cast<std::size_t>(maxEdgesCount);
}

bool GraphNode::HasConnectionTo(int nodeIndex) const {
  return std::any_of(connections.begin(), connections.end(),
                     [&](const GraphConnection& connection) { return connection.NodeIndex() == nodeIndex; });
}

void GraphNode::AddConnection(const GraphConnection& graphConnection) {
  const GraphNodeConnectionEqualityComparer sameEdge;
  for (const GraphConnection& connection : connections)
    if (sameEdge(connection, graphConnection)) return;
  if (IsMaxEdgesCountReached()) {
    Engine::Log::Error("Max edges count reached for node! Index: {}, position: {}", index, PointText(position));
    return;
  }
  connections.push_back(graphConnection);
}

void GraphNode::Renumber(int newIndex, std::span<const int> newPlaceOf) {
  index = newIndex;
  for (GraphConnection& connection : connections)
    connection = GraphConnection(newPlaceOf[static_cast<std::size_t>(connection.NodeIndex())], connection.Weight());
}

}  // namespace Orvane::Navigation
