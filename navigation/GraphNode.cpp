#include "navigation/GraphNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "navigation/GraphNodeConnectionEqualityComparer.h"
#include "navigation/PointText.h"

namespace Orvane::Navigation {

namespace {
// Room reserved up front for nodes with more edges than fit inline; unlimited ones grow as needed.
constexpr int MAX_RESERVED_EDGES = 8;
}  // namespace

GraphNode::GraphNode(int index, glm::vec2 position) : GraphNode(index, position, UNLIMITED_EDGES_COUNT) {}

GraphNode::GraphNode(int index, glm::vec2 position, int maxEdgesCapacity)
    : index(index), maxEdgesCount(std::max(maxEdgesCapacity, 0)), position(position) {
  // The cap keeps an unlimited node from asking for room for the largest int: a limit of 6
  // reserves 6, an unlimited one 8.
  if (!KeepsEdgesInline()) connections.reserve(static_cast<std::size_t>(std::min(maxEdgesCount, MAX_RESERVED_EDGES)));
}

std::span<const GraphConnection> GraphNode::Connections() const {
  if (KeepsEdgesInline()) return {inlineConnections.data(), static_cast<std::size_t>(inlineEdgesCount)};
  return connections;
}

std::span<GraphConnection> GraphNode::MutableConnections() {
  if (KeepsEdgesInline()) return {inlineConnections.data(), static_cast<std::size_t>(inlineEdgesCount)};
  return connections;
}

bool GraphNode::IsMaxEdgesCountReached() const {
  return Connections().size() >= static_cast<std::size_t>(maxEdgesCount);
}

bool GraphNode::HasConnectionTo(int nodeIndex) const {
  const auto edges = Connections();
  return std::any_of(edges.begin(), edges.end(),
                     [&](const GraphConnection& connection) { return connection.NodeIndex() == nodeIndex; });
}

void GraphNode::AddConnection(const GraphConnection& graphConnection) {
  const GraphNodeConnectionEqualityComparer sameEdge;
  // Repeats are looked for before the limit, so offering an existing edge to a full node stays
  // silent.
  for (const GraphConnection& connection : Connections())
    if (sameEdge(connection, graphConnection)) return;
  if (IsMaxEdgesCountReached()) {
    Engine::Log::Error("Max edges count reached for node! Index: {}, position: {}", index, PointText(position));
    return;
  }
  if (KeepsEdgesInline())
    inlineConnections[static_cast<std::size_t>(inlineEdgesCount++)] = graphConnection;
  else
    connections.push_back(graphConnection);
}

void GraphNode::Renumber(int newIndex, std::span<const int> newPlaceOf) {
  index = newIndex;
  // Edge targets must be places of nodes that are kept, since a deleted node's entry in
  // `newPlaceOf` is -1.
  for (GraphConnection& connection : MutableConnections())
    connection = GraphConnection(newPlaceOf[static_cast<std::size_t>(connection.NodeIndex())], connection.Weight());
}

void GraphNode::RemoveLastConnection() {
  if (KeepsEdgesInline()) {
    if (inlineEdgesCount > 0) --inlineEdgesCount;
  } else if (!connections.empty()) {
    connections.pop_back();
  }
}

}  // namespace Orvane::Navigation
