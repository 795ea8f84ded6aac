/*
 * Runs the executable's validate command on throwaway copies of level folders and compares the
 * exit code and the whole output text. A test makes a LevelCopy, usually swaps one fragment of a
 * file with Break, then runs the command on the copy's path. A warning is printed ahead of the
 * closing ok line and leaves the exit code at 0, while a fault gives exit code 1 and no ok line.
 * The expected messages quote line and column, so moving lines in the source tree's levels breaks
 * these tests too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunGame.h"

namespace Orvane::Testing {
namespace {

namespace fs = std::filesystem;

// A copy of a level folder of the source tree in a folder of its own, removed afterwards.
class LevelCopy {
 public:
  // The process id keeps test processes running side by side apart, and `name` does the same for
  // copies alive within one process.
  LevelCopy(const std::string& level, const std::string& name)
      : folder(fs::temp_directory_path() / ("orvane-validate-" + std::to_string(::getpid()) + "-" + name)) {
    // A folder left under this name would make the copy throw at the first file already there,
    // since no overwrite option is given.
    fs::remove_all(folder);
    fs::copy(fs::path(ORVANE_SOURCE_DIR) / level, folder, fs::copy_options::recursive);
  }
  ~LevelCopy() {
    // The error_code overload reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Changes the one place where `from` stands in `file` (relative to the level folder) to `to`.
  void Break(const std::string& file, const std::string& from, const std::string& to) const {
    // A file that cannot be opened leaves the text empty, so the search below fails and reports
    // it.
    std::ifstream in(folder / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const auto at = content.find(from);
    // A failed ASSERT returns from Break alone: the file stays as copied and the calling test
    // still goes on to run the command.
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(content.find(from, at + 1), std::string::npos) << from << " stands more than once";
    content.replace(at, from.size(), to);
    std::ofstream(folder / file, std::ios::trunc) << content;
  }
  std::string Path() const { return folder.string(); }

 private:
  fs::path folder;
};

TEST(ValidateCommand, AcceptsTheLevelsOfTheSourceTree) {
  // Each copy is removed at the end of its turn, so the three levels can share one name. Comparing
  // the whole output also proves that no warning was printed.
  for (const std::string level : {"levels/tiny", "levels/default", "tests/levels/shaft"}) {
    LevelCopy copy(level, "whole");
    const GameRun run = RunGame({"validate", copy.Path()});
    EXPECT_EQ(run.exitCode, 0) << level << ":\n" << run.output;
    EXPECT_EQ(run.output, copy.Path() + ": ok\n");
  }
}

TEST(ValidateCommand, AcceptsAManagerLevelGivenTwiceWithOneLineOfWarning) {
  LevelCopy copy("tests/levels/shaft", "repeated");
  // This has to match the template to the character, indentation included. The line break at its
  // end lets the doubled text form two list entries, the second being the one the warning names.
  const std::string entry =
      "        - {level: 1, movementSpeed: 1, goldStorageCapacity: 30, model: \"@Models/Level1\"}\n";
  copy.Break("templates/manager.yaml", entry, entry + entry);
  const GameRun run = RunGame({"validate", copy.Path()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output,
            "warning: " + copy.Path() +
                "/templates/manager.yaml:11:19: ManagerUnit: ManagerUnit.levelsInfo: level 1 is given again "
                "by entry 2; the first entry of a level is used\n" +
                copy.Path() + ": ok\n");
}

TEST(ValidateCommand, AcceptsAMineThatEarnsNothingWithOneLineOfWarning) {
  LevelCopy copy("tests/levels/shaft", "earns-nothing");
  // The price stays in place because the warning quotes it beside the income of 0.
  copy.Break("templates/level.yaml", "set: {WorkingCell.priceBuildMine: 500}",
             "set: {WorkingCell.priceBuildMine: 500, WorkingCell.goldIncomePerSecond: 0}");
  const GameRun run = RunGame({"validate", copy.Path()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "warning: " + copy.Path() +
                            "/templates/level.yaml:12:13: Level/Cells/Cell_0_0: WorkingCell.goldIncomePerSecond: the "
                            "mine earns nothing: its miners add 0 gold a second each, so it never pays back its price "
                            "of 500\n" +
                            copy.Path() + ": ok\n");
}

TEST(ValidateCommand, RefusesALevelWithABrokenValueNamingItsFileAndLine) {
  LevelCopy copy("levels/tiny", "value");
  // Dropping the last number leaves a list of two, which is refused just as a value of another
  // kind would be.
  copy.Break("scene.yaml", "position: [0, -2.5, 0]}", "position: [0, -2.5]}");
  const GameRun run = RunGame({"validate", copy.Path()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(
      run.output,
      copy.Path() + "/scene.yaml:9:55: Level/Cells/Cell_0_-1: position: expected 3 numbers [x, y, z], got a list\n");
}

TEST(ValidateCommand, RefusesALevelWhoseCellStandsOffTheGridNamingItsFileAndLine) {
  LevelCopy copy("tests/levels/shaft", "grid");
  // The cell moves from row 0 at y -1 to row -1 at y -3, below the lowest row allowed. Its
  // elevator point lands at y -3.70, 6.00 under the storehouse's 2.30, where a link may span 2.20
  // at most.
  copy.Break("templates/level.yaml", "position: [0, -1, 0]", "position: [0, -3, 0]");
  const GameRun run = RunGame({"validate", copy.Path()});
  EXPECT_EQ(run.exitCode, 1);
  // The cell off the grid is also off the manager's walk: every fault is listed.
  const std::string at = copy.Path() + "/templates/level.yaml:12:13: Level/Cells/Cell_0_0";
  // All three faults carry the same file position, that of the moved cell, and their order is part
  // of what is compared.
  EXPECT_EQ(run.output, at +
                            ": position: expected a place on the level's grid (columns -1..1, rows 0..2), stands in "
                            "cell (0, -1)\n" +
                            at +
                            "/ElevatorState: ElevatorState.elevatorPoint: expected a chain of elevator points on one "
                            "row or column at most 4.40 x 2.20 apart to the storehouse's at (-1.60, 2.30), (-1.60, "
                            "-3.70) stays apart\n" +
                            at +
                            "/MiningState: MiningState.collectPoint: expected an elevator point on one row or column "
                            "at most 4.40 x 2.20 apart joined to the storehouse's, (-1.20, -3.70) stays apart\n");
}

}  // namespace
}  // namespace Orvane::Testing
