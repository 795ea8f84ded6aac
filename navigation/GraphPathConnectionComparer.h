#pragma once
// Order of the search's open-list entries: shortest path length found so far first.
#include "navigation/GraphConnection.h"

namespace Orvane::Navigation {

struct GraphPathConnectionComparer {
  constexpr bool operator()(const GraphConnection& a, const GraphConnection& b) const {
    return a.Weight() < b.Weight();
  }
};

}  // namespace Orvane::Navigation
