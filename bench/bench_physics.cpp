// Point queries on a level-sized layout of cell hit shapes: the broadphase query of the physics
// world against a plain scan over the same shapes. Reports the time and the heap allocations of one
// query (the query must not allocate).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/grids/GridGeometry.h"
#include "support/AllocationCounter.h"

namespace {

using Orvane::Engine::Layers;
using Orvane::Engine::PhysicsWorld2D;

// Builds one fixed layout of boxes and query points, keeps it twice, as shapes in the physics
// world and as a flat list, and times the same point query on both. The layout is created on the
// first request and checked before any timing: a mismatch between the two answers aborts the
// program. Both benchmarks then go through one shared loop that differs only in the callable it is
// given, so they see the same points in the same order with the same output buffer.
constexpr int COLUMNS = 10;
constexpr int ROWS = 100;
constexpr int CELLS_LAYER = 8;
constexpr int QUERY_POINTS = 4096;

struct PlainBox {
  glm::vec2 center;
  glm::vec2 half;
  int layer;
  void* userData;
};

struct Layout {
  Orvane::Game::Grids::GridGeometry grid{{COLUMNS, ROWS}, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}};
  std::vector<int> owners = std::vector<int>(COLUMNS * ROWS);
  std::vector<PlainBox> boxes;
  std::vector<glm::vec2> points;
  PhysicsWorld2D world;

  Layout() {
    int next = 0;
    for (int column = grid.MinIndex().x; column <= grid.MaxIndex().x; ++column)
      for (int row = 0; row < ROWS; ++row) {
        const glm::vec3 center = grid.ConvertCellIndexToCellWorldPosition({column, row});
        // The address of each owners element serves as the identity of its cell. The vector gets
        // its full size of 1,000 at construction and must not be resized later, since both the
        // world and the flat list keep these pointers.
        AddBox({center.x, center.y}, {0.5f, 0.5f}, CELLS_LAYER, &owners[next++]);
      }
    // Mostly cell centres, as the grid asks, with a tenth of the points off the layout.
    std::mt19937 random(12345);
    // The drawn columns reach one past each side of the grid and the rows start at -10, so some
    // points hit nothing and the cost of a miss is measured too. The seed is fixed, but standard
    // libraries may map it to different points.
    std::uniform_int_distribution<int> column(grid.MinIndex().x - 1, grid.MaxIndex().x + 1);
    std::uniform_int_distribution<int> row(-10, ROWS - 1);
    for (int i = 0; i < QUERY_POINTS; ++i) {
      const glm::vec3 p = grid.ConvertCellIndexToCellWorldPosition({column(random), row(random)});
      points.push_back({p.x, p.y});
    }
    CheckBothQueriesAgree();
  }

  // A benchmark of a wrong query would mean nothing: both must report the same shapes everywhere.
  void CheckBothQueriesAgree();

  void AddBox(glm::vec2 center, glm::vec2 half, int layer, void* userData) {
    // The world takes full sizes while the flat list keeps halves: a half of 0.5 becomes a side of
    // 1.0. Both copies are written here together so that they can't drift apart.
    world.CreateBox({half * 2.0f, {0.0f, 0.0f}, 0.0f}, layer, userData, {center, 0.0f, {1.0f, 1.0f}});
    boxes.push_back({center, half, layer, userData});
  }
};

Layout& SharedLayout() {
  // The benchmark library may call a benchmark function several times while it settles the
  // iteration count. The static keeps one layout for all those calls.
  static Layout layout;
  return layout;
}

int BruteForceOverlap(const std::vector<PlainBox>& boxes, glm::vec2 point, std::uint32_t mask, std::span<void*> out) {
  std::size_t count = 0;
  for (const PlainBox& box : boxes) {
    // The layer is a bit position and must lie in 0 to 31. Layer 8 tests bit 256.
    if ((mask & (1u << box.layer)) == 0) continue;
    const glm::vec2 d = point - box.center;
    // A point exactly on an edge counts as inside, so a point on the border of two neighbours
    // would hit both.
    if (std::abs(d.x) > box.half.x || std::abs(d.y) > box.half.y) continue;
    out[count++] = box.userData;
    // The size is tested only after a store, so out must have room for at least one pointer. A
    // query at a cell centre finds a single box, which doesn't fill the two-slot buffer of the
    // benchmark, so the scan goes through all boxes.
    if (count == out.size()) break;
  }
  return static_cast<int>(count);
}

void Layout::CheckBothQueriesAgree() {
  const std::uint32_t mask = Layers::Bit(CELLS_LAYER);
  for (glm::vec2 point : points) {
    std::array<void*, 4> fromWorld{}, fromScan{};
    const int worldCount = world.OverlapPoint(point, mask, fromWorld);
    const int scanCount = BruteForceOverlap(boxes, point, mask, fromScan);
    // The two queries may report shapes in different orders, so the results are compared as sets.
    // Different counts also fail this test.
    if (!std::is_permutation(fromWorld.begin(), fromWorld.begin() + worldCount, fromScan.begin(),
                             fromScan.begin() + scanCount)) {
      std::fprintf(stderr, "the queries disagree at (%g, %g): %d shapes against %d\n", point.x, point.y, worldCount,
                   scanCount);
      std::abort();
    }
  }
}

template <class Query>
void RunQueries(benchmark::State& state, Query query) {
  Layout& layout = SharedLayout();
  const std::uint32_t mask = Layers::Bit(CELLS_LAYER);
  std::array<void*, 2> buffer{};
  std::size_t next = 0;
  std::int64_t found = 0;
  // Read after the layout exists, so that building it doesn't count as allocations of the queries.
  const auto allocationsBefore = Orvane::Bench::AllocationCount();
  for (auto _ : state) {
    const int count = query(layout, layout.points[next], mask, std::span<void*>(buffer));
    found += count;
    benchmark::DoNotOptimize(buffer.data());
    next = (next + 1) % layout.points.size();
  }
  const auto allocations = Orvane::Bench::AllocationCount() - allocationsBefore;
  state.counters["allocs/query"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["hits/query"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
  state.counters["shapes"] = static_cast<double>(layout.boxes.size());
}

void BM_OverlapPointBroadphase(benchmark::State& state) {
  RunQueries(state, [](Layout& layout, glm::vec2 point, std::uint32_t mask, std::span<void*> out) {
    return layout.world.OverlapPoint(point, mask, out);
  });
}
BENCHMARK(BM_OverlapPointBroadphase);

void BM_OverlapPointBruteForce(benchmark::State& state) {
  RunQueries(state, [](Layout& layout, glm::vec2 point, std::uint32_t mask, std::span<void*> out) {
    return BruteForceOverlap(layout.boxes, point, mask, out);
  });
}
BENCHMARK(BM_OverlapPointBruteForce);

}  // namespace
