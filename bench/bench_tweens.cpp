// Per-frame cost of the scene's tween runner with many position moves running at once, next to
// the same moves in tweeny, and the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <cstdint>
#include <vector>

#include "engine/tween/TweenRunner.h"
#include "support/AllocationCounter.h"

namespace {

using Orvane::Engine::Ease;
using Orvane::Engine::TweenRunner;

// Measures how long one frame takes to advance 10,000 position moves, in the engine's runner and
// in tweeny. All variants use the same start and end points, write into a vector of positions and
// report through one function, so their figures can be set side by side. Each does its set-up
// before the allocation count is first read, then advances one frame per iteration. The moves must
// stay unfinished or be renewed throughout the run, otherwise later frames would have less work to
// do.
constexpr int TWEENS = 10'000;
constexpr float FRAME = 1.0f / 60.0f;

// Starts form a grid of 100 by 100. Index 1234 starts at (34, 12, 0) and ends at (37, 10, 0).
glm::vec3 StartOf(int i) { return {static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f}; }
glm::vec3 EndOf(int i) { return StartOf(i) + glm::vec3(3.0f, -2.0f, 0.0f); }

void ReportPerTween(benchmark::State& state, std::uint64_t allocations) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * TWEENS);
  // Seconds per tween per frame, printed with an SI prefix ("9.9n" is 9.9 ns).
  state.counters["time_per_tween"] = benchmark::Counter(
      static_cast<double>(TWEENS), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) /
                                       static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// 10,000 moves that outlast the run: every frame advances all of them.
void OrvaneRunningMoves(benchmark::State& state, Ease ease) {
  // The runner is given pointers into this vector, so it has its final size from the start and
  // must not grow.
  std::vector<glm::vec3> positions(TWEENS);
  TweenRunner runner(TWEENS);
  for (int i = 0; i < TWEENS; ++i)
    runner.Vec3(StartOf(i), EndOf(i), 1e6f, &TweenRunner::StoreVec3, &positions[static_cast<std::size_t>(i)],
                {.ease = ease});
  // One frame runs before counting, so that work done only on the first advance stays out of the
  // result.
  runner.Advance(FRAME);
  const std::uint64_t before = Orvane::Bench::AllocationCount();
  for (auto _ : state) {
    runner.Advance(FRAME);
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
  ReportPerTween(state, Orvane::Bench::AllocationCount() - before);
}

// 10,000 short moves, each starting its successor from its completion callback, so the pool
// recycles about 330 slots a frame.
void OrvaneRestartingMoves(benchmark::State& state) {
  struct Mover {
    TweenRunner* runner;
    glm::vec3* position;
    int index;
    void Go() {
      const glm::vec3 from = *position;
      // The comparison is exact. A mover standing precisely on its start heads for its end, and
      // from any other position it heads back to its start, so mover 0 goes from (0, 0, 0) to (3,
      // -2, 0) and back.
      const glm::vec3 to = from == StartOf(index) ? EndOf(index) : StartOf(index);
      const auto tween = runner->Vec3(from, to, 0.5f, &TweenRunner::StoreVec3, position);
      // The callback keeps the address of this mover, so movers must not be relocated once Go has
      // run. The vector therefore receives all its elements before the first call.
      runner->OnComplete(tween, [this] { Go(); });
    }
  };
  std::vector<glm::vec3> positions(TWEENS);
  std::vector<Mover> movers;
  movers.reserve(TWEENS);
  TweenRunner runner(2 * TWEENS);
  for (int i = 0; i < TWEENS; ++i) {
    positions[static_cast<std::size_t>(i)] = StartOf(i);
    movers.push_back({&runner, &positions[static_cast<std::size_t>(i)], i});
  }
  // Stagger the starts so that completions spread over the frames.
  for (int i = 0; i < TWEENS; ++i) {
    movers[static_cast<std::size_t>(i)].Go();
    // One frame passes after every 333 starts, 30 frames in all. That is 0.5 s, the length of one
    // move, so the completions spread over a whole cycle.
    if (i % 333 == 332) runner.Advance(FRAME);
  }
  // 120 frames are 2 s, four times the length of a move, so every mover has restarted before the
  // count begins.
  for (int frame = 0; frame < 120; ++frame) runner.Advance(FRAME);
  const std::uint64_t before = Orvane::Bench::AllocationCount();
  for (auto _ : state) {
    runner.Advance(FRAME);
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
  ReportPerTween(state, Orvane::Bench::AllocationCount() - before);
}

// The same 10,000 running moves in tweeny (durations in milliseconds, at most 65535).
template <class Easing>
void TweenyRunningMoves(benchmark::State& state, Easing easing) {
  // A step of 1 ms instead of a 60th of a second makes a move last 60,000 frames, within the
  // duration limit.
  constexpr int DURATION_MS = 60'000;
  constexpr int FRAME_MS = 1;
  std::vector<glm::vec3> positions(TWEENS);
  std::vector<tweeny::tween<float, float, float>> tweens;
  tweens.reserve(TWEENS);
  for (int i = 0; i < TWEENS; ++i) {
    const glm::vec3 from = StartOf(i), to = EndOf(i);
    tweens.push_back(tweeny::from(from.x, from.y, from.z).to(to.x, to.y, to.z).during(DURATION_MS).via(easing));
  }
  int frames = 0;
  const std::uint64_t before = Orvane::Bench::AllocationCount();
  std::uint64_t rewindAllocations = 0;
  for (auto _ : state) {
    // Rewinds before any move can finish: at most 59,999 steps of 1 ms are taken between two
    // rewinds. The rewind is kept out of the time by the pause, and its allocations are subtracted
    // at the end.
    if (++frames == DURATION_MS / FRAME_MS - 1) {
      state.PauseTiming();
      const std::uint64_t rewindStart = Orvane::Bench::AllocationCount();
      for (auto& tween : tweens) tween.seek(0);
      frames = 0;
      rewindAllocations += Orvane::Bench::AllocationCount() - rewindStart;
      state.ResumeTiming();
    }
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      // The integer argument selects tweeny's step by time. A float would be taken as a fraction
      // of the whole move.
      const auto& values = tweens[i].step(FRAME_MS);
      positions[i] = glm::vec3(values[0], values[1], values[2]);
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
  ReportPerTween(state, Orvane::Bench::AllocationCount() - before - rewindAllocations);
}

void BM_OrvaneRunningMovesLinear(benchmark::State& state) { OrvaneRunningMoves(state, Ease::Linear); }
void BM_OrvaneRunningMovesOutQuad(benchmark::State& state) { OrvaneRunningMoves(state, Ease::OutQuad); }
void BM_OrvaneRestartingMoves(benchmark::State& state) { OrvaneRestartingMoves(state); }
void BM_TweenyRunningMovesLinear(benchmark::State& state) { TweenyRunningMoves(state, tweeny::easing::linear); }
void BM_TweenyRunningMovesOutQuad(benchmark::State& state) { TweenyRunningMoves(state, tweeny::easing::quadraticOut); }

// Benchmarks run in the order of registration, so each curve's engine result is followed directly
// by its tweeny counterpart.
BENCHMARK(BM_OrvaneRunningMovesLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenyRunningMovesLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrvaneRunningMovesOutQuad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenyRunningMovesOutQuad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrvaneRestartingMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
