/*
 * Turns 2D points into a graph of joined nodes and answers shortest-path queries on it. A build
 * runs in a fixed order: clear, create one node per distinct point, sort by height, join
 * neighbours, then drop edgeless nodes and renumber the rest. A search needs a finished build and
 * leaves its result in member arrays (a predecessor tree or one path per node), from which paths
 * are built afterwards. The walker's query instead keeps the last build and adds one extra node at
 * the end of the list, which has to be taken out again before the next query. Node numbers are
 * positions in graphNodes, and the edges, the point map and the search arrays all rely on that.
 */
#include "navigation/NavigationGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "navigation/PointText.h"
#include "navigation/SortedListShortestPaths.h"

namespace Orvane::Navigation {

namespace {

// The height window searched for neighbours is this much wider than a cell so that rounding in
// the window's bounds can never leave out a point the exact test would join.
constexpr double HEIGHT_WINDOW_SLACK = 1.0e-4;

// Open-list order for the heap: the entry with the shortest path so far on top.
struct LongerPathFirst {
  // The standard heap algorithms put the greatest element in front, so the comparison is reversed:
  // of entries with weights 2 and 5, the 2 counts as greater and is popped first.
  bool operator()(const GraphConnection& a, const GraphConnection& b) const { return a.Weight() > b.Weight(); }
};

}  // namespace

NavigationGraph::NavigationGraph(glm::vec2 cellSize, int nodesCapacity, ShortestPathSearch search)
    : cellSize(cellSize), search(search), pointToNodeMap(ALIGNMENT_TOLERANCE) {
  // A negative capacity is raised to 0 first, since converting it to an unsigned size would ask
  // for an enormous reservation.
  const auto capacity = static_cast<std::size_t>(std::max(nodesCapacity, 0));
  pointToNodeMap.Reserve(capacity);
  graphNodes.reserve(capacity);
  nodesByHeight.reserve(capacity);
  pathDistances.reserve(capacity);
  previousNodes.reserve(capacity);
  pathPointCounts.reserve(capacity);
  if (search == ShortestPathSearch::SortedList) graphPaths.reserve(capacity);
}

bool NavigationGraph::TryGetNodeIndex(glm::vec2 point, int& nodeIndex) const {
  return pointToNodeMap.TryGet(point, nodeIndex);
}

bool NavigationGraph::PrepareQuery(std::span<const glm::vec2> points, glm::vec2 startPoint,
                                   std::span<const glm::vec2> endPoints) {
  // The build also ends any kept shaft graph, so a walker's query that follows this one has to
  // build its own again.
  BuildGraph(points);
  return SearchFrom(startPoint, endPoints);
}

bool NavigationGraph::SearchFrom(glm::vec2 startPoint, std::span<const glm::vec2> endPoints) {
  if (graphNodes.empty()) {
    Engine::Log::Error("Node graph is empty!");
    return false;
  }
  int startNodeIndex = -1;
  if (!TryGetNodeIndex(startPoint, startNodeIndex)) {
    Engine::Log::Error("Start point {} is not in the graph!", PointText(startPoint));
    return false;
  }
  // The list is cleared only once the start is found, so after an earlier return it still holds
  // the previous query's end nodes; callers must stop on false. Missing end points are skipped, so
  // a position in this list need not match the position in endPoints.
  endNodeIndexes.clear();
  for (const glm::vec2 endPoint : endPoints) {
    int endNodeIndex = -1;
    if (TryGetNodeIndex(endPoint, endNodeIndex))
      endNodeIndexes.push_back(endNodeIndex);
    else
      Engine::Log::Error("End point {} is not in the graph!", PointText(endPoint));
  }
  if (endNodeIndexes.empty()) {
    Engine::Log::Error("End node indexes is empty!");
    return false;
  }
  CalculateNodesPaths(startNodeIndex);
  return true;
}

std::optional<GraphPath> NavigationGraph::GetShortestPathToNearest(std::span<const glm::vec2> points,
                                                                   glm::vec2 startPoint,
                                                                   std::span<const glm::vec2> endPoints) {
  if (!PrepareQuery(points, startPoint, endPoints)) return std::nullopt;
  return NearestEndPath();
}

std::optional<GraphPath> NavigationGraph::GetShortestPathToNearestFrom(std::span<const glm::vec2> shaftPoints,
                                                                       glm::vec2 place, glm::vec2 startPoint,
                                                                       std::span<const glm::vec2> endPoints) {
  // The old place has to leave before anything else, so that both the comparison below and the new
  // place start from a graph of shaft points alone.
  DetachPlace();
  // The four-iterator form also compares lengths, so an added or removed point forces a build. The
  // raw input is compared rather than the nodes, because merging and deletion can leave fewer
  // nodes than points.
  if (!shaftKept ||
      !std::equal(shaftPoints.begin(), shaftPoints.end(), keptShaftPoints.begin(), keptShaftPoints.end())) {
    BuildGraph(shaftPoints);
    keptShaftPoints.assign(shaftPoints.begin(), shaftPoints.end());
    // Set after BuildGraph, because ClearGraph inside it resets the flag.
    shaftKept = true;
  }
  // The result can be ignored: SearchFrom looks startPoint up itself and returns false when no
  // node lies close enough to it.
  AttachPlace(place);
  if (!SearchFrom(startPoint, endPoints)) return std::nullopt;
  return NearestEndPath();
}

bool NavigationGraph::AttachPlace(glm::vec2 place) {
  int existing = -1;
  if (pointToNodeMap.TryGet(place, existing)) return true;  // a shaft point's node stands for it
  const int index = static_cast<int>(graphNodes.size());
  neighbourCandidates.clear();
  // Counting upwards gives the candidates in list order, the order a full build gets by sorting
  // them.
  for (int other = 0; other < index; ++other)
    if (AreNeighbours(place, graphNodes[static_cast<std::size_t>(other)].Position(), cellSize))
      neighbourCandidates.push_back(other);
  // Adding the node can move the whole vector, so references to nodes are taken only after this.
  graphNodes.emplace_back(index, place, MAX_NODE_EDGES_COUNT);
  pointToNodeMap.TryAdd(place, index);
  // Recorded before any edge is made, so that DetachPlace can undo the join from here on.
  placeNodeIndex = index;
  const auto weightBetween = [](glm::vec2 from, glm::vec2 to) {
    const glm::vec2 offset = to - from;
    return std::sqrt(offset.x * offset.x + offset.y * offset.y);
  };
  // A build would visit the place last among each neighbour's candidates, so a neighbour joins it
  // only with the room its own edges left.
  for (const int other : neighbourCandidates) {
    GraphNode& node = graphNodes[static_cast<std::size_t>(other)];
    if (node.IsMaxEdgesCountReached()) continue;
    const float weight = weightBetween(node.Position(), place);
    node.AddConnection(GraphConnection(index, weight));
    // Only nodes that really received an edge are listed, since DetachPlace removes the last edge
    // of each listed node. A full neighbour listed here would lose one of its shaft edges.
    joinedToPlace.push_back(other);
    GraphNode& placeNode = graphNodes.back();
    if (!placeNode.IsMaxEdgesCountReached()) placeNode.AddConnection(GraphConnection(other, weight));
  }
  // Then the place's own turn: one-way edges to the full neighbours, while it has room.
  for (const int other : neighbourCandidates) {
    GraphNode& placeNode = graphNodes.back();
    if (placeNode.IsMaxEdgesCountReached()) break;
    placeNode.AddConnection(
        GraphConnection(other, weightBetween(place, graphNodes[static_cast<std::size_t>(other)].Position())));
  }
  if (!graphNodes.back().Connections().empty()) return true;
  Engine::Log::Error("Node(index: {}, position: {}) do not have any neighbours, invalid node, deleting it from graph!",
                     index, PointText(place));
  DetachPlace();
  return false;
}

// Undoes AttachPlace and relies on nothing having been added since: the place is the last node,
// and its edge is the last one of each node in joinedToPlace. Without a joined place it does
// nothing, and the last search stays readable.
void NavigationGraph::DetachPlace() {
  if (placeNodeIndex < 0) return;
  for (const int other : joinedToPlace) graphNodes[static_cast<std::size_t>(other)].RemoveLastConnection();
  joinedToPlace.clear();
  // The map entry goes first, because its position is read from the node that the next line
  // destroys.
  pointToNodeMap.Remove(graphNodes.back().Position(), placeNodeIndex);
  graphNodes.pop_back();
  placeNodeIndex = -1;
  // The last search named the place's node; none is left to hand paths out from.
  searchStartNodeIndex = -1;
  graphPaths.clear();
  pathDistances.clear();
  previousNodes.clear();
  pathPointCounts.clear();
}

// Needs at least one end node, which SearchFrom guarantees when it returns true. Unreached nodes
// carry the greatest finite distance and so lose to a reached one. The strict comparison keeps the
// earlier of equals: distances 5, 3, 3 give the second end point.
std::optional<GraphPath> NavigationGraph::NearestEndPath() const {
  const auto distanceTo = [this](int node) {
    const auto place = static_cast<std::size_t>(node);
    return search == ShortestPathSearch::SortedList ? graphPaths[place].Distance() : pathDistances[place];
  };
  int nearest = endNodeIndexes.front();
  for (const int node : endNodeIndexes)
    if (distanceTo(node) < distanceTo(nearest)) nearest = node;
  return GetNodePath(nearest);
}

std::vector<GraphPath> NavigationGraph::GetShortestPaths(std::span<const glm::vec2> points, glm::vec2 startPoint,
                                                         std::span<const glm::vec2> endPoints) {
  std::vector<GraphPath> paths;
  paths.reserve(endPoints.size());
  if (!PrepareQuery(points, startPoint, endPoints)) return paths;
  if (search == ShortestPathSearch::SortedList) {
    for (const int endNodeIndex : endNodeIndexes) paths.push_back(graphPaths[static_cast<std::size_t>(endNodeIndex)]);
    return paths;
  }
  // Paths to several mines share their beginnings. Building the shorter paths first means a
  // path's beginning has often been handed out already and is copied instead of walked again.
  paths.resize(endNodeIndexes.size());
  // Holds slots of the result list, not node numbers, so paths can be built in any order and still
  // land in the end points' order.
  pathBuildOrder.resize(endNodeIndexes.size());
  for (std::size_t slot = 0; slot < pathBuildOrder.size(); ++slot) pathBuildOrder[slot] = static_cast<int>(slot);
  // A path that is the beginning of another has fewer points, so it is built before the longer
  // one. With counts 7, 3, 7 slot 1 comes first; the order of the two equal ones does not change
  // the result.
  std::sort(pathBuildOrder.begin(), pathBuildOrder.end(), [this](int a, int b) {
    return pathPointCounts[static_cast<std::size_t>(endNodeIndexes[static_cast<std::size_t>(a)])] <
           pathPointCounts[static_cast<std::size_t>(endNodeIndexes[static_cast<std::size_t>(b)])];
  });
  // Reset for each query, because the slots refer to this query's paths and node numbers may have
  // changed since the last one.
  handedOutPathOf.assign(graphNodes.size(), -1);
  for (const int slot : pathBuildOrder) {
    const int endNodeIndex = endNodeIndexes[static_cast<std::size_t>(slot)];
    GraphPath& path = paths[static_cast<std::size_t>(slot)];
    path = BuildTreePath(endNodeIndex, paths);
    // Entered only after the path is complete, as BuildTreePath reads the points of the slots
    // named here. An end point given twice thus has its second path copied whole from the first.
    if (path.PointsCount() > 0) handedOutPathOf[static_cast<std::size_t>(endNodeIndex)] = slot;
  }
  return paths;
}

void NavigationGraph::BuildGraph(std::span<const glm::vec2> points) {
  ClearGraph();
  ++buildCount;
  // This is 0 after the clear, so every node counts as new and can be deleted if it gets no edge.
  const int previousNodesCount = static_cast<int>(graphNodes.size());
  CreateGraphNodesIfNew(points);
  FindNeighboursForNewGraphNodes(previousNodesCount);
}

void NavigationGraph::CreateGraphNodesIfNew(std::span<const glm::vec2> points) {
  for (const glm::vec2 point : points) {
    const int place = static_cast<int>(graphNodes.size());
    if (!pointToNodeMap.TryAdd(point, place)) continue;
    graphNodes.emplace_back(place, point, MAX_NODE_EDGES_COUNT);
  }
}

// Deletion comes last because it renumbers nodes, while the loop and nodesByHeight use the old
// numbers. The height order is therefore stale afterwards and must be sorted again before another
// join.
void NavigationGraph::FindNeighboursForNewGraphNodes(int previousNodesCount) {
  SortNodesByHeight();
  for (int index = previousNodesCount; index < static_cast<int>(graphNodes.size()); ++index)
    TryFindNeighboursForNode(index);
  DeleteNodesWithoutEdges(previousNodesCount);
}

void NavigationGraph::SortNodesByHeight() {
  // A NaN height is never within a cell of anything, so such nodes are left out of the order.
  nodesByHeight.clear();
  // Leaving NaN out also keeps the sort valid, since std::sort needs a consistent order and NaN
  // compares false with everything.
  for (int index = 0; index < static_cast<int>(graphNodes.size()); ++index)
    if (!std::isnan(graphNodes[static_cast<std::size_t>(index)].Position().y)) nodesByHeight.push_back(index);
  std::sort(nodesByHeight.begin(), nodesByHeight.end(), [this](int a, int b) {
    return graphNodes[static_cast<std::size_t>(a)].Position().y < graphNodes[static_cast<std::size_t>(b)].Position().y;
  });
}

// With a cell of 1 by 1, an offset of (1, 0.03) joins, (0.5, 0.5) fails for lack of a shared row
// or column, and (1.2, 0) is too far. A NaN coordinate fails the cell test, so such a point has no
// neighbours.
bool NavigationGraph::AreNeighbours(glm::vec2 a, glm::vec2 b, glm::vec2 cellSize) noexcept {
  const float dx = std::abs(b.x - a.x);
  const float dy = std::abs(b.y - a.y);
  const bool onOneRowOrColumn = dx <= ALIGNMENT_TOLERANCE || dy <= ALIGNMENT_TOLERANCE;
  const bool withinOneCell = dx <= cellSize.x && dy <= cellSize.y;
  return onOneRowOrColumn && withinOneCell;
}

bool NavigationGraph::TryFindNeighboursForNode(int index) {
  GraphNode& newNode = graphNodes[static_cast<std::size_t>(index)];
  const glm::vec2 position = newNode.Position();
  // Written as a negated comparison so that a NaN cell height is refused along with a negative
  // one. False is also returned for a node already filled by earlier nodes' turns, so it does not
  // mean the node has no edges.
  if (newNode.IsMaxEdgesCountReached() || !(cellSize.y >= 0.0f) || std::isnan(position.y)) return false;

  // Only nodes within one cell height can be neighbours; those are found in the height order,
  // then visited in list order, which decides which edges a node keeps once it is full.
  const double window = static_cast<double>(cellSize.y) * (1.0 + HEIGHT_WINDOW_SLACK);
  const double lowest = static_cast<double>(position.y) - window;
  const double highest = static_cast<double>(position.y) + window;
  const auto heightOf = [this](int node) {
    return static_cast<double>(graphNodes[static_cast<std::size_t>(node)].Position().y);
  };
  auto from = std::lower_bound(nodesByHeight.begin(), nodesByHeight.end(), lowest,
                               [&](int node, double height) { return heightOf(node) < height; });
  const auto to = std::upper_bound(from, nodesByHeight.end(), highest,
                                   [&](double height, int node) { return height < heightOf(node); });
  neighbourCandidates.clear();
  for (; from != to; ++from)
    if (*from != index && AreNeighbours(position, graphNodes[static_cast<std::size_t>(*from)].Position(), cellSize))
      neighbourCandidates.push_back(*from);
  std::sort(neighbourCandidates.begin(), neighbourCandidates.end());

  bool foundNeighbour = false;
  for (const int otherIndex : neighbourCandidates) {
    GraphNode& node = graphNodes[static_cast<std::size_t>(index)];
    // Edges given by earlier nodes' turns count towards the limit too, so a node may have less
    // room here than its full allowance.
    if (node.IsMaxEdgesCountReached()) break;
    GraphNode& other = graphNodes[static_cast<std::size_t>(otherIndex)];
    const glm::vec2 offset = other.Position() - position;
    const float weight = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    node.AddConnection(GraphConnection(otherIndex, weight));
    // A full neighbour gets no edge back, so the edge stays one-way.
    if (!other.IsMaxEdgesCountReached()) other.AddConnection(GraphConnection(index, weight));
    foundNeighbour = true;
  }
  return foundNeighbour;
}

// Works in two passes: the first gives each surviving node its new number, the second moves the
// nodes down. If nodes 1 and 3 of five have no edges, newPlaceOf becomes 0, -1, 1, -1, 2 and three
// nodes are kept.
void NavigationGraph::DeleteNodesWithoutEdges(int previousNodesCount) {
  const auto count = graphNodes.size();
  newPlaceOf.resize(count);
  int kept = 0;
  for (std::size_t place = 0; place < count; ++place) {
    const GraphNode& node = graphNodes[place];
    if (static_cast<int>(place) >= previousNodesCount && node.Connections().empty()) {
      Engine::Log::Error(
          "Node(index: {}, position: {}) do not have any neighbours, invalid node, deleting it from graph!",
          node.Index(), PointText(node.Position()));
      newPlaceOf[place] = -1;
    } else {
      newPlaceOf[place] = kept++;
    }
  }
  if (kept == static_cast<int>(count)) return;

  // A node without edges is nobody's neighbour, so no remaining edge names a deleted node.
  for (std::size_t place = 0; place < count; ++place) {
    const int newPlace = newPlaceOf[place];
    if (newPlace < 0) continue;
    // A new place is never beyond the old one, so going upwards overwrites only slots already
    // dealt with. The test avoids moving a node onto itself.
    if (newPlace != static_cast<int>(place))
      graphNodes[static_cast<std::size_t>(newPlace)] = std::move(graphNodes[place]);
    // Nodes that stayed in place need this as well, as their edges may name nodes that moved.
    graphNodes[static_cast<std::size_t>(newPlace)].Renumber(newPlace, newPlaceOf);
  }
  graphNodes.erase(graphNodes.begin() + kept, graphNodes.end());
  // The map still holds the old numbers and the deleted points, so it is filled again from the
  // surviving nodes.
  pointToNodeMap.Clear();
  for (const GraphNode& node : graphNodes) pointToNodeMap.TryAdd(node.Position(), node.Index());
}

void NavigationGraph::CalculateNodesPaths(int startNodeIndex) {
  CheckNodeIndex(startNodeIndex, "search from");
  // Marks that search results exist, which GetNodePath checks. A bad index throws before this,
  // leaving the previous search intact.
  searchStartNodeIndex = startNodeIndex;
  if (search == ShortestPathSearch::SortedList)
    CalculateSortedListShortestPaths(graphNodes, startNodeIndex, graphPaths);
  else
    SearchWithBinaryHeap(startNodeIndex);
}

// Dijkstra's algorithm without decreasing entries in the heap: a better path pushes a second
// entry, and the outdated one is dropped when popped. It depends on weights not being negative,
// which holds for distances between points.
void NavigationGraph::SearchWithBinaryHeap(int startNodeIndex) {
  pathDistances.assign(graphNodes.size(), GraphPath::NO_PATH_DISTANCE);
  previousNodes.assign(graphNodes.size(), -1);
  pathPointCounts.assign(graphNodes.size(), 0);
  pathDistances[static_cast<std::size_t>(startNodeIndex)] = 0.0f;
  pathPointCounts[static_cast<std::size_t>(startNodeIndex)] = 1;
  openHeap.clear();
  openHeap.emplace_back(startNodeIndex, 0.0f);
  while (!openHeap.empty()) {
    std::pop_heap(openHeap.begin(), openHeap.end(), LongerPathFirst());
    const GraphConnection entry = openHeap.back();
    openHeap.pop_back();
    const auto current = static_cast<std::size_t>(entry.NodeIndex());
    // A shorter path to this node was found after the entry was made; that one was relaxed.
    if (entry.Weight() > pathDistances[current]) continue;
    for (const GraphConnection& edge : graphNodes[current].Connections()) {
      const float candidate = pathDistances[current] + edge.Weight();
      const auto target = static_cast<std::size_t>(edge.NodeIndex());
      // Strictly shorter only, so among equally long routes the one found first stays, and edges
      // of length zero cannot keep the loop running.
      if (pathDistances[target] > candidate) {
        pathDistances[target] = candidate;
        previousNodes[target] = static_cast<int>(current);
        // The current node's path is final by now, so this count stays in step with the chain in
        // previousNodes. BuildTreePath sizes its point list from it.
        pathPointCounts[target] = pathPointCounts[current] + 1;
        openHeap.emplace_back(edge.NodeIndex(), candidate);
        std::push_heap(openHeap.begin(), openHeap.end(), LongerPathFirst());
      }
    }
  }
}

GraphPath NavigationGraph::GetNodePath(int nodeIndex) const {
  CheckNodeIndex(nodeIndex, "give the path to");
  const auto place = static_cast<std::size_t>(nodeIndex);
  // Must come before the arrays are read, since they are empty until a search has run.
  if (searchStartNodeIndex < 0) return GraphPath();
  if (search == ShortestPathSearch::SortedList) return graphPaths[place];
  // With an empty list of finished paths the whole way is walked, and handedOutPathOf, possibly
  // left from another query, is not read.
  return BuildTreePath(nodeIndex, {});
}

GraphPath NavigationGraph::BuildTreePath(int nodeIndex, std::span<const GraphPath> handedOut) const {
  const auto place = static_cast<std::size_t>(nodeIndex);
  const auto length = static_cast<std::size_t>(pathPointCounts[place]);
  if (length == 0) return GraphPath();

  // The tree links each node to the node it was reached from, so the points are filled from the
  // end back towards the start, until a node whose whole path was handed out already.
  std::vector<glm::vec2> points(length);
  std::size_t slot = length;
  // The walk ends when the slots run out, not on a marker: after the start fills slot 0, the -1
  // stored as its predecessor is fetched but not used as an index.
  for (int at = nodeIndex; slot > 0; at = previousNodes[static_cast<std::size_t>(at)]) {
    const int handedOutSlot = handedOut.empty() ? -1 : handedOutPathOf[static_cast<std::size_t>(at)];
    // For a path A-B-C-D-E with A-B-C already built, E and D fill slots 4 and 3, then C is
    // recognised and its three points are copied into slots 0 to 2.
    if (handedOutSlot >= 0) {
      const auto beginning = handedOut[static_cast<std::size_t>(handedOutSlot)].Points();
      std::copy(beginning.begin(), beginning.end(), points.begin());
      break;
    }
    points[--slot] = graphNodes[static_cast<std::size_t>(at)].Position();
  }
  return GraphPath(std::move(points), pathDistances[place]);
}

// Resetting shaftKept is enough to retire the kept points, which stay stored but are not compared
// while it is false. The place needs no detaching, as its node and all edges to it go too.
void NavigationGraph::ClearGraph() {
  shaftKept = false;
  placeNodeIndex = -1;
  joinedToPlace.clear();
  graphNodes.clear();
  pointToNodeMap.Clear();
  graphPaths.clear();
  pathDistances.clear();
  previousNodes.clear();
  pathPointCounts.clear();
  searchStartNodeIndex = -1;
}

// The operation text completes the message, as in "cannot search from node 7: expected 0 <= index
// < 5".
void NavigationGraph::CheckNodeIndex(int nodeIndex, const char* operation) const {
  if (nodeIndex < 0 || nodeIndex >= static_cast<int>(graphNodes.size()))
    throw std::out_of_range(fmt::format("NavigationGraph cannot {} node {}: expected 0 <= index < {} (its node count)",
                                        operation, nodeIndex, graphNodes.size()));
}

}  // namespace Orvane::Navigation
