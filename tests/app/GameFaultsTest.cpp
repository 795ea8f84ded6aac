// The real executable meeting faults of its surroundings: a data folder that is full or cannot
// be written, a level that changes after it was validated, images that are missing, a drag cut
// short by the end of the run or by a request to quit. Each ends in a clear message and either a
// running game or a clean exit, and loses no file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Json.h"
#include "support/RunGame.h"
#include "support/ScopedTmpfs.h"
#include "support/Files.h"

namespace Orvane::Testing {
namespace {

namespace fs = std::filesystem;

std::size_t Occurrences(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A valid settings file as an earlier run saved it.
constexpr std::string_view SAVED_SETTINGS = "orvane-settings 1\nPlayerConsent=1\nend 1 8e03ef2925f198fe\n";

class GameFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "orvane-game-faults-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }

  // A copy of the tiny level to change at will.
  fs::path CopyTinyLevel() {
    fs::path level = root / "level";
    fs::copy("levels/tiny", level, fs::copy_options::recursive);
    return level;
  }

  fs::path root;
};

TEST_F(GameFaultsTest, ASaveOntoAFullDiskIsRefusedWithOneWarningWhileTheGameRunsOnAndKeepsTheOldFile) {
  const fs::path data = root / "data";
  ScopedTmpfs disk(data, std::size_t{16} * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "a full disk needs mounting, refused: " << disk.Refusal();
  // An earlier run kept a setting but was never asked for consent, so accepting now saves.
  const std::string earlier = "orvane-settings 1\nVolume=3\nend 1 9e1cba8613cbf58b\n";
  WriteFile(data / "settings.txt", earlier);
  disk.Fill(data / "filler");
  const fs::path script = root / "accept.txt";
  const fs::path dump = root / "after.json";
  WriteFile(script, "wait 0.2\ntap 270 666\nwait 1\ntap 270 860\nwait 0.5\ndump " + dump.string() + "\n");
  const GameRun run = RunGame(
      {"--headless", "--level", "tests/levels/shaft", "--data-dir", data.string(), "--script", script.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The saved game, written as the run ends, is refused the same way: one warning each.
  EXPECT_EQ(run.output,
            "[warning] settings could not be saved: cannot write '" + (data / "settings.txt").string() +
                "': writing failed (No space left on device)\n"
                "[warning] the game could not be saved: cannot write '" +
                (data / "savegame-shaft.txt").string() +
                "': writing failed (No space left on device); the game runs on and the last save is kept\n");
  EXPECT_EQ(ReadFile(data / "settings.txt"), earlier);
  EXPECT_FALSE(fs::exists(data / "savegame-shaft.txt"));
  EXPECT_EQ(WriterTemporaries(data), std::vector<std::string>());
  // The game went on after the refused save: the tap on the spawn button bought a worker.
  EXPECT_EQ(Testing::WholeNumber(Testing::Json::parse(ReadFile(dump)).at("gold")), 90);
}

TEST_F(GameFaultsTest, AReadOnlyDataFolderIsReportedOnceAndTheGameRunsOnWithWhatItHolds) {
  const fs::path data = root / "data";
  ScopedTmpfs disk(data, std::size_t{16} * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "a read-only disk needs mounting, refused: " << disk.Refusal();
  WriteFile(data / "settings.txt", SAVED_SETTINGS);
  ASSERT_TRUE(disk.MakeReadOnly());
  const fs::path dump = root / "after.json";
  const GameRun run = RunGame({"--headless", "--frames", "30", "--level", "tests/levels/shaft", "--data-dir",
                               data.string(), "--dump", dump.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The consent given in an earlier run still counts: the notice is not shown again.
  const Testing::Json after = Testing::Json::parse(ReadFile(dump));
  ASSERT_EQ(after.at("screens").size(), 1u);
  EXPECT_EQ(after.at("screens").at(0).get<std::string>(), "GameScreen");
  EXPECT_EQ(run.output, "[warning] settings folder '" + data.string() +
                            "' cannot be written (Read-only file system); settings are kept in memory only and will "
                            "not be kept\n");
  EXPECT_EQ(ReadFile(data / "settings.txt"), SAVED_SETTINGS);
}

TEST_F(GameFaultsTest, ALevelChangedAfterItWasValidatedIsReportedAgainAndNothingOfItRuns) {
  const fs::path level = CopyTinyLevel();
  const GameRun validated = RunGame({"validate", level.string()});
  ASSERT_EQ(validated.exitCode, 0) << validated.output;
  ASSERT_EQ(validated.output, level.string() + ": ok\n");

  std::string scene = ReadFile(level / "scene.yaml");
  const std::string good = "{template: cell, position: [0, -2.5, 0]}";
  ASSERT_NE(scene.find(good), std::string::npos);
  scene.replace(scene.find(good), good.size(), "{template: cel, position: [0, -2.5, 0]}");
  WriteFile(level / "scene.yaml", scene);
  fs::remove(level / "templates" / "cell.yaml");
  WriteFile(level / "templates" / "cell.yaml", "Cell: {children: [");

  const fs::path dump = root / "dump.json";
  const GameRun run = RunGame({"--headless", "--frames", "5", "--level", level.string(), "--dump", dump.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find(level.string() + "/templates/cell.yaml:1:"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("template 'cel'"), std::string::npos) << run.output;
  // Not one frame ran: a frame of a half-loaded level would have written the dump.
  EXPECT_FALSE(fs::exists(dump));
  EXPECT_EQ(run.output, RunGame({"validate", level.string()}).output);
}

TEST_F(GameFaultsTest, AMissingImageIsWarnedAboutOnceAndTheGameRunsOn) {
  const fs::path level = CopyTinyLevel();
  WriteFile(level / "scene.yaml", R"(objects:
  - Camera: {position: [0, 0, -10], components: {Camera: {orthographicSize: 5}}}
  - Ore: {components: {SpriteRenderer: {imagePath: "missing/ore.png", size: [2, 2]}}}
  - Gem: {position: [1, 1, 0], components: {SpriteRenderer: {imagePath: "missing/ore.png"}}}
)");
  const GameRun run = RunGame({"--headless", "--frames", "10", "--level", level.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Occurrences(run.output, "[warning] Image file 'missing/ore.png' could not be loaded"), 1u) << run.output;
  EXPECT_EQ(Occurrences(run.output, "\n"), 1u) << run.output;
}

// Accepts the consent notice, buys a worker and picks it up, then holds it over the shaft.
std::string HoldAWorker(const fs::path& dump) {
  return "wait 0.2\ntap 270 666\nwait 1\ntap 270 860\nwait 0.5\npress @Worker\nmove 250 300\nmove 270 480\n"
         "wait 0.2\ndump " +
         dump.string() + "\n";
}

TEST_F(GameFaultsTest, AWorkerStillHeldWhenTheRunEndsEndsTheSceneCleanly) {
  const fs::path script = root / "drag.txt";
  const fs::path held = root / "held.json";
  WriteFile(script, HoldAWorker(held) + "wait 30\n");
  const GameRun run = RunGame({"--headless", "--seconds", "3", "--level", "tests/levels/shaft", "--data-dir",
                               (root / "data").string(), "--script", script.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  // The dump was taken with the worker in the hand, away from where it was bought.
  const Testing::Json dump = Testing::Json::parse(ReadFile(held));
  ASSERT_EQ(dump.at("workers").size(), 1u);
  EXPECT_NE(dump.at("workers").at(0).at("position").at(1).get<double>(), 4.3);
}

TEST_F(GameFaultsTest, AQuitRequestInTheMiddleOfADragEndsTheGameCleanly) {
  const fs::path script = root / "drag.txt";
  const fs::path marker = root / "dragging.json";
  // The dump tells the test that the worker is in the hand; then the run waits.
  WriteFile(script, HoldAWorker(marker) + "wait 86400\n");
  const std::string dataPath = (root / "data").string();
  const fs::path output = root / "output.txt";
  const std::string binary = GameBinary();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string outputPath = output.string();
    const std::string scriptPath = script.string();
    std::freopen(outputPath.c_str(), "w", stdout);
    ::dup2(STDOUT_FILENO, STDERR_FILENO);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::execl(binary.c_str(), binary.c_str(), "--headless", "--level", "tests/levels/shaft", "--data-dir",
            dataPath.c_str(), "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  while (!fs::exists(marker) && ::waitpid(child, &status, WNOHANG) == 0) ::usleep(10'000);
  ASSERT_TRUE(fs::exists(marker)) << ReadFile(output);
  // A window's close button and a terminal's SIGTERM both arrive as a request to quit.
  ::kill(child, SIGTERM);
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  EXPECT_EQ(ReadFile(output), "");
}

}  // namespace
}  // namespace Orvane::Testing
