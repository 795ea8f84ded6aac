// Start-up as the player meets it: the whole game process, from its start to its first frame
// shown and its exit (`--headless --frames 1`, a first run: no data folder, so no saved game is
// read or written), beside its anchor in the same run, a minimal SDL2 program with a window, a
// renderer and one font (bench/anchors/MinimalSdlWindow.cpp, built as anchor_minimal_sdl_window).
// Aim: at most 2.5 times the anchor. The programs run in turn, so a busy moment of a shared
// machine falls on all of them; each one's median wall time, the ratio and the peak memory are
// reported, and `--help` of the game, which ends before any work, shows what loading the program
// (its shared libraries and the registration of its types) costs of the whole.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/DataFolders.h"
#include "engine/render/TextCache.h"
#include "support/LevelGenerator.h"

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
