#pragma once
// The graph of a level's 2D points that the manager walks along. Points that lie on one row or
// one column (within ALIGNMENT_TOLERANCE) and at most one cell apart on both axes (inclusive)
// are joined, each node holding at most MAX_NODE_EDGES_COUNT edges; the graph answers the
// shortest path from one point to each of several others. A point stands for every point within
// ALIGNMENT_TOLERANCE of it on both axes: points that close become one node, and a start or end
// point finds the nearest node that close, so a unit that stopped a rounding away from a point
// (its position read back through its parents) is still found at it.
//
// The point-set queries rebuild the graph from the points they are given; the walker's query
// (GetShortestPathToNearestFrom) keeps the graph of the shaft's points between legs and joins the
// walker's place to it for one query. Failures are error log lines,
// never exceptions: the query then returns fewer paths or none. Between queries the graph keeps
// the last query's nodes and search for debug drawing. Main thread only.
#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <vector>

#include "navigation/GraphNode.h"
#include "navigation/GraphPath.h"
#include "navigation/PointIndexMap.h"
#include "navigation/ShortestPathSearch.h"

namespace Orvane::Navigation {

class NavigationGraph {
 public:
  static constexpr int MAX_NODE_EDGES_COUNT = 4;
  // Largest gap across a row or a column for two points to count as lying on it (world units).
  static constexpr float ALIGNMENT_TOLERANCE = 0.05f;

  // `cellSize` is the largest horizontal and vertical gap between two neighbouring points;
  // `nodesCapacity` the expected number of points, reserved up front so rebuilding does not
  // regrow.
  explicit NavigationGraph(glm::vec2 cellSize, int nodesCapacity = 0,
                           ShortestPathSearch search = ShortestPathSearch::BinaryHeap);

  glm::vec2 CellSize() const { return cellSize; }
  // The joining rule: on one row or one column and at most one cell apart on both axes.
  static bool AreNeighbours(glm::vec2 a, glm::vec2 b, glm::vec2 cellSize) noexcept;
  // The nodes of the last build; a node's place here is the number its edges use for it.
  std::span<const GraphNode> GraphNodes() const { return graphNodes; }
  // The nearest node within ALIGNMENT_TOLERANCE of `point` on both axes; `nodeIndex` is -1 when
  // there is none.
  bool TryGetNodeIndex(glm::vec2 point, int& nodeIndex) const;

  // The query: rebuilds the graph from `points`, then returns one path per end point found in
  // the graph, in the end points' order (an end point given twice gives two equal paths), each
  // from `startPoint` to that end point. An end point that cannot be reached gets an empty path
  // with `GraphPath::NO_PATH_DISTANCE`. An empty graph, a start point outside the graph or no end
  // point in it give an empty list; every missing point is logged as an error.
  std::vector<GraphPath> GetShortestPaths(std::span<const glm::vec2> points, glm::vec2 startPoint,
                                          std::span<const glm::vec2> endPoints);
  // The same query for a walker who takes the nearest end point: only the shortest of those
  // paths is built (the first of equals, in the end points' order), so a leg costs the search and
  // one path, not a path to every end point. None when GetShortestPaths would give an empty
  // list; an empty path with `GraphPath::NO_PATH_DISTANCE` when no end point can be reached.
  std::optional<GraphPath> GetShortestPathToNearest(std::span<const glm::vec2> points, glm::vec2 startPoint,
                                                    std::span<const glm::vec2> endPoints);

  // The walker's leg: the answer of GetShortestPathToNearest(points, startPoint, endPoints) where
  // `points` are `shaftPoints` followed by `place`, the point the walker stands at (`startPoint`
  // is where it is found, a rounding away from it). The graph of `shaftPoints` is kept: it is
  // built again only when they differ from the kept graph's, point by point, so a shaft that
  // changed is never searched stale and one that did not costs no rebuild. `place` joins the kept
  // graph as the last point of a build would and leaves it at the next query, so a leg costs a
  // pass over the points and the search. One difference from the point-set query: a shaft point
  // whose only neighbour would be `place` is deleted from the kept graph (a level check refuses
  // such a level).
  std::optional<GraphPath> GetShortestPathToNearestFrom(std::span<const glm::vec2> shaftPoints, glm::vec2 place,
                                                        glm::vec2 startPoint, std::span<const glm::vec2> endPoints);
  // How many times the graph was built since it was made: for showing what a query cost.
  int BuildCount() const { return buildCount; }

  // Clears the graph, then creates one node per distinct point, joins neighbours and deletes
  // (with an error line each) the nodes left without any edge; the others are renumbered in
  // their order.
  void BuildGraph(std::span<const glm::vec2> points);
  // Finds the shortest path from the node at `startNodeIndex` to every node of the current build.
  // Throws std::out_of_range when there is no such node.
  void CalculateNodesPaths(int startNodeIndex);
  // The path the last search found to a node: fresh, so the caller may change it. Empty with
  // `GraphPath::NO_PATH_DISTANCE` when the node cannot be reached or no search has run since the
  // last build. Throws std::out_of_range when there is no such node.
  GraphPath GetNodePath(int nodeIndex) const;

  // Empties the nodes, the point map and the search.
  void ClearGraph();
  void Dispose() { ClearGraph(); }

 private:
  // Builds the graph from `points`, finds the start and end nodes (`endNodeIndexes`) and runs the
  // search; false, with an error line, when there is nothing to search.
  bool PrepareQuery(std::span<const glm::vec2> points, glm::vec2 startPoint, std::span<const glm::vec2> endPoints);
  // Finds the start and end nodes in the current graph and runs the search.
  bool SearchFrom(glm::vec2 startPoint, std::span<const glm::vec2> endPoints);
  std::optional<GraphPath> NearestEndPath() const;
  // Joins `place` to the kept graph as the last point of a build would join: each neighbour, in
  // node order, with room left gives it an edge (and gets one back while it has room), then it
  // takes edges to the neighbours it still lacks until it is full. False, with the deletion's
  // error line, when it gets no edge.
  bool AttachPlace(glm::vec2 place);
  // Takes the joined place out again, leaving the graph of the shaft's points.
  void DetachPlace();
  void CreateGraphNodesIfNew(std::span<const glm::vec2> points);
  void FindNeighboursForNewGraphNodes(int previousNodesCount);
  // Joins the node at `index` with its neighbours among all nodes, in list order, until it is
  // full. Expects the height order of FindNeighboursForNewGraphNodes to be current.
  bool TryFindNeighboursForNode(int index);
  void SortNodesByHeight();
  void DeleteNodesWithoutEdges(int previousNodesCount);
  void SearchWithBinaryHeap(int startNodeIndex);
  // The heap search's path to a node. `handedOut` are the paths of this query, of which those
  // named by `handedOutPathOf` are built already; empty to walk the whole way.
  GraphPath BuildTreePath(int nodeIndex, std::span<const GraphPath> handedOut) const;
  void CheckNodeIndex(int nodeIndex, const char* operation) const;

  glm::vec2 cellSize;
  ShortestPathSearch search;
  PointIndexMap pointToNodeMap;
  std::vector<GraphNode> graphNodes;

  // The last search. The binary-heap search keeps a shortest-path tree and builds a path only
  // when asked for one; the sorted-list search keeps one path per node.
  int searchStartNodeIndex = -1;
  std::vector<float> pathDistances;
  std::vector<int> previousNodes;
  std::vector<int> pathPointCounts;  // 0 for a node not reached
  std::vector<GraphConnection> openHeap;
  std::vector<GraphPath> graphPaths;

  // The kept graph of the walker's query: the points it was built from, whether the nodes are
  // still that build's (any other build or clear ends it), the place joined to it (-1 for none)
  // and the nodes whose last edge leads to that place.
  std::vector<glm::vec2> keptShaftPoints;
  bool shaftKept = false;
  int placeNodeIndex = -1;
  std::vector<int> joinedToPlace;
  int buildCount = 0;

  // Working lists kept between queries so that rebuilding does not allocate them again.
  std::vector<int> nodesByHeight;
  std::vector<int> neighbourCandidates;
  std::vector<int> endNodeIndexes;
  std::vector<int> newPlaceOf;
  std::vector<int> pathBuildOrder;
  std::vector<int> handedOutPathOf;
};

}  // namespace Orvane::Navigation
