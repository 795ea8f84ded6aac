/*
 * Takes the shortest open entry, tries each edge of its node and stores a longer path for the
 * neighbour whenever that beats what it had. The stored paths double as the distance table, so a
 * node not yet reached depends on its default path counting as longer than a real one.
 */
#include "navigation/SortedListShortestPaths.h"

#include <algorithm>

#include "navigation/GraphPathConnectionComparer.h"

namespace Orvane::Navigation {

void CalculateSortedListShortestPaths(std::span<const GraphNode> nodes, int startNodeIndex,
                                      std::vector<GraphPath>& graphPaths) {
  graphPaths.assign(nodes.size(), GraphPath());
  const auto start = static_cast<std::size_t>(startNodeIndex);
  // Distance 0 keeps edges leading back to the start from improving it.
  graphPaths[start].AddPoint(nodes[start].Position(), 0.0f);

  std::vector<GraphConnection> openList{GraphConnection(startNodeIndex, 0.0f)};
  while (!openList.empty()) {
    std::sort(openList.begin(), openList.end(), GraphPathConnectionComparer());
    const auto current = static_cast<std::size_t>(openList.front().NodeIndex());
    openList.erase(openList.begin());

    // An entry whose node was taken before relaxes again from the node's current path; with
    // non-negative weights that improves nothing.
    for (const GraphConnection& edge : nodes[current].Connections()) {
      const float candidate = graphPaths[current].Distance() + edge.Weight();
      GraphPath& target = graphPaths[static_cast<std::size_t>(edge.NodeIndex())];
      // The strict comparison also ends the loop: going back over an edge of weight 0 gives an
      // equal distance and queues nothing.
      if (target.Distance() > candidate) {
        target.FromPath(graphPaths[current]);
        target.AddPoint(nodes[static_cast<std::size_t>(edge.NodeIndex())].Position(), candidate);
        openList.emplace_back(edge.NodeIndex(), candidate);
      }
    }
  }
}

}  // namespace Orvane::Navigation
