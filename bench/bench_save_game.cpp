// Keeping the player's game on the shipped level: catching up eight hours away with every mine
// open, at level 1 and at level 100 (aim: at most 0.1 s; its floor, the same frames of an empty
// scene, beside it), writing one save (aim: at most 1 ms), and the frames of play between two
// saves, which make no heap allocation for saving (aim: 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "app/AwayPlay.h"
#include "app/CommandLine.h"
#include "app/GameSaving.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "game/save_game/GameSaver.h"
#include "game/save_game/GameSnapshot.h"
#include "game/save_game/LevelIdentity.h"
#include "support/AllocationCounter.h"
#include "support/SavedGames.h"

namespace {

using namespace Orvane;

constexpr int EVERY_MINE = 1000;  // more than the level has: all of them
constexpr double EIGHT_HOURS = 8.0 * 3600.0;

// The default level with every mine open at `mineLevel`, two workers in each, the manager at
// `managerLevel`.
struct OpenLevel {
  Testing::ScratchFolder data;
  Testing::InProcessLevel level{Testing::DefaultLevelFolder(), data.Path()};
  explicit OpenLevel(int managerLevel, int mineLevel = 1) {
    level.SetUp();
    if (Game::SaveGame::RestoreGame(level.Scene(),
                                    Testing::OpenMinesGame(level, EVERY_MINE, 2, managerLevel, mineLevel)))
      throw std::runtime_error("the open game does not fit the level");
  }
};

void BM_SaveGame_CatchUpEightHoursAway(benchmark::State& state) {
  std::int64_t earned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenLevel open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::int64_t before = Game::SaveGame::GoldBalance(open.level.Scene());
    state.ResumeTiming();
    App::PlayAwayTime(open.level.Scene(), EIGHT_HOURS);
    state.PauseTiming();
    earned = Game::SaveGame::GoldBalance(open.level.Scene()) - before;
    state.ResumeTiming();
  }
  state.counters["gold_earned"] = static_cast<double>(earned);
  state.counters["frames"] = EIGHT_HOURS / App::AWAY_STEP_SECONDS;
}
// The manager at his first and his last level; then every mine at level 100 as well, whose
// piles make and hold hundreds of times the gold in as many ticks and trips.
BENCHMARK(BM_SaveGame_CatchUpEightHoursAway)
    ->ArgNames({"manager", "mine_level"})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Args({3, 100})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The catch-up's floor in the same run: the same 288,000 frames of a scene with nothing in it.
void BM_SaveGame_EightHoursOfAnEmptyScene(benchmark::State& state) {
  for (auto _ : state) {
    Engine::Scene scene;
    App::PlayAwayTime(scene, EIGHT_HOURS);
  }
  state.counters["frames"] = EIGHT_HOURS / App::AWAY_STEP_SECONDS;
}
BENCHMARK(BM_SaveGame_EightHoursOfAnEmptyScene)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveGame_WriteOneSave(benchmark::State& state) {
  OpenLevel open(1);
  Game::SaveGame::GameSaver saver(open.data.Path() / "save",
                                  Game::SaveGame::IdentifyLevel(Testing::DefaultLevelFolder()));
  std::filesystem::create_directories(open.data.Path() / "save");
  std::int64_t second = 0;
  for (auto _ : state) benchmark::DoNotOptimize(saver.Save(open.level.Scene(), ++second));
  state.counters["bytes"] = static_cast<double>(saver.LastText().size());
}
BENCHMARK(BM_SaveGame_WriteOneSave)->Unit(benchmark::kMicrosecond);

// The same save without the disk: capturing the scene and writing the text.
void BM_SaveGame_CaptureAndFormat(benchmark::State& state) {
  OpenLevel open(1);
  Game::SaveGame::SavedGame game;
  std::string text;
  text.reserve(64 * 1024);
  const std::uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    Game::SaveGame::CaptureGame(open.level.Scene(), game);
    Game::SaveGame::WriteSavedGame(game, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["allocations_per_save"] =
      static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveGame_CaptureAndFormat)->Unit(benchmark::kMicrosecond);

// Frames of play between two saves: what the saving side does after each frame allocates nothing.
void BM_SaveGame_PlayBetweenSaves(benchmark::State& state) {
  OpenLevel open(1);
  App::Options options;
  options.level = Testing::DefaultLevelFolder();
  App::GameSaving saving(open.level.Scene(), options, open.data.Path());
  const double frame = Engine::FrameClock::FIXED_STEP_SECONDS;
  const long framesBetween = static_cast<long>(saving.SaveIntervalSeconds() / frame) - 1;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    saving.SaveNow();
    for (long i = 0; i < framesBetween; ++i) {
      open.level.Play(frame);
      const std::uint64_t before = Bench::AllocationCount();
      saving.AfterFrame(frame);
      allocations += Bench::AllocationCount() - before;
    }
  }
  state.counters["allocations_between_saves"] = static_cast<double>(allocations);
  state.counters["frames_between_saves"] = static_cast<double>(framesBetween);
}
BENCHMARK(BM_SaveGame_PlayBetweenSaves)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
