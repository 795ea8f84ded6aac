#pragma once
// Which single-source search the navigation graph runs. Both give every node its shortest
// distance; among equally short paths each may pick a different one.

namespace Orvane::Navigation {

enum class ShortestPathSearch {
  // Dijkstra's search with a binary heap as its open list; the game's choice.
  BinaryHeap,
  // The plain search that re-sorts its open list on every step and copies a path on every
  // improvement (`CalculateSortedListShortestPaths`); kept to check and measure the other against.
  SortedList,
};

}  // namespace Orvane::Navigation
