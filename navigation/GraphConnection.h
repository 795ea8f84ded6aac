#pragma once
// One directed, weighted edge of the navigation graph. The search's open list reuses the same
// record, with `Weight` then carrying the length of the path found so far.

namespace Orvane::Navigation {

class GraphConnection {
 public:
  constexpr GraphConnection() = default;
  constexpr GraphConnection(int nodeIndex, float weight) : nodeIndex(nodeIndex), weight(weight) {}

  // Place of the target node in the graph's node list.
  constexpr int NodeIndex() const { return nodeIndex; }
  // Edge length in world units.
  constexpr float Weight() const { return weight; }

 private:
  int nodeIndex = 0;
  float weight = 0.0f;
};

}  // namespace Orvane::Navigation
