// Loading and validating a level of 1,000 cells: one template of a dozen objects instanced
// 1,000 times, each with overrides at the root and two levels down, and references inside the
// template that every copy re-points. The aim is well under 200 ms for load plus validation.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Registration.h"
#include "engine/level/LevelLoader.h"
#include "support/LevelGenerator.h"

namespace Orvane::Bench {

class BenchCell : public Engine::Component {
 public:
  int price = 100;
  int capacity = 10;
  float speed = 1.0f;
  glm::vec3 offset{0.0f};
  Engine::Handle<Engine::Transform> collectPoint;
  Engine::Handle<Engine::GameObject> stages;
};

class BenchStage : public Engine::Behaviour {
 public:
  float delay = 1.0f;
  int income = 1;
};

}  // namespace Orvane::Bench

// The quoted names are the keys that the template and its overrides use, so renaming one here
// means renaming it in that text as well.
ORVANE_REGISTER_COMPONENT(Orvane::Bench::BenchCell, "BenchCell") {
  using Orvane::Bench::BenchCell;
  r.Field("price", &BenchCell::price).Above(0);
  r.Field("capacity", &BenchCell::capacity).Above(0);
  r.Field("speed", &BenchCell::speed).Min(0);
  r.Field("offset", &BenchCell::offset);
  r.Field("collectPoint", &BenchCell::collectPoint);
  r.Field("stages", &BenchCell::stages);
}

ORVANE_REGISTER_COMPONENT(Orvane::Bench::BenchStage, "BenchStage") {
  using Orvane::Bench::BenchStage;
  r.Field("delay", &BenchStage::delay).Min(0);
  r.Field("income", &BenchStage::income).Above(0);
}

namespace {

using namespace Orvane;

// The text is indentation-sensitive. The two "@" values are paths to objects by name, so renaming
// Points, Collect or Stages must be matched there, and Stages/Mining is also named by the
// overrides.
constexpr const char* CELL = R"(Cell:
  layer: Default
  components:
    BenchCell: {price: 100, capacity: 10, speed: 1.5, offset: [0, 0.5, 0], collectPoint: "@Points/Collect", stages: "@Stages"}
  children:
    - Points:
        children:
          - Collect: {position: [0.5, 0, 0]}
          - Stand_0: {position: [-0.5, 0, 0]}
          - Stand_1: {position: [-0.2, 0, 0]}
    - Stages:
        children:
          - Tunnel: {components: {BenchStage: {delay: 1}}}
          - Mine: {components: {BenchStage: {delay: 2}}}
          - Mining: {components: {BenchStage: {delay: 3, income: 2}}}
    - Widget:
        children:
          - Button: {scale: 0.5}
)";

Bench::LevelGeneratorOptions ThousandCells() {
  Bench::LevelGeneratorOptions options;
  options.cellCount = 1000;
  options.templateText = CELL;
  // Gives copies differing values: index 7 gets price 107, and income is 1 - y, so y = 0 gives 1
  // and y = -3 gives 4. A y of 1 would give 0, which breaks the Above(0) rule on income.
  options.overrides = [](int index, int, int y) {
    return "{BenchCell.price: " + std::to_string(100 + index) +
           ", Stages/Mining: {BenchStage.income: " + std::to_string(1 - y) + "}}";
  };
  return options;
}

// The level is written once, before timing starts, so generating it costs the result nothing. Each
// loaded level is destroyed at the end of its iteration, so tearing it down is part of the
// measured time.
void LoadThousandCells(benchmark::State& state) {
  Bench::TemporaryFolder folder("orvane_bench_level");
  Bench::WriteGeneratedLevel(folder.Path(), ThousandCells());
  for (auto _ : state) {
    Engine::LevelLoadResult loaded = Engine::LoadLevel(folder.Path());
    if (!loaded.Ok()) throw std::runtime_error(loaded.ErrorLines().front());
    benchmark::DoNotOptimize(loaded.level.get());
  }
  // Reports cells per second; the 1000 must match cellCount in ThousandCells. The cast comes first
  // so that the product is computed in 64 bits.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(LoadThousandCells)->Unit(benchmark::kMillisecond);

// Runs on the same generated level as the load benchmark, so the two times can be compared
// directly.
void ValidateThousandCells(benchmark::State& state) {
  Bench::TemporaryFolder folder("orvane_bench_level");
  Bench::WriteGeneratedLevel(folder.Path(), ThousandCells());
  for (auto _ : state) {
    const auto errors = Engine::ValidateLevel(folder.Path());
    // An empty list means the level is valid. Any error stops the run, so a rejected level is
    // never timed as if it had passed.
    if (!errors.empty()) throw std::runtime_error(errors.front());
    benchmark::DoNotOptimize(errors.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(ValidateThousandCells)->Unit(benchmark::kMillisecond);

}  // namespace
