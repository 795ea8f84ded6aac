// The game's update work at scale: 1,000 working cells and 10,000 workers, every cell's tunnel
// dug, its mine bought and built, and its ten workers mining. Measures one frame without
// drawing (the aim is at most 2 ms), the heap allocations of a steady frame (the aim is none), and
// a whole frame drawn at 540 x 960 with the camera at the top of the shaft, where nearly every
// cell lies off the screen (the aim is 8 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "engine/scene_render/RenderSystem.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "support/AllocationCounter.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace {

using namespace Orvane;
using Game::WorkCells::WorkingCell;

constexpr int COLUMNS = 10;
constexpr int ROWS = 100;
constexpr int WORKERS_PER_CELL = 10;
constexpr float FRAME = 1.0f / 60.0f;
// Set-up frames are long so the shaft opens quickly; the measured frames are the game's own.
constexpr float SETUP_FRAME = 0.25f;
constexpr int SETUP_FRAME_LIMIT = 5000;

// The shaft below a storehouse: COLUMNS × ROWS working cells, each with its own ten workers,
// all of them mining. Mining never fills a pile in any run this long.
class MiningShaft {
 public:
  MiningShaft() : level(COLUMNS) {
    level.AddWorldCamera();
    level.AddStorehouse({0, 1});
    // Ten points on each stage: WORKERS_PER_CELL.
    const Engine::GameObject& cell = level.Templates().Copy(
        "mining_cell", "Cell",
        "{WorkingCell.priceBuildMine: 10, WorkingCell.goldIncomePerSecond: 1, WorkingCell.goldStorageCapacity: "
        "2000000000,"
        " WorkingCell.secondsOpeningTunnelByOneWorker: 1, WorkingCell.secondsOpeningMineByOneWorker: 1,"
        " MiningState: {MiningState.delayBeforeStartMining: 0.5}}");
    for (int y = 0; y > -ROWS; --y)
      for (int x = 0; x < COLUMNS; ++x) cells.push_back(&level.AddWorkingCell({x, y}, cell));
    level.Compose();
    level.RunFrames(1, SETUP_FRAME);

    const Engine::GameObject& workerTemplate = level.Templates().Copy("worker", "Worker");
    workers.reserve(cells.size() * WORKERS_PER_CELL);
    for (std::size_t i = 0; i < cells.size() * WORKERS_PER_CELL; ++i) {
      Engine::GameObject& object = level.GetContainer().InstantiatePrefab(workerTemplate, &level.Root());
      workers.push_back(object.GetComponent<Game::Workers::Worker>());
    }

    OpenEveryTunnel();
    BuyEveryMine();
    RunUntil("every cell mining", [](const WorkingCell& c) { return c.MiningState().IsMining(); });
  }

  Engine::Scene& Scene() { return level.GetScene(); }

 private:
  // A cell takes workers once a neighbour's tunnel lets them through, so the shaft fills row by
  // row from the storehouse down as the tunnels open.
  void OpenEveryTunnel() {
    std::vector<bool> staffed(cells.size(), false);
    std::size_t nextWorker = 0;
    std::size_t staffedCount = 0;
    for (int frame = 0; staffedCount < cells.size(); ++frame) {
      if (frame > SETUP_FRAME_LIMIT) throw std::runtime_error("the shaft did not fill with workers");
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (staffed[i] || !cells[i]->TryPlaceWorker(*workers[nextWorker])) continue;
        ++nextWorker;
        for (int w = 1; w < WORKERS_PER_CELL; ++w) cells[i]->TryPlaceWorker(*workers[nextWorker++]);
        staffed[i] = true;
        ++staffedCount;
      }
      level.RunFrames(1, SETUP_FRAME);
    }
    RunUntil("every tunnel ready", [](const WorkingCell& c) { return c.ReadyTunnelState().IsReadyTunnel(); });
  }

  void BuyEveryMine() {
    // Each mine paid for as a player pays: an offer the gold cannot cover is refused.
    for (WorkingCell* cell : cells) {
      Testing::BuyMine(*cell, level.Gold());
      if (!cell->IsBuyMine()) throw std::runtime_error("a cell refused its mine");
    }
  }

  template <class Predicate>
  void RunUntil(const char* what, Predicate done) {
    for (int frame = 0;; ++frame) {
      bool all = true;
      for (const WorkingCell* cell : cells) all = all && done(*cell);
      if (all) return;
      if (frame > SETUP_FRAME_LIMIT) throw std::runtime_error(std::string("never reached: ") + what);
      level.RunFrames(1, SETUP_FRAME);
    }
  }

  Testing::CellLevel level;
  std::vector<WorkingCell*> cells;
  std::vector<Game::Workers::Worker*> workers;
};

MiningShaft& Shaft() {
  static MiningShaft shaft;
  return shaft;
}

// One frame of the frame loop with nothing drawn: input, tasks, starts, updates, tweens.
void BM_MiningShaft_UpdateFrame(benchmark::State& state) {
  Engine::Scene& scene = Shaft().Scene();
  for (auto _ : state) scene.RunFrame(FRAME);
  state.counters["behaviours"] = static_cast<double>(scene.BehaviourCount());
}
BENCHMARK(BM_MiningShaft_UpdateFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn: the update, then the world, the cells' widgets and the interface.
void BM_MiningShaft_DrawnFrame(benchmark::State& state) {
  Engine::Scene& scene = Shaft().Scene();
  Engine::Render::Window window{Engine::Render::WindowSettings{.headless = true}};
  Engine::Render::Canvas canvas{window};
  Engine::RenderSystem renderSystem;
  for (int i = 0; i < 3; ++i) renderSystem.Draw(scene, canvas);  // warm: text textures, list storage
  for (auto _ : state) {
    scene.RunFrame(FRAME);
    renderSystem.Draw(scene, canvas);
  }
  state.counters["commands"] = static_cast<double>(renderSystem.LastCommandCount());
}
BENCHMARK(BM_MiningShaft_DrawnFrame)->Unit(benchmark::kMillisecond);

// Averaged over whole seconds of frames, so the once-a-second mining ticks of every cell count.
void BM_MiningShaft_SteadyFrameAllocations(benchmark::State& state) {
  Engine::Scene& scene = Shaft().Scene();
  constexpr int FRAMES_PER_ITERATION = 120;
  for (int i = 0; i < FRAMES_PER_ITERATION; ++i) scene.RunFrame(FRAME);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = Bench::AllocationCount();
    for (int i = 0; i < FRAMES_PER_ITERATION; ++i) scene.RunFrame(FRAME);
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * FRAMES_PER_ITERATION);
}
BENCHMARK(BM_MiningShaft_SteadyFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
