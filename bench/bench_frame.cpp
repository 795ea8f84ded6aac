// The frame loop's own cost: dispatching Update to many behaviours, checking many waiting
// tasks, and the heap allocations of a steady frame (which must be none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/async/Task.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Orvane::Engine;

// Doubles as the divisor of the per-item counters, so Populate and StartWaiting must each create
// exactly this many.
constexpr int COUNT = 10'000;
constexpr float FRAME = 1.0f / 60.0f;

// Two classes with empty updates, alternated, so neither loop can guess the one target.
class EmptyA : public Behaviour {
 public:
  void Update() override {}
};
// Derives from EmptyA so that one vector of EmptyA pointers can hold both classes while Update
// still goes through the virtual table.
class EmptyB : public EmptyA {
 public:
  void Update() override {}
};

// The scene holds the objects; the returned pointers only borrow them, so use them while its world
// lives.
std::vector<EmptyA*> Populate(Scene& scene) {
  std::vector<EmptyA*> behaviours;
  behaviours.reserve(COUNT);
  for (int i = 0; i < COUNT; ++i) {
    GameObject& object = scene.CreateObject("B");
    if (i % 2)
      behaviours.push_back(&object.AddComponent<EmptyB>());
    else
      behaviours.push_back(&object.AddComponent<EmptyA>());
  }
  scene.RunFrame(FRAME);  // every behaviour starts
  return behaviours;
}

// The coroutine keeps a reference, not a copy, so the flag must outlive every task waiting on it.
Task<> WaitForever(const bool& release) {
  co_await WaitUntil([&release] { return release; }, Timing::Early);
}

void StartWaiting(Scene& scene, const bool& release) {
  for (int i = 0; i < COUNT; ++i) WaitForever(release).Forget();
  scene.RunFrame(FRAME);
  scene.RunFrame(FRAME);  // both of the scheduler's lists have grown to their steady size
}

// Turns the count into seconds per item: the count is multiplied by the iterations, divided by the
// elapsed time, then inverted. With 10,000 items and 1,000 iterations in 0.05 s, that is 200
// million items a second, shown as 5 ns.
benchmark::Counter PerItem(double items) {
  return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdatePhase_SceneFrame(benchmark::State& state) {
  World world;
  Scene& scene = world.GetScene();
  Populate(scene);
  for (auto _ : state) scene.RunFrame(FRAME);
  state.counters["per_behaviour"] = PerItem(COUNT);
}
BENCHMARK(BM_UpdatePhase_SceneFrame)->Unit(benchmark::kMicrosecond);

// The baseline for the scene's frame: the same behaviours called straight from a vector, so the
// difference between the two is what the scene's loop adds.
void BM_UpdatePhase_PlainVirtualLoop(benchmark::State& state) {
  World world;
  Scene& scene = world.GetScene();
  std::vector<EmptyA*> behaviours = Populate(scene);
  for (auto _ : state) {
    for (EmptyA* behaviour : behaviours) behaviour->Update();
    benchmark::ClobberMemory();
  }
  state.counters["per_behaviour"] = PerItem(COUNT);
}
BENCHMARK(BM_UpdatePhase_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void BM_WaitingTasks(benchmark::State& state) {
  // Declared outside the inner block so that it is destroyed after the world whose tasks refer to
  // it. It stays false, so the tasks keep waiting through every measured frame.
  bool release = false;
  {
    World world;
    Scene& scene = world.GetScene();
    StartWaiting(scene, release);
    for (auto _ : state) scene.RunFrame(FRAME);
    state.counters["per_task"] = PerItem(COUNT);
  }
}
BENCHMARK(BM_WaitingTasks)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrame_Allocations(benchmark::State& state) {
  bool release = false;
  {
    World world;
    Scene& scene = world.GetScene();
    Populate(scene);
    StartWaiting(scene, release);
    // Read only after both kinds of load have settled, and again before the counter is stored,
    // since adding an entry to the counters can allocate too.
    const std::uint64_t before = Orvane::Bench::AllocationCount();
    for (auto _ : state) scene.RunFrame(FRAME);
    const std::uint64_t after = Orvane::Bench::AllocationCount();
    state.counters["allocations_per_frame"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_SteadyFrame_Allocations)->Unit(benchmark::kMicrosecond);

}  // namespace
