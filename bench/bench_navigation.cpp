// One navigation query as the manager makes it before a leg: rebuild the graph from a shaft's
// points, then find the shortest paths from where the manager stands to every mine's elevator
// point. "FromStorage" starts at the storage point; "FromMine" at a collect point of the deepest
// cell, which joins the graph through a one-way edge to its full elevator point.
// Each size runs with the binary-heap search the game uses and with the sorted-list search it is
// checked against; "Search" measures the search alone on a built graph (the heap search keeps
// a tree and builds paths only when they are handed out, the sorted-list search builds a path
// for every node as it goes). "KeptShaftLeg" is the game's leg: the shaft's graph kept, the place
// where the manager stands joined for the one search.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "navigation/NavigationGraph.h"
#include "support/AllocationCounter.h"
#include "support/ShaftPoints.h"

namespace {

using Orvane::Navigation::GraphPath;
using Orvane::Navigation::NavigationGraph;
using Orvane::Navigation::ShortestPathSearch;

void CountGraph(benchmark::State& state, const NavigationGraph& graph, const std::vector<GraphPath>& paths) {
  std::int64_t edges = 0;
  for (const auto& node : graph.GraphNodes()) edges += static_cast<std::int64_t>(node.Connections().size());
  std::int64_t reached = 0;
  for (const GraphPath& path : paths) reached += path.PointsCount() > 0 ? 1 : 0;
  state.counters["nodes"] = static_cast<double>(graph.GraphNodes().size());
  state.counters["edges"] = static_cast<double>(edges);
  state.counters["reachedMines"] = static_cast<double>(reached);
}

Orvane::Bench::ShaftPoints Shaft(const benchmark::State& state) {
  return Orvane::Bench::MakeShaftPoints(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void Query(benchmark::State& state, ShortestPathSearch search, bool fromMine) {
  const auto shaft = Shaft(state);
  const glm::vec2 start = fromMine ? shaft.collectPoints.back() : shaft.storagePoint;
  const std::vector<glm::vec2> points = Orvane::Bench::LegGraphPoints(shaft, start);
  NavigationGraph graph(shaft.graphCellSize, static_cast<int>(points.size()), search);
  std::vector<GraphPath> paths = graph.GetShortestPaths(points, start, shaft.elevatorPoints);
  const std::uint64_t allocationsBefore = Orvane::Bench::AllocationCount();
  for (auto _ : state) {
    paths = graph.GetShortestPaths(points, start, shaft.elevatorPoints);
    benchmark::DoNotOptimize(paths.data());
  }
  state.counters["allocsPerQuery"] = static_cast<double>(Orvane::Bench::AllocationCount() - allocationsBefore) /
                                     static_cast<double>(state.iterations());
  CountGraph(state, graph, paths);
}

// What the manager asks at each leg: the path to the nearest mine only.
void QueryNearest(benchmark::State& state, ShortestPathSearch search) {
  const auto shaft = Shaft(state);
  const glm::vec2 start = shaft.collectPoints.back();
  const std::vector<glm::vec2> points = Orvane::Bench::LegGraphPoints(shaft, start);
  NavigationGraph graph(shaft.graphCellSize, static_cast<int>(points.size()), search);
  std::optional<GraphPath> path = graph.GetShortestPathToNearest(points, start, shaft.elevatorPoints);
  const std::uint64_t allocationsBefore = Orvane::Bench::AllocationCount();
  for (auto _ : state) {
    path = graph.GetShortestPathToNearest(points, start, shaft.elevatorPoints);
    benchmark::DoNotOptimize(path);
  }
  state.counters["allocsPerQuery"] = static_cast<double>(Orvane::Bench::AllocationCount() - allocationsBefore) /
                                     static_cast<double>(state.iterations());
  state.counters["pathPoints"] = path ? static_cast<double>(path->PointsCount()) : 0.0;
}

// The manager's leg as the game makes it: the shaft's graph kept from leg to leg, the place the
// manager stands at joined per leg (two collect points in turn, so every leg joins a new place).
void KeptShaftLeg(benchmark::State& state, ShortestPathSearch search) {
  const auto shaft = Shaft(state);
  std::vector<glm::vec2> shaftPoints = shaft.elevatorPoints;
  shaftPoints.push_back(shaft.storehouseElevatorPoint);
  const glm::vec2 places[] = {shaft.collectPoints.back(), shaft.collectPoints[shaft.collectPoints.size() / 2]};
  NavigationGraph graph(shaft.graphCellSize, static_cast<int>(shaftPoints.size()) + 1, search);
  std::optional<GraphPath> path =
      graph.GetShortestPathToNearestFrom(shaftPoints, places[0], places[0], shaft.elevatorPoints);
  const int buildsBefore = graph.BuildCount();
  const std::uint64_t allocationsBefore = Orvane::Bench::AllocationCount();
  std::size_t leg = 0;
  for (auto _ : state) {
    const glm::vec2 place = places[++leg % 2];
    path = graph.GetShortestPathToNearestFrom(shaftPoints, place, place, shaft.elevatorPoints);
    benchmark::DoNotOptimize(path);
  }
  const auto perLeg = [&](double count) { return count / static_cast<double>(state.iterations()); };
  state.counters["allocsPerQuery"] = perLeg(static_cast<double>(Orvane::Bench::AllocationCount() - allocationsBefore));
  state.counters["buildsPerQuery"] = perLeg(graph.BuildCount() - buildsBefore);
  state.counters["pathPoints"] = path ? static_cast<double>(path->PointsCount()) : 0.0;
}

void Search(benchmark::State& state, ShortestPathSearch search) {
  const auto shaft = Shaft(state);
  const std::vector<glm::vec2> points = Orvane::Bench::LegGraphPoints(shaft, shaft.storagePoint);
  NavigationGraph graph(shaft.graphCellSize, static_cast<int>(points.size()), search);
  graph.BuildGraph(points);
  int start = -1;
  graph.TryGetNodeIndex(shaft.storagePoint, start);
  std::vector<int> ends;
  for (const auto point : shaft.elevatorPoints) {
    int end = -1;
    if (graph.TryGetNodeIndex(point, end)) ends.push_back(end);
  }
  for (auto _ : state) {
    graph.CalculateNodesPaths(start);
    benchmark::ClobberMemory();
  }
  std::vector<GraphPath> paths;
  for (const int end : ends) paths.push_back(graph.GetNodePath(end));
  CountGraph(state, graph, paths);
}

// {working cells, columns}: a default-sized level, then growing shafts four cells wide, then
// wider levels whose search frontier is larger.
void ShaftSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"cells", "columns"});
  for (const auto& args :
       std::vector<std::vector<std::int64_t>>{{16, 4}, {10, 4}, {100, 4}, {1000, 4}, {100, 10}, {1000, 32}, {10000, 4}})
    benchmark->Args(args);
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Query, FromStorage / BinaryHeap, ShortestPathSearch::BinaryHeap, false)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(Query, FromStorage / SortedList, ShortestPathSearch::SortedList, false)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(Query, FromMine / BinaryHeap, ShortestPathSearch::BinaryHeap, true)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(Query, FromMine / SortedList, ShortestPathSearch::SortedList, true)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(QueryNearest, FromMine / BinaryHeap, ShortestPathSearch::BinaryHeap)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(KeptShaftLeg, BinaryHeap, ShortestPathSearch::BinaryHeap)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(Search, BinaryHeap, ShortestPathSearch::BinaryHeap)->Apply(ShaftSizes);
BENCHMARK_CAPTURE(Search, SortedList, ShortestPathSearch::SortedList)->Apply(ShaftSizes);

}  // namespace
