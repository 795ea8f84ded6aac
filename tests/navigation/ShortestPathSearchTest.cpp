// The graph's two searches and its neighbour search against plain, obviously right versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "navigation/NavigationGraph.h"

namespace Orvane::Navigation {
namespace {

struct GraphCase {
  std::string name;
  glm::vec2 cellSize;
  std::vector<glm::vec2> points;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const GraphCase& value, std::ostream* out) { *out << value.name; }

// Rows run downwards, so y falls as the row grows. Equal spacing gives many paths of the same
// length, which puts ties before both searches.
std::vector<glm::vec2> Grid(int columns, int rows, float spacing) {
  std::vector<glm::vec2> points;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) points.push_back({column * spacing, -row * spacing});
  return points;
}

// Cells of a shaft, some missing, each with an elevator point slightly off its column and two
// collect points along its floor.
std::vector<glm::vec2> JitteredShaft(unsigned seed, int columns, int rows) {
  // The fixed seed repeats the same shaft from run to run, but the standard leaves the
  // distributions' algorithms open, so another standard library may give other points. Adding or
  // reordering draws changes every later point.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> jitter(-0.04f, 0.04f);
  std::bernoulli_distribution present(0.85);
  std::vector<glm::vec2> points;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      if (!present(random)) continue;
      // Two elevator points of one column can differ by up to 0.08 in x, more than the 0.05 that
      // the plain rule below allows, so some neighbouring rows do not join directly.
      const glm::vec2 elevator{column * 3.0f + jitter(random), -row * 2.0f};
      points.push_back(elevator);
      points.push_back({elevator.x + 1.0f, elevator.y + jitter(random)});
      points.push_back({elevator.x + 2.1f, elevator.y + jitter(random)});
    }
  return points;
}

// Each case aims at one trait. In the star, the centre fills its four edges with the first four
// points, so the two half-way points get an edge to it but none back. In the dense row a node has
// up to six others in reach, again more than four. The two components give pairs with no path at
// all.
std::vector<GraphCase> GraphTable() {
  return {
      {"SmallShaft", {2, 1}, {{0, 0}, {1, 0}, {0, -1}, {0, -2}, {2, -1}, {1.5f, -2}, {0.04f, -3}}},
      {"GridFullOfEqualPaths", {1, 1}, Grid(5, 5, 1.0f)},
      {"StarWithOneWayEdges", {1, 1}, {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.5f, 0}, {0, 0.5f}}},
      {"DenseRowOfFullNodes", {1, 1}, Grid(12, 1, 0.3f)},
      {"TwoComponents", {1, 1}, {{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {6, 4}}},
      {"JitteredShaft", {3.15f, 2.1f}, JitteredShaft(7, 4, 12)},
      {"WideJitteredShaft", {3.15f, 2.1f}, JitteredShaft(11, 10, 10)},
  };
}

std::vector<glm::vec2> NodePositions(const NavigationGraph& graph) {
  std::vector<glm::vec2> positions;
  for (const GraphNode& node : graph.GraphNodes()) positions.push_back(node.Position());
  return positions;
}

// The path runs along edges of the graph from `start` to `end` and its length is the sum of
// their weights, added up from the start.
void ExpectWalkable(const NavigationGraph& graph, const GraphPath& path, glm::vec2 start, glm::vec2 end) {
  if (path.Distance() == GraphPath::NO_PATH_DISTANCE) {
    EXPECT_EQ(path.PointsCount(), 0);
    return;
  }
  // The assertion guards the indexing below. A path of one point skips the loop, so its distance
  // must be 0.
  ASSERT_GE(path.PointsCount(), 1);
  EXPECT_EQ(path.GetPoint(0), start);
  EXPECT_EQ(path.GetPoint(path.PointsCount() - 1), end);
  // The sum must run from the start: float addition depends on order, and the comparison at the
  // end is exact.
  float length = 0.0f;
  for (int step = 1; step < path.PointsCount(); ++step) {
    int from = -1, to = -1;
    ASSERT_TRUE(graph.TryGetNodeIndex(path.GetPoint(step - 1), from));
    ASSERT_TRUE(graph.TryGetNodeIndex(path.GetPoint(step), to));
    // Only edges leaving `from` count, because an edge may have no counterpart in the other
    // direction.
    const auto edges = graph.GraphNodes()[static_cast<std::size_t>(from)].Connections();
    const auto edge =
        std::find_if(edges.begin(), edges.end(), [&](const GraphConnection& c) { return c.NodeIndex() == to; });
    ASSERT_NE(edge, edges.end()) << "no edge from node " << from << " to node " << to;
    length += edge->Weight();
  }
  EXPECT_EQ(path.Distance(), length);
}

class ShortestPathSearches : public testing::TestWithParam<GraphCase> {};

TEST_P(ShortestPathSearches, HeapAndSortedListFindEqualDistancesFromEveryStart) {
  const GraphCase& graphCase = GetParam();
  NavigationGraph heap(graphCase.cellSize, 0, ShortestPathSearch::BinaryHeap);
  NavigationGraph sortedList(graphCase.cellSize, 0, ShortestPathSearch::SortedList);
  heap.BuildGraph(graphCase.points);
  // Starts and ends are taken from the built graph rather than from the case's points, since
  // building drops points that join nothing.
  const std::vector<glm::vec2> nodes = NodePositions(heap);
  ASSERT_FALSE(nodes.empty());

  int reached = 0;
  for (const glm::vec2 start : nodes) {
    const std::vector<GraphPath> heapPaths = heap.GetShortestPaths(graphCase.points, start, nodes);
    const std::vector<GraphPath> listPaths = sortedList.GetShortestPaths(graphCase.points, start, nodes);
    ASSERT_EQ(heapPaths.size(), nodes.size());
    ASSERT_EQ(listPaths.size(), nodes.size());
    for (std::size_t end = 0; end < nodes.size(); ++end) {
      // Distances are compared and not the points, because with ties each search may choose
      // another path of the same length.
      EXPECT_EQ(heapPaths[end].Distance(), listPaths[end].Distance())
          << "from " << start.x << ", " << start.y << " to " << nodes[end].x << ", " << nodes[end].y;
      ExpectWalkable(heap, heapPaths[end], start, nodes[end]);
      ExpectWalkable(sortedList, listPaths[end], start, nodes[end]);
      // More than two points means more than one edge. Without this count a case with only direct
      // or missing paths would pass while testing little.
      if (heapPaths[end].PointsCount() > 2) ++reached;
    }
  }
  EXPECT_GT(reached, 0) << "the case should have paths of more than one edge";
}

// The joining rule written out as plainly as possible: every node, in list order, visits every
// other node in list order until it is full; then nodes without edges go and the rest close up.
std::vector<std::pair<glm::vec2, std::vector<std::pair<int, float>>>> PlainJoining(const std::vector<glm::vec2>& points,
                                                                                   glm::vec2 cellSize) {
  std::vector<glm::vec2> unique;
  // Only exact repeats go, and the first one stays, so the order of the list decides the node
  // numbers.
  for (const glm::vec2 point : points)
    if (std::find(unique.begin(), unique.end(), point) == unique.end()) unique.push_back(point);
  std::vector<std::vector<std::pair<int, float>>> edges(unique.size());
  const auto add = [&](std::size_t node, int target, float weight) {
    // A pair can meet twice, once from each side; the second meeting must not use up another of
    // the four edges.
    for (const auto& edge : edges[node])
      if (edge.first == target) return;
    edges[node].emplace_back(target, weight);
  };
  for (std::size_t node = 0; node < unique.size(); ++node)
    for (std::size_t other = 0; other < unique.size(); ++other) {
      // Checked before each candidate because earlier nodes may already have filled this one with
      // return edges.
      if (edges[node].size() >= 4) break;
      if (other == node) continue;
      const float dx = unique[other].x - unique[node].x, dy = unique[other].y - unique[node].y;
      // Being level on one axis is enough, but the reach on the next line applies to both. With a
      // cell of 3.15 by 2.1, elevator points one column apart (about 3) join and those two apart
      // (about 6) do not.
      const bool aligned = std::abs(dx) <= 0.05f || std::abs(dy) <= 0.05f;
      if (!aligned || std::abs(dx) > cellSize.x || std::abs(dy) > cellSize.y) continue;
      const float weight = std::sqrt(dx * dx + dy * dy);
      add(node, static_cast<int>(other), weight);
      // A full node takes no return edge, which makes the edge one-way. In the dense row, node 2
      // is full with 0, 1, 3 and 4 by the time node 5 joins it.
      if (edges[other].size() < 4) add(other, static_cast<int>(node), weight);
    }
  std::vector<int> newPlace(unique.size(), -1);
  int kept = 0;
  for (std::size_t node = 0; node < unique.size(); ++node)
    if (!edges[node].empty()) newPlace[node] = kept++;
  std::vector<std::pair<glm::vec2, std::vector<std::pair<int, float>>>> graph;
  for (std::size_t node = 0; node < unique.size(); ++node) {
    if (newPlace[node] < 0) continue;
    // The target's new place is never -1: a target either received the return edge or was full
    // already, so it has edges and was kept.
    for (auto& edge : edges[node]) edge.first = newPlace[static_cast<std::size_t>(edge.first)];
    graph.emplace_back(unique[node], edges[node]);
  }
  return graph;
}

TEST_P(ShortestPathSearches, NeighbourSearchJoinsExactlyAsThePlainRuleDoes) {
  const GraphCase& graphCase = GetParam();
  NavigationGraph graph(graphCase.cellSize);
  graph.BuildGraph(graphCase.points);
  std::vector<std::pair<glm::vec2, std::vector<std::pair<int, float>>>> built;
  for (const GraphNode& node : graph.GraphNodes()) {
    built.emplace_back(node.Position(), std::vector<std::pair<int, float>>{});
    for (const GraphConnection& connection : node.Connections())
      built.back().second.emplace_back(connection.NodeIndex(), connection.Weight());
  }
  // Compares positions, node order, edge order and weights exactly, so a change in the order of
  // visiting fails here even if the same nodes are joined.
  EXPECT_EQ(built, PlainJoining(graphCase.points, graphCase.cellSize));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Graphs, ShortestPathSearches, testing::ValuesIn(GraphTable()),
                         [](const testing::TestParamInfo<GraphCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Orvane::Navigation
