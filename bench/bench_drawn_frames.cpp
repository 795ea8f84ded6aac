// Whole frames of the shipped level at phone size (540 × 960, headless, update and drawing),
// each beside its pixel floor measured in the same run: the floor writes the very pixels the
// frame wrote (every run of every fill, opaque or blended as it was) straight into the frame,
// without the scene, the shapes or the text. A frame's cost over its floor is what the drawing
// adds to the pixels it cannot avoid writing. Two frames: the default one in play (notice
// answered, a few seconds in; aim: at most 2.5× its floor), and the late game with fifteen mines
// open, two miners in each (aim: at most 3× its floor).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftwareRaster.h"
#include "game/player_consent/PlayerConsentManager.h"
#include "game/save_game/GameSnapshot.h"
#include "support/AllocationCounter.h"
#include "support/LevelGenerator.h"
#include "support/RunningLevel.h"
#include "support/SavedGames.h"

namespace {

using namespace Orvane;
using Engine::Render::SoftwareRaster;

constexpr int WARM_UP_FRAMES = 180;
constexpr int LATE_GAME_MINES = 15;
constexpr int LATE_GAME_MINERS = 2;

// The shipped level running headless with the notice answered, `openMines` mines open.
class PlayedLevel {
 public:
  explicit PlayedLevel(int openMines) {
    {
      // Closed again before the level opens the folder.
      Engine::SettingsStore answered(data.Path().string());
      answered.SetInt(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY, 1);
      if (!answered.Save()) throw std::runtime_error("the notice's answer could not be kept");
    }
    App::Options options;
    options.level = Testing::DefaultLevelFolder();
    options.headless = true;
    options.dataDir = data.Path().string();
    level = std::make_unique<Bench::RunningLevel>(options);
    level->Frame();
    if (openMines > 0 && Game::SaveGame::RestoreGame(
                             level->Scene(), Testing::OpenMinesGame(level->Scene(), openMines, LATE_GAME_MINERS, 1)))
      throw std::runtime_error("the open game does not fit the level");
    for (int i = 0; i < WARM_UP_FRAMES; ++i) level->Frame();
  }

  Bench::RunningLevel& Level() { return *level; }
  SoftwareRaster& Raster() {
    SoftwareRaster* raster = level->Canvas().Raster();
    if (!raster) throw std::runtime_error("the headless frame is not painted by the span fills");
    return *raster;
  }
  // The runs of pixels one more frame writes.
  std::vector<SoftwareRaster::PaintedSpan> RecordFrame() {
    std::vector<SoftwareRaster::PaintedSpan> spans;
    Raster().RecordSpans(&spans);
    level->Frame();
    Raster().RecordSpans(nullptr);
    return spans;
  }

 private:
  Bench::TemporaryFolder data{"orvane_bench_data"};
  std::unique_ptr<Bench::RunningLevel> level;
};

// Seconds per writing of `spans`, over `repeats` writings.
double FloorSeconds(SoftwareRaster& raster, const std::vector<SoftwareRaster::PaintedSpan>& spans, int repeats) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) {
    raster.PaintSpans(spans);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / repeats;
}

void ReportPixels(benchmark::State& state, const std::vector<SoftwareRaster::PaintedSpan>& spans) {
  double pixels = 0.0, blended = 0.0;
  for (const auto& span : spans) {
    pixels += span.to - span.from;
    if ((span.argb >> 24) != 255) blended += span.to - span.from;
  }
  state.counters["pixels"] = pixels;
  state.counters["blended_share"] = pixels > 0.0 ? blended / pixels : 0.0;
}

// The whole frame; its floor is measured right after it, as many writings as it had frames, and
// reported beside it (floor_ms, times_floor).
void MeasureFrame(benchmark::State& state, int openMines) {
  PlayedLevel played(openMines);
  const std::vector<SoftwareRaster::PaintedSpan> spans = played.RecordFrame();
  const std::uint64_t before = Bench::AllocationCount();
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) played.Level().Frame();
  const double frame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / state.iterations();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocations_per_frame"] = static_cast<double>(Bench::AllocationCount() - before) / frames;
  const double floor = FloorSeconds(played.Raster(), spans, static_cast<int>(state.iterations()));
  state.counters["floor_ms"] = floor * 1e3;
  state.counters["times_floor"] = frame / floor;
  ReportPixels(state, spans);
}

// The floor alone: the frame's pixels written again and again.
void MeasureFloor(benchmark::State& state, int openMines) {
  PlayedLevel played(openMines);
  const std::vector<SoftwareRaster::PaintedSpan> spans = played.RecordFrame();
  SoftwareRaster& raster = played.Raster();
  for (auto _ : state) {
    raster.PaintSpans(spans);
    benchmark::ClobberMemory();
  }
  ReportPixels(state, spans);
}

void BM_DefaultFrameInPlay(benchmark::State& state) { MeasureFrame(state, 0); }
BENCHMARK(BM_DefaultFrameInPlay)->Unit(benchmark::kMillisecond);

void BM_DefaultFrameInPlay_PixelFloor(benchmark::State& state) { MeasureFloor(state, 0); }
BENCHMARK(BM_DefaultFrameInPlay_PixelFloor)->Unit(benchmark::kMillisecond);

void BM_LateGameFifteenMines(benchmark::State& state) { MeasureFrame(state, LATE_GAME_MINES); }
BENCHMARK(BM_LateGameFifteenMines)->Unit(benchmark::kMillisecond);

void BM_LateGameFifteenMines_PixelFloor(benchmark::State& state) { MeasureFloor(state, LATE_GAME_MINES); }
BENCHMARK(BM_LateGameFifteenMines_PixelFloor)->Unit(benchmark::kMillisecond);

}  // namespace
