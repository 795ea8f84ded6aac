// The shipped level as the player gets it, headless at phone size (540 × 960): a whole frame
// with software drawing (aim: at most 5 ms; in play, past the notice, no heap allocation in a
// steady frame, reported as allocations_per_frame, and SDL's own as sdl_allocations_per_frame;
// the same in a real window on a private Xvfb display), the update phase alone (aim: at most 0.2 ms), one
// hour of game time at the highest time scale (aim: at most 5 s of wall time), and start-up to
// the first frame drawn (aim: at most 300 ms). ORVANE_BENCH_LEVEL names another level folder;
// while the default level does not load, the tiny level stands in, and each result says which.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/ProgramTypes.h"
#include "app/SceneSetup.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Links.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/input/PointerInput.h"
#include "engine/level/LevelLoader.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "game/player_consent/PlayerConsentManager.h"
#include "game/save_game/GameSnapshot.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "support/AllocationCounter.h"
#include "support/LevelGenerator.h"
#include "support/MallocCounter.h"
#include "support/RunningLevel.h"
#include "support/SavedGames.h"
#include "support/SdlAllocationCounter.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace Orvane;

constexpr float FRAME = static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS);

std::string ChooseLevelFolder() {
  if (const char* level = std::getenv("ORVANE_BENCH_LEVEL")) return level;
  const std::string shipped = std::string(ORVANE_SOURCE_DIR) + "/levels/default";
  if (Engine::LoadLevel(shipped).Ok()) return shipped;
  std::fprintf(stderr, "levels/default does not load; measuring levels/tiny\n");
  return std::string(ORVANE_SOURCE_DIR) + "/levels/tiny";
}

const std::string& LevelFolder() {
  static const std::string folder = ChooseLevelFolder();
  return folder;
}

std::string LevelName() { return std::filesystem::path(LevelFolder()).filename().string(); }

App::Options HeadlessOptions(const std::string& dataDir) {
  App::Options options;
  options.level = LevelFolder();
  options.headless = true;
  options.dataDir = dataDir;
  return options;
}

using Bench::RunningLevel;

// A few seconds of play first, so the measured frames are steady ones.
constexpr int WARM_UP_FRAMES = 180;

void BM_DefaultLevel_WholeFrame(benchmark::State& state) {
  Bench::TemporaryFolder data("orvane_bench_data");
  RunningLevel level(HeadlessOptions(data.Path().string()));
  for (int i = 0; i < WARM_UP_FRAMES; ++i) level.Frame();
  for (auto _ : state) level.Frame();
  state.SetLabel(LevelName());
}
BENCHMARK(BM_DefaultLevel_WholeFrame)->Unit(benchmark::kMillisecond);

// Runs the benchmark's frames and reports the heap allocations each makes: ours (operator new),
// SDL's own (through its allocator) and the whole process's (the C library's malloc, the graphics
// driver's included).
void MeasureSteadyFrames(benchmark::State& state, RunningLevel& level) {
  const std::uint64_t before = Bench::AllocationCount(), sdlBefore = Bench::SdlAllocationCount();
  const std::uint64_t mallocBefore = Bench::MallocCount();
  for (auto _ : state) level.Frame();
  const std::uint64_t mallocAfter = Bench::MallocCount();
  const std::uint64_t after = Bench::AllocationCount(), sdlAfter = Bench::SdlAllocationCount();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocations_per_frame"] = static_cast<double>(after - before) / frames;
  state.counters["sdl_allocations_per_frame"] = static_cast<double>(sdlAfter - sdlBefore) / frames;
  state.counters["process_mallocs_per_frame"] = static_cast<double>(mallocAfter - mallocBefore) / frames;
}

// A steady frame of play, the notice answered in an earlier run: the whole frame with its
// drawing, and the heap allocations it makes (the aim is none).
void BM_DefaultLevel_SteadyFrameOfPlay(benchmark::State& state) {
  Bench::TemporaryFolder data("orvane_bench_data");
  {
    Engine::SettingsStore answered(data.Path().string());
    answered.SetInt(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY, 1);
    if (!answered.Save()) throw std::runtime_error("the notice's answer could not be kept");
  }
  RunningLevel level(HeadlessOptions(data.Path().string()));
  for (int i = 0; i < WARM_UP_FRAMES; ++i) level.Frame();
  MeasureSteadyFrames(state, level);
  state.SetLabel(LevelName());
}
BENCHMARK(BM_DefaultLevel_SteadyFrameOfPlay)->Unit(benchmark::kMillisecond);

// A steady frame deep into a game: every mine open with two miners, the manager at his top
// level, every mine at `mineLevel` (1, or 100 with its piles and income that much larger),
// restored from a save as the player starts the game again. The whole frame, drawing included.
void BM_DefaultLevel_SteadyFrameEveryMineOpen(benchmark::State& state) {
  constexpr int EVERY_MINE = 1000, WORKERS_EACH = 2, TOP_MANAGER_LEVEL = 3;
  Bench::TemporaryFolder data("orvane_bench_data");
  {
    Engine::SettingsStore answered(data.Path().string());
    answered.SetInt(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY, 1);
    if (!answered.Save()) throw std::runtime_error("the notice's answer could not be kept");
  }
  RunningLevel level(HeadlessOptions(data.Path().string()));
  level.Frame();
  const Game::SaveGame::SavedGame game = Testing::OpenMinesGame(level.Scene(), EVERY_MINE, WORKERS_EACH,
                                                                TOP_MANAGER_LEVEL, static_cast<int>(state.range(0)));
  if (Game::SaveGame::RestoreGame(level.Scene(), game))
    throw std::runtime_error("the open game does not fit the level");
  for (int i = 0; i < WARM_UP_FRAMES; ++i) level.Frame();
  MeasureSteadyFrames(state, level);
  // Shows that the frames were those of the open game.
  int producing = 0;
  for (const auto& root : level.Scene().Roots())
    for (const auto* cell : root->GetComponentsInChildren<Game::WorkCells::WorkingCell>())
      producing += cell->MiningState().IsActive() ? 1 : 0;
  state.counters["mines_producing"] = producing;
  state.SetLabel(LevelName());
}
BENCHMARK(BM_DefaultLevel_SteadyFrameEveryMineOpen)
    ->ArgName("mine_level")
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// The same steady frame drawn into a real window on a private Xvfb display, through SDL's
// renderer for it (the one the game gets, unless `ORVANE_BENCH_RENDERER` names one of SDL's):
// the allocations a windowed frame makes: ours, SDL's, and the whole process's (the X11 and GL
// libraries below SDL call the C library directly).
void BM_DefaultLevel_SteadyFrameInAWindow(benchmark::State& state) {
  Testing::VirtualDisplay display;
  if (!display.Started()) {
    state.SkipWithError("Xvfb could not start a virtual display");
    return;
  }
  const char* renderer = std::getenv("ORVANE_BENCH_RENDERER");
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  if (renderer) setenv("SDL_RENDER_DRIVER", renderer, 1);
  Bench::TemporaryFolder data("orvane_bench_data");
  {
    Engine::SettingsStore answered(data.Path().string());
    answered.SetInt(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY, 1);
    if (!answered.Save()) throw std::runtime_error("the notice's answer could not be kept");
  }
  {
    RunningLevel level(HeadlessOptions(data.Path().string()), true);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) level.Frame();
    MeasureSteadyFrames(state, level);
    state.SetLabel(LevelName() + ", " + level.RendererName());
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (renderer) unsetenv("SDL_RENDER_DRIVER");
}
BENCHMARK(BM_DefaultLevel_SteadyFrameInAWindow)->Unit(benchmark::kMillisecond);

void BM_DefaultLevel_UpdatePhase(benchmark::State& state) {
  Bench::TemporaryFolder data("orvane_bench_data");
  RunningLevel level(HeadlessOptions(data.Path().string()));
  for (int i = 0; i < WARM_UP_FRAMES; ++i) level.Frame();
  // Everything but the drawing; the drawing comes back for the level's teardown.
  std::function<void()> draw = std::move(level.Scene().drawPhase);
  level.Scene().drawPhase = nullptr;
  for (auto _ : state) level.Scene().RunFrame(FRAME);
  level.Scene().drawPhase = std::move(draw);
  state.SetLabel(LevelName());
}
BENCHMARK(BM_DefaultLevel_UpdatePhase)->Unit(benchmark::kMicrosecond);

// The executable's own run: `--headless --time-scale 1000 --seconds 3.6`, fixed 1/60 s steps.
void BM_DefaultLevel_OneHourAtHighestTimeScale(benchmark::State& state) {
  Bench::TemporaryFolder data("orvane_bench_data");
  App::Options options = HeadlessOptions(data.Path().string());
  options.timeScale = App::MAX_TIME_SCALE;
  options.seconds = 3600.0f / App::MAX_TIME_SCALE;
  for (auto _ : state) {
    App::GameApp app(options);
    if (app.Run() != 0) throw std::runtime_error("the hour-long run failed");
  }
  state.SetLabel(LevelName());
}
BENCHMARK(BM_DefaultLevel_OneHourAtHighestTimeScale)->Unit(benchmark::kMillisecond)->Iterations(3);

// From nothing to the first frame drawn: window, level load, scene start, one frame. The
// teardown is not counted.
void BM_DefaultLevel_StartUpToFirstFrame(benchmark::State& state) {
  Bench::TemporaryFolder data("orvane_bench_data");
  const App::Options options = HeadlessOptions(data.Path().string());
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    auto level = std::make_unique<RunningLevel>(options);
    level->Frame();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    level.reset();
  }
  state.SetLabel(LevelName());
}
BENCHMARK(BM_DefaultLevel_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // Headless drawing through SDL's dummy video driver, as the tests run it.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!Bench::CountSdlAllocations()) std::fprintf(stderr, "SDL's allocations cannot be counted\n");
  Orvane::App::RegisterProgramTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
