/*
 * Checks which points a graph joins when it is built, and with what edges. A table of two-point
 * graphs probes the rule itself: the points must share a row or column within a tolerance and lie
 * at most one cell apart. Larger graphs then show what happens to repeated points and to a node
 * that is already full. Edges are compared as target and weight in stored order, so the order in
 * which the build adds them matters too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "navigation/NavigationGraph.h"
#include "support/LogCapture.h"

namespace Orvane::Navigation {
namespace {

using Edges = std::vector<std::pair<int, float>>;

Edges EdgesOf(const GraphNode& node) {
  Edges edges;
  for (const GraphConnection& connection : node.Connections())
    edges.emplace_back(connection.NodeIndex(), connection.Weight());
  return edges;
}

std::vector<Edges> EdgesOfAll(const NavigationGraph& graph) {
  std::vector<Edges> all;
  for (const GraphNode& node : graph.GraphNodes()) all.push_back(EdgesOf(node));
  return all;
}

struct JoiningCase {
  std::string name;
  glm::vec2 cellSize;
  glm::vec2 other;  // the first point is the origin
  bool joined;
};
void PrintTo(const JoiningCase& value, std::ostream* out) { *out << value.name; }

class NavigationGraphJoining : public testing::TestWithParam<JoiningCase> {};

TEST_P(NavigationGraphJoining, JoinsPointsOnOneRowOrColumnAtMostOneCellApart) {
  const JoiningCase& joining = GetParam();
  Testing::LogCapture log;
  NavigationGraph graph(joining.cellSize);
  const std::vector<glm::vec2> points{{0, 0}, joining.other};
  graph.BuildGraph(points);
  if (joining.joined) {
    // The weight is the straight-line distance, not the step along the row: (1, 0.04) weighs
    // slightly more than 1. Both directions carry the same value.
    const float weight = std::sqrt(joining.other.x * joining.other.x + joining.other.y * joining.other.y);
    EXPECT_EQ(EdgesOfAll(graph), (std::vector<Edges>{{{1, weight}}, {{0, weight}}}));
    EXPECT_TRUE(log.Errors().empty());
  } else {
    // Neither point has a neighbour, so both are deleted.
    EXPECT_TRUE(graph.GraphNodes().empty());
    EXPECT_EQ(log.Errors().size(), 2u);
  }
}

// The next float above 1, so the cases that use it fail the one-cell limit by the smallest
// possible step.
const float JUST_OVER_ONE = std::nextafter(1.0f, 2.0f);

// The row and column tolerance is 0.05, inclusive: 0.05 off still joins, 0.06 off both axes does
// not. Width limits x and height limits y, separately. With cell (2, 0.5), 2 along a row joins but
// 0.6 along a column does not. With cell (2, 0.01), an offset of 0.04 passes as one row yet
// exceeds the cell height, so the pair stays apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationGraphJoining,
    testing::Values(JoiningCase{"OneCellAlongARowWithinTheRowTolerance", {1.5f, 1.5f}, {1.0f, 0.04f}, true},
                    JoiningCase{"OffBothRowAndColumnHoweverClose", {1.5f, 1.5f}, {0.06f, 0.06f}, false},
                    JoiningCase{"AtTheRowToleranceExactly", {1.0f, 1.0f}, {0.5f, 0.05f}, true},
                    JoiningCase{"AtTheColumnToleranceExactly", {1.0f, 1.0f}, {-0.05f, 0.5f}, true},
                    JoiningCase{"ExactlyOneCellToTheRight", {1.0f, 1.0f}, {1.0f, 0.0f}, true},
                    JoiningCase{"ExactlyOneCellToTheLeft", {1.0f, 1.0f}, {-1.0f, 0.0f}, true},
                    JoiningCase{"SlightlyMoreThanOneCellToTheRight", {1.0f, 1.0f}, {JUST_OVER_ONE, 0.0f}, false},
                    JoiningCase{"ExactlyOneCellUp", {1.0f, 1.0f}, {0.0f, 1.0f}, true},
                    JoiningCase{"ExactlyOneCellDown", {1.0f, 1.0f}, {0.0f, -1.0f}, true},
                    JoiningCase{"SlightlyMoreThanOneCellDown", {1.0f, 1.0f}, {0.0f, -JUST_OVER_ONE}, false},
                    JoiningCase{"DiagonalWithinOneCell", {1.0f, 1.0f}, {1.0f, 1.0f}, false},
                    JoiningCase{"WideCellAlongARow", {2.0f, 0.5f}, {2.0f, 0.0f}, true},
                    JoiningCase{"WideCellIsNotTallerAlongAColumn", {2.0f, 0.5f}, {0.0f, 0.6f}, false},
                    JoiningCase{"OnARowButBeyondTheCellHeightIsImpossible", {2.0f, 0.01f}, {1.0f, 0.04f}, false}),
    [](const testing::TestParamInfo<JoiningCase>& info) { return info.param.name; });

TEST(NavigationGraph, MakesOneNodeOfRepeatedPoints) {
  NavigationGraph graph({1, 1});
  const std::vector<glm::vec2> points{{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}};
  graph.BuildGraph(points);
  ASSERT_EQ(graph.GraphNodes().size(), 2u);
  // Nodes are numbered by first appearance, and the repeats add neither nodes nor parallel edges.
  EXPECT_EQ(EdgesOfAll(graph), (std::vector<Edges>{{{1, 1.0f}}, {{0, 1.0f}}}));
}

TEST(NavigationGraph, AFullNodeRefusesAFifthNeighbourWhoseEdgeToItStaysOneWay) {
  Testing::LogCapture log;
  NavigationGraph graph({1, 1});
  // The centre comes first and fills up with the four points around it; (0.5, 0) is then only
  // joined by (1, 0), and its own edge to the full centre gets no edge back.
  const std::vector<glm::vec2> points{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.5f, 0}};
  graph.BuildGraph(points);
  // The centre takes neighbours in point order, not nearest first, so node 5 at 0.5 loses to nodes
  // 1 to 4 at 1.0. Node 5 lists 1 before 0 because node 1 joined it during its own earlier search,
  // while the edge to 0 came from node 5's turn.
  EXPECT_EQ(EdgesOfAll(graph), (std::vector<Edges>{
                                   {{1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}},
                                   {{0, 1.0f}, {5, 0.5f}},
                                   {{0, 1.0f}},
                                   {{0, 1.0f}},
                                   {{0, 1.0f}},
                                   {{1, 0.5f}, {0, 0.5f}},
                               }));
  EXPECT_TRUE(log.Errors().empty());
}

TEST(NavigationGraph, ANodeFilledByEarlierNodesKeepsItsEdgesAndStays) {
  Testing::LogCapture log;
  NavigationGraph graph({1, 1});
  // The centre comes last: the four points around it fill it before its own search, and
  // (0.5, 0)'s edge to it is one-way.
  const std::vector<glm::vec2> points{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.5f, 0}, {0, 0}};
  graph.BuildGraph(points);
  // Nodes 0 to 3 each add an edge both ways on their turn, which fills node 5 before node 4
  // reaches it. Node 5's own search then adds nothing, but its four edges keep it from being
  // deleted as a point without neighbours.
  EXPECT_EQ(EdgesOfAll(graph), (std::vector<Edges>{
                                   {{4, 0.5f}, {5, 1.0f}},
                                   {{5, 1.0f}},
                                   {{5, 1.0f}},
                                   {{5, 1.0f}},
                                   {{0, 0.5f}, {5, 0.5f}},
                                   {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}},
                               }));
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Orvane::Navigation
