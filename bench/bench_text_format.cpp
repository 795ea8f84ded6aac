// The texts that are rewritten while the game runs: the build timer of every working cell each
// frame, and the grouped gold amount on every change of the balance.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/Format.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Orvane::Engine::Text;

void TimeLeftIntoAReusedBuffer(benchmark::State& state) {
  std::string buffer;
  buffer.reserve(32);
  std::int64_t seconds = 93'784;
  const auto before = Orvane::Bench::AllocationCount();
  for (auto _ : state) {
    buffer.clear();
    AppendTimeLeft(buffer, seconds);
    benchmark::DoNotOptimize(buffer.data());
    seconds = seconds > 0 ? seconds - 1 : 93'784;
  }
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(Orvane::Bench::AllocationCount() - before),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(TimeLeftIntoAReusedBuffer);

void GroupedGoldAmount(benchmark::State& state) {
  const NumberConvention convention = NumberConvention::Invariant();
  int gold = 1'234'567;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatNumber(gold, "n0", convention));
    ++gold;
  }
}
BENCHMARK(GroupedGoldAmount);

void UpgradeRowComposite(benchmark::State& state) {
  const NumberConvention convention = NumberConvention::Invariant();
  float a = 3.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FormatComposite(convention, "{0:0.##} <color=#{1}>{2:+0.##;-#.##}", a, "FF2040", 2.5f - a));
    a += 0.25f;
  }
}
BENCHMARK(UpgradeRowComposite);

}  // namespace
