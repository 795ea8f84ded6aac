// `orvane balance --check` as a designer runs it: one line per target missed with what was
// expected and what was measured, exit 1 when any is missed, and a plain word for a level
// without targets. The default level meets its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Files.h"
#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace Orvane::App::Balance {
namespace {

// A copy of the balance tests' level with `targets` (a YAML list) as its pacing targets.
std::filesystem::path LevelWithTargets(const std::filesystem::path& folder, const std::string& targets) {
  const std::filesystem::path level = folder / "paced";
  std::filesystem::copy("tests/levels/balance", level, std::filesystem::copy_options::recursive);
  std::string scene = Testing::ReadFile(level / "scene.yaml");
  const std::string anchor = "        BootstrapInstaller: {}\n";
  const auto at = scene.find(anchor);
  EXPECT_NE(at, std::string::npos);
  scene.insert(at + anchor.size(), "        PacingTargets: {targets: " + targets + "}\n");
  Testing::WriteFile(level / "scene.yaml", scene);
  return level;
}

TEST(PacingCheckRun, ATargetNoPlayCanMeetIsReportedWithWhatWasExpectedAndMeasuredAndTheCheckExitsOne) {
  Testing::ScratchFolder folder;
  const auto level = LevelWithTargets(folder.Path(),
                                      "[{measure: FirstGoldSeconds, atMost: 1}, "
                                      "{measure: EveryMineProducingMinutes, atMost: 3, withinMinutes: 3}]");
  const Testing::GameRun run =
      Testing::RunGame({"balance", "--check", "--level", level.string(), "--out", (folder.Path() / "out").string()});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("orvane: balance: missed: first gold earned: expected at most 1 s, measured "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("met: every mine producing: expected at most 3 min, measured "), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("1 of the level's pacing targets missed"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "out" / "balance.md")) << "the runs' report is kept";
}

TEST(PacingCheckRun, ALevelWithoutTargetsSaysSoAndPasses) {
  Testing::ScratchFolder folder;
  const Testing::GameRun run = Testing::RunGame(
      {"balance", "--check", "--level", "tests/levels/balance", "--out", (folder.Path() / "out").string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tests/levels/balance has no pacing targets"), std::string::npos) << run.output;
}

TEST(PacingCheckRun, TheDefaultLevelMeetsEveryTargetItSets) {
  Testing::ScratchFolder folder;
  const Testing::GameRun run = Testing::RunGame({"balance", "--check", "--out", (folder.Path() / "out").string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("0 of the level's pacing targets missed"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace Orvane::App::Balance
