#pragma once
// The straightforward shortest-path search over a node list: Dijkstra's algorithm with a list
// re-sorted by path length on every step as its open list and no visited set. Each node's path
// is copied from its predecessor's path whenever it improves. Simple and obviously right, so
// the faster search of `NavigationGraph` is checked and measured against it.
#include <span>
#include <vector>

#include "navigation/GraphNode.h"
#include "navigation/GraphPath.h"

namespace Orvane::Navigation {

// Fills `graphPaths` with one path per node, in node order: the shortest path from the start
// node to that node, or an empty path with `GraphPath::NO_PATH_DISTANCE` when it cannot be
// reached. Among equally short paths the first one found stays. `startNodeIndex` must name a
// node; edges must name nodes of `nodes` and have non-negative weights.
void CalculateSortedListShortestPaths(std::span<const GraphNode> nodes, int startNodeIndex,
                                      std::vector<GraphPath>& graphPaths);

}  // namespace Orvane::Navigation
