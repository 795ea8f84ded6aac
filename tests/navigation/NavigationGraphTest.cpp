/*
 * Checks the whole route from points to paths: a query builds a graph from the points, drops those
 * without neighbours, searches from the start node and hands back a path for the ends it finds.
 * The search tests run once for each search algorithm and expect identical answers. Other tests
 * cover the query that keeps its graph between calls, by comparing it with a fresh build, and the
 * error lines and results of queries that cannot be answered.
 */
#include "navigation/NavigationGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/LogCapture.h"

namespace Orvane::Navigation {

// Kept outside the unnamed namespace: GoogleTest finds PrintTo by argument-dependent lookup, which
// searches the namespace of the enum itself and would not see an overload hidden in the unnamed
// one.
void PrintTo(ShortestPathSearch search, std::ostream* out) {
  *out << (search == ShortestPathSearch::BinaryHeap ? "BinaryHeap" : "SortedList");
}

namespace {

// A small shaft, cell size (2, 1):
//
//   A(0,0) - B(1,0)           B is where the walk starts
//   |
//   C(0,-1) ----------- E(2,-1)
//   |
//   D(0,-2) ------ F(1.5,-2)
//   |
//   G(0.04,-3)                 on D's column within the tolerance
const glm::vec2 CELL_SIZE{2.0f, 1.0f};
// The edges weigh A-B 1, A-C 1, C-D 1, C-E 2, D-F 1.5 and D-G about 1.0008. E and F are 0.5 apart
// in x, so they share no column and stay unjoined. Six edges over seven points form a tree, which
// leaves exactly one route between two points.
const glm::vec2 A{0, 0}, B{1, 0}, C{0, -1}, D{0, -2}, E{2, -1}, F{1.5f, -2}, G{0.04f, -3};
// Shares no row or column with the shaft, so it gets no neighbour there and is deleted from the
// graph.
const glm::vec2 LONELY{5, 5};
const std::vector<glm::vec2> SHAFT{A, B, C, D, E, F, G};

std::vector<glm::vec2> PointsOf(const GraphPath& path) { return {path.Points().begin(), path.Points().end()}; }

using Edges = std::vector<std::pair<int, float>>;
std::vector<Edges> EdgesOfAll(const NavigationGraph& graph) {
  std::vector<Edges> all;
  for (const GraphNode& node : graph.GraphNodes()) {
    all.emplace_back();
    for (const GraphConnection& connection : node.Connections())
      all.back().emplace_back(connection.NodeIndex(), connection.Weight());
  }
  return all;
}

// Deleting nodes shifts the ones behind them, so three things must still agree: a node's index
// with its place in the list, the position lookup with that index, and every edge with an existing
// node other than its own.
void ExpectConsistentNumbering(const NavigationGraph& graph) {
  const auto nodes = graph.GraphNodes();
  for (int place = 0; place < static_cast<int>(nodes.size()); ++place) {
    const GraphNode& node = nodes[static_cast<std::size_t>(place)];
    EXPECT_EQ(node.Index(), place);
    int found = -1;
    EXPECT_TRUE(graph.TryGetNodeIndex(node.Position(), found));
    EXPECT_EQ(found, place);
    for (const GraphConnection& connection : node.Connections()) {
      EXPECT_GE(connection.NodeIndex(), 0);
      EXPECT_LT(connection.NodeIndex(), static_cast<int>(nodes.size()));
      EXPECT_NE(connection.NodeIndex(), place);
    }
  }
}

// The parameter picks the search algorithm; expectations are shared, so a difference between the
// two shows as a failure of one instance.
class NavigationGraphSearch : public testing::TestWithParam<ShortestPathSearch> {};

TEST_P(NavigationGraphSearch, FindsTheShortestPathToEachEndPointInTheirOrder) {
  Testing::LogCapture log;
  NavigationGraph graph(CELL_SIZE, 8, GetParam());
  const std::vector<glm::vec2> ends{F, E, G, B, A};
  const std::vector<GraphPath> paths = graph.GetShortestPaths(SHAFT, B, ends);

  ASSERT_EQ(paths.size(), 5u);
  // Paths follow the order of ends, not of distance. F costs B-A 1 + A-C 1 + C-D 1 + D-F 1.5 = 4.5
  // and E costs 1 + 1 + 2 = 4. The start itself, asked for as an end, gives a one-point path of
  // length 0.
  EXPECT_EQ(PointsOf(paths[0]), (std::vector<glm::vec2>{B, A, C, D, F}));
  EXPECT_FLOAT_EQ(paths[0].Distance(), 4.5f);
  EXPECT_EQ(PointsOf(paths[1]), (std::vector<glm::vec2>{B, A, C, E}));
  EXPECT_FLOAT_EQ(paths[1].Distance(), 4.0f);
  EXPECT_EQ(PointsOf(paths[2]), (std::vector<glm::vec2>{B, A, C, D, G}));
  EXPECT_FLOAT_EQ(paths[2].Distance(), 3.0f + std::sqrt(0.04f * 0.04f + 1.0f));
  EXPECT_EQ(PointsOf(paths[3]), (std::vector<glm::vec2>{B}));
  EXPECT_EQ(paths[3].Distance(), 0.0f);
  EXPECT_EQ(PointsOf(paths[4]), (std::vector<glm::vec2>{B, A}));
  EXPECT_FLOAT_EQ(paths[4].Distance(), 1.0f);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_P(NavigationGraphSearch, GivesAnUnreachableEndPointAnEmptyPathWithTheGreatestDistance) {
  NavigationGraph graph({1, 1}, 0, GetParam());
  // Two separate pairs: every point has a neighbour, so none is deleted, yet no edge leads from
  // the first pair to the second.
  const std::vector<glm::vec2> points{{0, 0}, {1, 0}, {5, 5}, {6, 5}};
  const std::vector<glm::vec2> ends{{6, 5}, {1, 0}};
  const std::vector<GraphPath> paths = graph.GetShortestPaths(points, {0, 0}, ends);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].PointsCount(), 0);
  // The largest finite float, so an unreachable end sorts behind the ends that can be reached.
  EXPECT_EQ(paths[0].Distance(), 3.4028235e38f);
  EXPECT_EQ(PointsOf(paths[1]), (std::vector<glm::vec2>{{0, 0}, {1, 0}}));
}

TEST_P(NavigationGraphSearch, GivesOnlyTheNearestEndsPathTheFirstOfEqualsAndSaysWhenThereIsNone) {
  Testing::LogCapture log;
  NavigationGraph graph(CELL_SIZE, 8, GetParam());
  struct Case {
    std::vector<glm::vec2> ends;
    std::vector<glm::vec2> nearest;
  };
  // From B: A is 1 away, D 3, E 4, F 4.5; an end given twice ties with itself.
  const std::vector<Case> cases{
      {{F, E, G}, {B, A, C, E}},
      {{F, A, E}, {B, A}},
      {{E, E}, {B, A, C, E}},
      {{D, E}, {B, A, C, D}},
  };
  for (const Case& c : cases) {
    const std::optional<GraphPath> path = graph.GetShortestPathToNearest(SHAFT, B, c.ends);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(PointsOf(*path), c.nearest);
    std::vector<GraphPath> all = graph.GetShortestPaths(SHAFT, B, c.ends);
    // Paths compare by distance, and the stable sort keeps equal ones in the order of the ends,
    // which matches the rule that the first of equals wins.
    std::stable_sort(all.begin(), all.end());
    EXPECT_EQ(PointsOf(all.front()), c.nearest) << "the nearest of all the paths";
  }
  EXPECT_TRUE(log.Errors().empty());

  const std::vector<glm::vec2> unreachable{LONELY};
  // LONELY and (6, 5) are one apart and join each other, so the end is in the graph but out of A's
  // reach. That gives a path without points, whereas a start missing from the graph gives no value
  // at all.
  const std::vector<glm::vec2> withLonely{A, B, LONELY, {6, 5}};
  const std::vector<glm::vec2> lonelyEnd{{6, 5}};
  const std::optional<GraphPath> none = graph.GetShortestPathToNearest(withLonely, A, lonelyEnd);
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->PointsCount(), 0);
  EXPECT_EQ(none->Distance(), GraphPath::NO_PATH_DISTANCE);
  EXPECT_FALSE(graph.GetShortestPathToNearest(SHAFT, LONELY, unreachable).has_value()) << "a start outside the graph";
}

TEST_P(NavigationGraphSearch, HandsOutPathsTheCallerMayChangeAndAnEndGivenTwiceTwice) {
  NavigationGraph graph(CELL_SIZE, 0, GetParam());
  const std::vector<glm::vec2> ends{E, E};
  std::vector<GraphPath> paths = graph.GetShortestPaths(SHAFT, B, ends);
  ASSERT_EQ(paths.size(), 2u);
  // Changing one returned path must reach neither its twin for the same end nor the path the graph
  // itself keeps for the node.
  paths[0].RemovePoint(0, 3.0f);
  EXPECT_EQ(PointsOf(paths[1]), (std::vector<glm::vec2>{B, A, C, E}));
  int e = -1;
  ASSERT_TRUE(graph.TryGetNodeIndex(E, e));
  EXPECT_EQ(PointsOf(graph.GetNodePath(e)), (std::vector<glm::vec2>{B, A, C, E}));
}

TEST_P(NavigationGraphSearch, FindsAStartOrEndARoundingAwayAtThePointItStandsFor) {
  // A unit that walked to E stops an ulp or two off it; the same holds within the tolerance.
  Testing::LogCapture log;
  NavigationGraph graph(CELL_SIZE, 0, GetParam());
  const glm::vec2 nearE{std::nextafter(E.x, 9.0f), std::nextafter(E.y, -9.0f)};
  // The tolerance holds for each axis on its own: (-0.05, 0.04) is about 0.064 away in a straight
  // line but still finds A.
  const glm::vec2 nearA{A.x - 0.05f, A.y + 0.04f};
  const std::vector<glm::vec2> ends{nearA, {B.x + 0.03f, B.y - 0.05f}};
  const std::vector<GraphPath> paths = graph.GetShortestPaths(SHAFT, nearE, ends);
  ASSERT_EQ(paths.size(), 2u);
  // The path begins with the node's own position, E, not with the slightly shifted start that was
  // passed in.
  EXPECT_EQ(PointsOf(paths[0]), (std::vector<glm::vec2>{E, C, A}));
  EXPECT_EQ(PointsOf(paths[1]), (std::vector<glm::vec2>{E, C, A, B}));
  EXPECT_TRUE(log.Errors().empty());

  int found = -1;
  EXPECT_FALSE(graph.TryGetNodeIndex({E.x + 0.06f, E.y}, found));
  EXPECT_EQ(found, -1);
  // Of two nodes within reach the nearer is found: D (0, -2) and G (0.04, -3) are a row apart.
  ASSERT_TRUE(graph.TryGetNodeIndex({0.03f, -2.96f}, found));
  EXPECT_EQ(graph.GraphNodes()[static_cast<std::size_t>(found)].Position(), G);
}

TEST_P(NavigationGraphSearch, MakesPointsWithinTheToleranceOfEachOtherOneNode) {
  NavigationGraph graph(CELL_SIZE, 0, GetParam());
  // The third point is within 0.05 of B on both axes and becomes B; the fourth is 0.06 below A and
  // stays a node of its own.
  const std::vector<glm::vec2> points{A, B, {B.x + 0.02f, B.y - 0.05f}, {A.x, A.y - 0.06f}};
  const glm::vec2 ends[] = {B};
  const std::vector<GraphPath> paths = graph.GetShortestPaths(points, {A.x, A.y - 0.06f}, ends);
  ASSERT_EQ(graph.GraphNodes().size(), 3u);
  ASSERT_EQ(paths.size(), 1u);
  // The detour over A proves that the merged node keeps B's first position. The dropped point lies
  // at y = -0.05, only 0.01 off the start's row, and would have been joined to the start directly.
  EXPECT_EQ(PointsOf(paths[0]), (std::vector<glm::vec2>{{A.x, A.y - 0.06f}, A, B}));
}

// The walker's query keeps the shaft's graph and joins the walker's place to it for one leg; each
// leg must answer, and leave the graph, exactly as a build of the shaft's points and the place
// would. The legs run one after another on one graph, so a place left joined, or a shaft's graph
// kept after the shaft changed, shows in a later leg.
TEST_P(NavigationGraphSearch, AnswersTheWalkersLegOnTheKeptGraphAsARebuildWould) {
  // Around the centre O: four points (each joined to the star's rest without O too), then a
  // fifth on its row that finds it full.
  const glm::vec2 O{10, 0}, R{11, 0}, L{9, 0}, U{10, 1}, W{10, -1}, H{10.5f, 0};
  const std::vector<glm::vec2> shaftWithoutB{A, C, D, E, F, G};
  // U and W are 2 apart, beyond the cell height of 1, so without O they would have no neighbour.
  // (10, 2) and (10, -2) give them one each and save them from deletion.
  const std::vector<glm::vec2> star{R, L, U, W, H, {10, 2}, {10, -2}};
  struct Leg {
    const char* name;
    std::vector<glm::vec2> shaft;
    glm::vec2 place;
    glm::vec2 start;
    std::vector<glm::vec2> ends;
  };
  // The order carries meaning. (1.5, -1) joins C, E and F, so forgetting to take it out again
  // would leave extra edges for the legs after it. Changing the shaft while the place stays B
  // catches a graph that is reused because only the place was compared.
  const std::vector<Leg> legs{
      {"from the storage point beside the shaft", shaftWithoutB, B, B, {F, E, G}},
      {"then from another place on the same shaft", shaftWithoutB, {1.5f, -1}, {1.5f, -1}, {A, G}},
      {"from a rounding away from the place", shaftWithoutB, {1.5f, -1}, {1.52f, -1.03f}, {G}},
      {"from a place that is a shaft point", SHAFT, B, B, {F}},
      {"the shaft changed under the same place", shaftWithoutB, B, B, {D}},
      {"a place its neighbours fill before its own turn", star, O, O, {L, H}},
      {"a place nobody joins", shaftWithoutB, LONELY, LONELY, {A}},
      {"an end the shaft lost", {A, C}, B, B, {E}},
      {"back to the first shaft", shaftWithoutB, B, B, {G}},
  };
  NavigationGraph kept(CELL_SIZE, 0, GetParam());
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.name);
    std::vector<glm::vec2> points = leg.shaft;
    // The place goes last, so the rebuild numbers it behind the shaft's points. Edges are compared
    // by index below, so the kept graph has to number it the same way.
    points.push_back(leg.place);
    Testing::LogCapture rebuildLog;
    NavigationGraph rebuilt(CELL_SIZE, 0, GetParam());
    const std::optional<GraphPath> expected = rebuilt.GetShortestPathToNearest(points, leg.start, leg.ends);
    const std::vector<std::string> expectedErrors = rebuildLog.Errors();
    // The same capture goes on to record the kept graph's query, so the rebuild's lines are copied
    // and cleared first.
    rebuildLog.Clear();
    const std::optional<GraphPath> path = kept.GetShortestPathToNearestFrom(leg.shaft, leg.place, leg.start, leg.ends);
    EXPECT_EQ(rebuildLog.Errors(), expectedErrors);
    ASSERT_EQ(path.has_value(), expected.has_value());
    if (path) {
      EXPECT_EQ(PointsOf(*path), PointsOf(*expected));
      EXPECT_EQ(path->Distance(), expected->Distance());
    }
    // Compared even when there was no path: a failed leg must leave the same graph behind as a
    // failed rebuild.
    EXPECT_EQ(EdgesOfAll(kept), EdgesOfAll(rebuilt));
    ExpectConsistentNumbering(kept);
  }
}

TEST(NavigationGraph, BuildsTheWalkersGraphOnlyWhenTheShaftsPointsChange) {
  NavigationGraph graph(CELL_SIZE);
  std::vector<glm::vec2> shaft{A, C, D, E, F, G};
  const std::vector<glm::vec2> toG{G};
  // The shaft is captured by reference and the place doubles as the start. Since the end stays G,
  // only the place varies between these calls.
  const auto leg = [&](glm::vec2 place) { return graph.GetShortestPathToNearestFrom(shaft, place, place, toG); };
  ASSERT_TRUE(leg(B).has_value());
  // F is already a shaft point, so this leg adds no node, and it must not cause a build either.
  ASSERT_TRUE(leg(F).has_value());
  ASSERT_TRUE(leg(B).has_value());
  EXPECT_EQ(graph.BuildCount(), 1) << "legs on an unchanged shaft";

  // G moves off D's column onto F's: a kept graph would still walk down D's column.
  shaft.back() = {1.5f, -3};
  const std::vector<glm::vec2> toMoved{shaft.back()};
  const std::optional<GraphPath> moved = graph.GetShortestPathToNearestFrom(shaft, B, B, toMoved);
  EXPECT_EQ(graph.BuildCount(), 2);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(PointsOf(*moved), (std::vector<glm::vec2>{B, A, C, D, F, {1.5f, -3}}));

  graph.ClearGraph();
  ASSERT_TRUE(graph.GetShortestPathToNearestFrom(shaft, B, B, toMoved).has_value());
  // The points are the same as in the last leg, so only the clearing can have forced this build.
  // The counter itself survives the clearing and goes from 2 to 3.
  EXPECT_EQ(graph.BuildCount(), 3) << "after the graph was cleared";
}

INSTANTIATE_TEST_SUITE_P(BothSearches, NavigationGraphSearch,
                         testing::Values(ShortestPathSearch::BinaryHeap, ShortestPathSearch::SortedList),
                         [](const testing::TestParamInfo<ShortestPathSearch>& info) {
                           return info.param == ShortestPathSearch::BinaryHeap ? "BinaryHeap" : "SortedList";
                         });

// One query with the exact error lines it must log, in order, and the last point of each path it
// must still return.
struct FailingQuery {
  std::string name;
  std::vector<glm::vec2> points;
  glm::vec2 start;
  std::vector<glm::vec2> ends;
  std::vector<std::string> errors;
  std::vector<glm::vec2> pathEnds;
};
void PrintTo(const FailingQuery& value, std::ostream* out) { *out << value.name; }

class NavigationGraphFailingQuery : public testing::TestWithParam<FailingQuery> {};

TEST_P(NavigationGraphFailingQuery, LogsEachMissingPointAndReturnsThePathsItCan) {
  const FailingQuery& query = GetParam();
  Testing::LogCapture log;
  NavigationGraph graph(CELL_SIZE);
  const std::vector<GraphPath> paths = graph.GetShortestPaths(query.points, query.start, query.ends);
  EXPECT_EQ(log.Errors(), query.errors);
  std::vector<glm::vec2> pathEnds;
  // Needs at least one point in each path, since an empty one would ask for point -1. The cases
  // therefore use ends that are either reachable or absent from the graph, not cut off inside it.
  for (const GraphPath& path : paths) pathEnds.push_back(path.GetPoint(path.PointsCount() - 1));
  EXPECT_EQ(pathEnds, query.pathEnds);
}

// A missing start or an empty graph gives no paths at all, while a missing end is logged and
// skipped and the others keep their order. Deleting the only point leaves the graph empty, hence
// the second line in that case. Coordinates are printed with two decimals: 1.005 as a float lies
// just below that value and comes out as 1.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationGraphFailingQuery,
    testing::Values(
        FailingQuery{"NoPoints", {}, A, {B}, {"Node graph is empty!"}, {}},
        FailingQuery{
            "OnlyALonelyPoint",
            {LONELY},
            LONELY,
            {LONELY},
            {"Node(index: 0, position: (5.00, 5.00)) do not have any neighbours, invalid node, deleting it from graph!",
             "Node graph is empty!"},
            {}},
        FailingQuery{
            "StartNotInTheGraph", SHAFT, {9, 9}, {E, F}, {"Start point (9.00, 9.00) is not in the graph!"}, {}},
        FailingQuery{
            "StartDeletedForHavingNoNeighbour",
            {A, B, LONELY},
            LONELY,
            {B},
            {"Node(index: 2, position: (5.00, 5.00)) do not have any neighbours, invalid node, deleting it from graph!",
             "Start point (5.00, 5.00) is not in the graph!"},
            {}},
        FailingQuery{"OneOfThreeEndsNotInTheGraph",
                     SHAFT,
                     B,
                     {E, {1.5f, -3.0f}, F},
                     {"End point (1.50, -3.00) is not in the graph!"},
                     {E, F}},
        FailingQuery{"NoEndInTheGraph",
                     SHAFT,
                     B,
                     {{-0.25f, 7.0f}, {1.005f, -2.0f}},
                     {"End point (-0.25, 7.00) is not in the graph!", "End point (1.00, -2.00) is not in the graph!",
                      "End node indexes is empty!"},
                     {}}),
    [](const testing::TestParamInfo<FailingQuery>& info) { return info.param.name; });

TEST(NavigationGraph, DeletesPointsWithoutNeighboursAndKeepsTheRestIntact) {
  Testing::LogCapture log;
  NavigationGraph withLonely(CELL_SIZE);
  const std::vector<glm::vec2> points{LONELY, A, B, {-7, 3}, C, D, E, F, G};
  const std::vector<glm::vec2> ends{G, F};
  const std::vector<GraphPath> paths = withLonely.GetShortestPaths(points, B, ends);

  // Both lines use the numbering from before any deletion: (-7, 3) is still reported as index 3,
  // although removing LONELY would already have moved it to 2.
  EXPECT_EQ(
      log.Errors(),
      (std::vector<std::string>{
          "Node(index: 0, position: (5.00, 5.00)) do not have any neighbours, invalid node, deleting it from graph!",
          "Node(index: 3, position: (-7.00, 3.00)) do not have any neighbours, invalid node, deleting it from "
          "graph!"}));
  ExpectConsistentNumbering(withLonely);
  // Starts at 0, a valid index, so the check below shows that a failed lookup overwrites it with
  // -1.
  int lonely = 0;
  EXPECT_FALSE(withLonely.TryGetNodeIndex(LONELY, lonely));
  EXPECT_EQ(lonely, -1);

  NavigationGraph without(CELL_SIZE);
  without.BuildGraph(SHAFT);
  // The surviving points are in SHAFT's order, so after renumbering both the edge targets and
  // their order must match a graph that never held the two extra points.
  EXPECT_EQ(EdgesOfAll(withLonely), EdgesOfAll(without));
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(PointsOf(paths[0]), (std::vector<glm::vec2>{B, A, C, D, G}));
  EXPECT_EQ(PointsOf(paths[1]), (std::vector<glm::vec2>{B, A, C, D, F}));
}

TEST(NavigationGraph, RebuildsFromScratchOnEveryQuery) {
  NavigationGraph graph(CELL_SIZE);
  const std::vector<glm::vec2> ends{E};
  (void)graph.GetShortestPaths(SHAFT, B, ends);
  const std::vector<glm::vec2> smaller{A, C, E};
  const std::vector<GraphPath> paths = graph.GetShortestPaths(smaller, A, ends);
  // E was node 4 in the first query and is node 2 now; nodes or indexes left from the earlier
  // build would break the count or the path.
  EXPECT_EQ(graph.GraphNodes().size(), 3u);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(PointsOf(paths[0]), (std::vector<glm::vec2>{A, C, E}));
}

TEST(NavigationGraph, ClearingEmptiesNodesPointsAndSearch) {
  NavigationGraph graph(CELL_SIZE);
  const std::vector<glm::vec2> ends{E};
  (void)graph.GetShortestPaths(SHAFT, B, ends);
  graph.Dispose();
  EXPECT_TRUE(graph.GraphNodes().empty());
  int found = 0;
  EXPECT_FALSE(graph.TryGetNodeIndex(B, found));
  // Stored paths go along with the nodes, so even index 0 is out of range.
  EXPECT_THROW((void)graph.GetNodePath(0), std::out_of_range);
}

TEST(NavigationGraph, NamesTheNodeWhenAskedToSearchFromOneItDoesNotHave) {
  NavigationGraph graph(CELL_SIZE);
  graph.BuildGraph(SHAFT);
  try {
    // Seven points give nodes 0 to 6, which makes 7 the first index out of range.
    graph.CalculateNodesPaths(7);
    FAIL() << "expected an out-of-range error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "NavigationGraph cannot search from node 7: expected 0 <= index < 7 (its node count)");
  }
  // Index 0 is valid, so this returns a path without points instead of throwing; the rejected
  // search has stored nothing.
  EXPECT_EQ(graph.GetNodePath(0).PointsCount(), 0);  // no search since the build
}

}  // namespace
}  // namespace Orvane::Navigation
