#pragma once
// Equality of edges inside one node's edge set: a node holds at most one edge per target, so
// two edges are the same edge when they lead to the same node, whatever their weights.
#include <cstddef>

#include "navigation/GraphConnection.h"

namespace Orvane::Navigation {

struct GraphNodeConnectionEqualityComparer {
  constexpr bool operator()(const GraphConnection& a, const GraphConnection& b) const {
    return a.NodeIndex() == b.NodeIndex();
  }
  constexpr std::size_t Hash(const GraphConnection& connection) const {
    return static_cast<std::size_t>(connection.NodeIndex());
  }
};

}  // namespace Orvane::Navigation
