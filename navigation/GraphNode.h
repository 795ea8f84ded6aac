#pragma once
// One point of the navigation graph with its outgoing edges. Edges are unique by target
// (`GraphNodeConnectionEqualityComparer`) and kept in the order they were added, which is the
// order the search relaxes them in.
#include <glm/vec2.hpp>

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "navigation/GraphConnection.h"

namespace Orvane::Navigation {

class NavigationGraph;

class GraphNode {
 public:
  static constexpr int UNLIMITED_EDGES_COUNT = std::numeric_limits<int>::max();

  // A node without an edge limit.
  GraphNode(int index, glm::vec2 position);
  // A node holding at most `maxEdgesCapacity` edges; a negative limit counts as 0.
  GraphNode(int index, glm::vec2 position, int maxEdgesCapacity);

  // The node's place in the graph's node list.
  int Index() const { return index; }
  int MaxEdgesCount() const { return maxEdgesCount; }
  glm::vec2 Position() const { return position; }
  std::span<const GraphConnection> Connections() const;
  bool IsMaxEdgesCountReached() const;
  bool HasConnectionTo(int nodeIndex) const;

  // Adds an edge unless one to the same node exists already (its weight then stays). On a full
  // node the edge is refused and an error line names the node.
  void AddConnection(const GraphConnection& graphConnection);

 private:
  friend class NavigationGraph;
  // Gives the node its new place after other nodes were deleted; `newPlaceOf` maps every old
  // place its edges name onto the new one.
  void Renumber(int newIndex, std::span<const int> newPlaceOf);
  // Takes out the edge added last (a joined walker's place leaving the kept graph).
  void RemoveLastConnection();

  // The graph's own nodes hold at most four edges; those live in the node itself so that
  // rebuilding the graph does not allocate per node. Nodes allowed more keep them in a vector.
  static constexpr int INLINE_EDGES_COUNT = 4;
  bool KeepsEdgesInline() const { return maxEdgesCount <= INLINE_EDGES_COUNT; }
  std::span<GraphConnection> MutableConnections();

  int index;
  int maxEdgesCount;
  glm::vec2 position;
  int inlineEdgesCount = 0;
  std::array<GraphConnection, INLINE_EDGES_COUNT> inlineConnections{};
  std::vector<GraphConnection> connections;
};

}  // namespace Orvane::Navigation
