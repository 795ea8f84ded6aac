// Start-up as the player meets it: the whole game process, from its start to its first frame
// shown and its exit (`--headless --frames 1` without `--data-dir`, so no saved game is read or
// written), beside its anchor in the same run, a minimal SDL2 program with a window, a
// renderer and one font (bench/anchors/MinimalSdlWindow.cpp, built as anchor_minimal_sdl_window).
// Aim: at most 2.5 times the anchor. The programs run in turn, so a busy moment of a shared
// machine falls on all of them; each one's median wall time, the ratio and the peak memory are
// reported, and `--help` of the game, which ends before any work, shows what loading the program
// (its shared libraries and the registration of its types) costs of the whole. The same process
// on the shipped level deepened to 1,002 working cells shows how the start grows with a level.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/DataFolders.h"
#include "engine/render/TextCache.h"
#include "support/LevelGenerator.h"
#include "support/SavedGames.h"

extern char** environ;

namespace {

using namespace Orvane;

struct ProcessRun {
  double seconds = 0.0;
  double peakMegabytes = 0.0;
};

// Runs `arguments` (the program first) to its end; throws when it cannot start or fails.
ProcessRun RunProcess(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  // What the programs print is not the benchmark's output.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("lost " + arguments[0]);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
  return {std::chrono::duration<double>(end - begin).count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_StartUp_WholeProcessToFirstFrame(benchmark::State& state) {
  const std::string font = Engine::Platform::FontPath(Engine::Render::FontSettings::DEFAULT_FONT_FILE);
  std::vector<double> game;
  std::vector<double> anchor;
  std::vector<double> loading;
  double gamePeak = 0.0;
  double anchorPeak = 0.0;
  for (auto _ : state) {
    const ProcessRun run = RunProcess({ORVANE_GAME_PROGRAM, "--headless", "--frames", "1"});
    const ProcessRun bare = RunProcess({ORVANE_ANCHOR_PROGRAM, font});
    const ProcessRun loaded = RunProcess({ORVANE_GAME_PROGRAM, "--help"});
    state.SetIterationTime(run.seconds);
    game.push_back(run.seconds);
    anchor.push_back(bare.seconds);
    loading.push_back(loaded.seconds);
    gamePeak = std::max(gamePeak, run.peakMegabytes);
    anchorPeak = std::max(anchorPeak, bare.peakMegabytes);
  }
  state.counters["game_ms"] = Median(game) * 1e3;
  state.counters["anchor_ms"] = Median(anchor) * 1e3;
  state.counters["program_loading_ms"] = Median(loading) * 1e3;
  state.counters["ratio"] = Median(anchor) > 0.0 ? Median(game) / Median(anchor) : 0.0;
  state.counters["game_peak_MB"] = gamePeak;
  state.counters["anchor_peak_MB"] = anchorPeak;
}
BENCHMARK(BM_StartUp_WholeProcessToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// The shipped level with a shaft of `rows` rows of three working cells under its storehouse
// (the level template written anew, every cell the shipped first cell), in `folder`.
void WriteDeepShaft(const std::filesystem::path& folder, int rows) {
  std::filesystem::copy(Testing::DefaultLevelFolder(), folder, std::filesystem::copy_options::recursive);
  // Rows count upward from the grid's origin, which is the level's; cell centres sit half a row
  // above each row's bottom, and the storehouse's row sits at the world's origin.
  const auto height = [](int row) { return std::to_string(3.0 * row - 1.5); };
  std::string text = "Level:\n  position: [0, -" + height(rows) +
                     ", 0]\n  components:\n    Level: {workingCellsRoot: \"@Cells\", grid2D: \"@.\"}\n"
                     "    Grid2D: {gridSize: [3, " +
                     std::to_string(rows + 1) +
                     "], cellSize: [4, 3, 1], objectLayerMask: [Cells], gridDrawerUtil: \"@.\"}\n"
                     "    GridDrawerUtil: {}\n  children:\n    - Cells:\n        children:\n"
                     "          - Storehouse: {template: storehouse, position: [0, " +
                     height(rows) + ", 0]}\n";
  for (int row = rows - 1; row >= 0; --row)
    for (const int x : {0, 1, -1})
      text += "          - Cell_" + std::to_string(x) + "_" + std::to_string(row) +
              ":\n              template: working_cell\n              position: [" + std::to_string(4 * x) + ", " +
              height(row) +
              ", 0]\n              set: {WorkingCell.priceBuildMine: 20, WorkingCell.goldIncomePerSecond: 2, "
              "WorkingCell.goldStorageCapacity: 240, WorkingCell.secondsOpeningTunnelByOneWorker: 12, "
              "WorkingCell.secondsOpeningMineByOneWorker: 8, MineLevels.basePrice: 10, MineLevels.incomePerLevel: 1}\n";
  std::ofstream(folder / "templates" / "level.yaml") << text;
}

// The same whole process on a level of 1,002 working cells (aim: at most 0.5 s and 100 MB).
void BM_StartUp_ThousandCellLevelToFirstFrame(benchmark::State& state) {
  constexpr int ROWS = 334;
  Bench::TemporaryFolder folder("orvane_bench_deep_shaft");
  const std::filesystem::path level = folder.Path() / "level";
  WriteDeepShaft(level, ROWS);
  double peak = 0.0;
  for (auto _ : state) {
    const ProcessRun run = RunProcess({ORVANE_GAME_PROGRAM, "--headless", "--frames", "1", "--level", level.string()});
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakMegabytes);
  }
  state.counters["cells"] = 3.0 * ROWS;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_StartUp_ThousandCellLevelToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The programs draw headless through SDL's dummy drivers, and the game's user data folder is
  // a fresh one of the benchmark's, so every run is a first run and the user's own stays untouched.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const Orvane::Bench::TemporaryFolder userData("orvane_bench_start");
  setenv("XDG_DATA_HOME", userData.Path().c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
