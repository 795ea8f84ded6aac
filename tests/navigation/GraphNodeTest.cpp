/*
 * Checks how a graph node stores its outgoing edges: in the order added, one per target, up to an
 * optional limit. A captured log shows whether an edge was dropped silently or refused with an
 * error.
 */
#include "navigation/GraphNode.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/LogCapture.h"

namespace Orvane::Navigation {
namespace {

std::vector<std::pair<int, float>> EdgesOf(const GraphNode& node) {
  std::vector<std::pair<int, float>> edges;
  for (const GraphConnection& connection : node.Connections())
    edges.emplace_back(connection.NodeIndex(), connection.Weight());
  return edges;
}

TEST(GraphNode, KeepsTheFirstEdgeToANodeAndItsWeight) {
  GraphNode node(0, {0, 0}, 4);
  node.AddConnection({2, 1.0f});
  node.AddConnection({1, 3.0f});
  // A repeat is dropped even when it is cheaper: target 2 keeps 1.0, not 0.5.
  node.AddConnection({2, 0.5f});
  EXPECT_EQ(EdgesOf(node), (std::vector<std::pair<int, float>>{{2, 1.0f}, {1, 3.0f}}));
  EXPECT_TRUE(node.HasConnectionTo(1));
  EXPECT_FALSE(node.HasConnectionTo(0));
}

TEST(GraphNode, AFullNodeRefusesANewEdgeWithAnErrorLineButNotARepeatedOne) {
  Testing::LogCapture log;
  GraphNode node(3, {1.5f, -3.0f}, 2);
  node.AddConnection({0, 1.0f});
  EXPECT_FALSE(node.IsMaxEdgesCountReached());
  node.AddConnection({1, 1.0f});
  EXPECT_TRUE(node.IsMaxEdgesCountReached());
  // The repeat is recognised before the limit is applied, so a full node ignores it without an
  // error line.
  node.AddConnection({1, 9.0f});
  EXPECT_TRUE(log.Errors().empty());

  node.AddConnection({2, 1.0f});
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"Max edges count reached for node! Index: 3, position: (1.50, -3.00)"}));
  EXPECT_EQ(EdgesOf(node), (std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 1.0f}}));
}

TEST(GraphNode, WithoutALimitTakesAnyNumberOfEdges) {
  // Leaving out the third argument means no limit.
  GraphNode node(0, {0, 0});
  EXPECT_EQ(node.MaxEdgesCount(), GraphNode::UNLIMITED_EDGES_COUNT);
  for (int target = 1; target <= 20; ++target) node.AddConnection({target, 1.0f});
  EXPECT_EQ(node.Connections().size(), 20u);
  EXPECT_FALSE(node.IsMaxEdgesCountReached());
}

}  // namespace
}  // namespace Orvane::Navigation
