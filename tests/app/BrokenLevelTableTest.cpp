// One broken level for each kind of level check, each made from the small shaft level in a
// folder of its own and run through the real executable twice: `validate` and a headless start.
// Both must refuse it with the same lines and exit 1, so a level that validate refuses never
// runs a frame. The README's "Bad input" table holds each row as it is written here.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/RunGame.h"

namespace Orvane::Testing {
namespace {

namespace fs = std::filesystem;

// One row of the table. `file`, `wrong` and `said` also make up the README's row, so rewording one
// of them means changing the README as well.
struct BrokenLevel {
  const char* file;   // the file of the level that is broken, as the README's table names it
  const char* wrong;  // what is wrong with it
  // Gets the `level` folder inside the case's own folder. It may write to `level/..` too, as the
  // image and link cases do: that parent belongs to the case alone.
  std::function<void(const fs::path& level)> make;
  // Compared in full, line and column included, so moving lines in the shaft level's files means
  // changing these texts too.
  const char* said;  // the one line both runs print; DIR is the case's folder
};

// Changes the one place where `from` stands in the level's `file` to `to`.
std::function<void(const fs::path&)> Change(std::string file, std::string from, std::string to) {
  return [file = std::move(file), from = std::move(from), to = std::move(to)](const fs::path& level) {
    std::string text = ReadFile(level / file);
    const auto at = text.find(from);
    // A failed ASSERT leaves only this lambda, before this edit is written. The test's loop still
    // runs the game on the copy, so read this message before the mismatches that follow it.
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    // Searching again from `at + 1` finds even an overlapping second match. An ambiguous text is
    // refused because the edit could land on another line than the one the expected message names.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << file << ": " << from << " stands more than once";
    text.replace(at, from.size(), to);
    WriteFile(level / file, text);
  };
}

// A polygon of `count` points, as an object of the scene.
std::string Outline(std::size_t count) {
  // The coordinates are mere filler: [0, 0], [1, 1], [2, 0], [0, 1], [1, 0], [2, 1], then the same
  // again. Only the count matters, and 1025 is one above the limit.
  std::string points;
  for (std::size_t i = 0; i < count; ++i)
    points += (i ? ", [" : "[") + std::to_string(i % 3) + ", " + std::to_string(i % 2) + "]";
  return "  - Outline: {components: {ShapeRenderer: {shape: Polygon, points: [" + points + "]}}}\n";
}

// The hire button drawn with the image `path`, after `make` has prepared the level's files.
std::function<void(const fs::path&)> Image(std::string path, std::function<void(const fs::path&)> make) {
  return [path = std::move(path), make = std::move(make)](const fs::path& level) {
    make(level);
    // Change returns a function, which the trailing `(level)` runs at once. The edit adds no line,
    // so all three image rows expect the same position, 52:72.
    Change("scene.yaml", "UiImage: {color: \"#4CAF50\", cornerRadius: 16}",
           "UiImage: {color: \"#4CAF50\", cornerRadius: 16, imagePath: \"" + path + "\"}")(level);
  };
}

// The first bytes of a PNG declaring a `side` x `side` picture.
std::string PngHeader(std::uint32_t side) {
  // The length must be given: built from the bare literal, the string would end at the first zero
  // byte, after 8 of the 16. The bytes are the PNG signature, then the header chunk's length of 13
  // and its name.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Width first, then height, each as four bytes with the highest first, as PNG stores them. A
  // side of 100000 is 0x000186A0 and adds 00 01 86 A0 twice.
  for (int i = 0; i < 2; ++i)
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
  // Five one-byte fields complete the header's 13 bytes, 4 + 4 + 5. The result ends there, at 29
  // bytes, with no checksum and no pixels: only the declared sides are large.
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Builds the rows without touching the disk, since each `make` is only stored. That lets the
// README test go through the same rows with no level folder at hand.
std::vector<BrokenLevel> Cases() {
  return {
      {"templates/level.yaml", "two cells on one grid square",
       Change("templates/level.yaml", "position: [0, -1, 0]", "position: [0, 1, 0]"),
       "DIR/level/templates/level.yaml:12:13: Level/Cells/Cell_0_0: position: expected a grid cell of its own, "
       "shares cell (0, 1) with Level/Cells/Cell_0_1"},
      {"templates/level.yaml", "a grid size of 0",
       Change("templates/level.yaml", "gridSize: [3, 3]", "gridSize: [0, 3]"),
       "DIR/level/templates/level.yaml:3:1: Level: Grid2D.gridSize: expected at least one column and one row, got "
       "[0, 3]"},
      {"templates/level.yaml", "a negative cell size",
       Change("templates/level.yaml", "cellSize: [4, 2, 1]", "cellSize: [-4, 2, 1]"),
       "DIR/level/templates/level.yaml:3:1: Level: Grid2D.cellSize: expected a width and a height above 0, got "
       "[-4, 2]"},
      {"templates/level.yaml", "a level scale of 0",
       Change("templates/level.yaml", "Level:\n  components", "Level:\n  scale: 0\n  components"),
       "DIR/level/templates/level.yaml:4:10: Level: scale: expected a scale with no part 0, got 0"},
      {"templates/working_cell.yaml", "a pile text the game cannot write",
       Change("templates/working_cell.yaml", "WorkingCellUi:\n",
              "WorkingCellUi:\n            storageCapacityTextFormat: \"{0}/{2}\"\n"),
       "DIR/level/templates/working_cell.yaml:115:40: WorkingCell/Widget: WorkingCellUi.storageCapacityTextFormat: "
       "expected a text "
       "format of 2 value(s) that the game can write: composite format '{0}/{2}': placeholder {2} at position 4 has no "
       "argument (given 2)"},
      {"scene.yaml", "a shape of 1,025 points",
       Change("scene.yaml", "  - Spawner:\n", Outline(1025) + "  - Spawner:\n"),
       "DIR/level/scene.yaml:26:68: Outline: ShapeRenderer.points: expected a list of at most 1024 entries, got 1025"},
      {"scene.yaml", "an image outside the level folder",
       Image("../secret.png", [](const fs::path& level) { WriteFile(level / ".." / "secret.png", PngHeader(8)); }),
       "DIR/level/scene.yaml:52:72: Hud/SpawnButton: UiImage.imagePath: expected a path inside the level "
       "folder, got '../secret.png'"},
      {"scene.yaml", "an image that is a named pipe",
       Image("art/pipe.png",
             [](const fs::path& level) {
               // mkfifo does not create missing parent folders, so this comes first. Opening a
               // pipe for reading normally waits for a writer, and none comes here: a game that
               // simply opened it would hang instead of printing the expected line.
               fs::create_directories(level / "art");
               ::mkfifo((level / "art" / "pipe.png").c_str(), 0644);
             }),
       "DIR/level/scene.yaml:52:72: Hud/SpawnButton: UiImage.imagePath: expected a regular file, "
       "'art/pipe.png' is not a regular file"},
      {"scene.yaml", "a small PNG declaring a huge picture",
       Image("art/huge.png", [](const fs::path& level) { WriteFile(level / "art" / "huge.png", PngHeader(100000)); }),
       "DIR/level/scene.yaml:52:72: Hud/SpawnButton: UiImage.imagePath: expected a picture of at most 4096 "
       "pixels a side and 8388608 pixels in all, got 100000 x 100000"},
      {"templates/worker.yaml", "a link to a file outside the level folder",
       [](const fs::path& level) {
         // The template keeps its contents and only moves to the case's folder, beside `level`.
         // This has to come first, as a link cannot be created while its name is taken.
         fs::rename(level / "templates" / "worker.yaml", level / ".." / "worker.yaml");
         // A relative target is resolved from the link's own folder: from `level/templates`, two
         // steps up reach the case's folder. The link therefore leads to an existing file, and
         // only its place is wrong.
         fs::create_symlink("../../worker.yaml", level / "templates" / "worker.yaml");
       },
       "DIR/level/templates/worker.yaml: expected a file inside the level folder; it is a link that leads outside it"},
      {"templates/level.yaml", "a storehouse without its manager's template",
       Change("templates/level.yaml", "position: [0, 3, 0]}",
              "position: [0, 3, 0], set: {StorehouseCell.managerPrefab: ~}}"),
       "DIR/level/templates/level.yaml:10:13: Level/Cells/Storehouse: StorehouseCell.managerPrefab: expected the "
       "manager's template (a template with a ManagerUnit at its root), got none"},
      // Settings out of the bounds their registration gives, one row a kind of bound.
      {"templates/working_cell.yaml", "a tunnel time of 0",
       Change("templates/working_cell.yaml", "secondsOpeningTunnelByOneWorker: 2",
              "secondsOpeningTunnelByOneWorker: 0"),
       "DIR/level/templates/working_cell.yaml:9:40: WorkingCell: "
       "WorkingCell.secondsOpeningTunnelByOneWorker: expected an integer above 0, got 0"},
      {"templates/working_cell.yaml", "a pile capacity of 0",
       Change("templates/working_cell.yaml", "goldStorageCapacity: 20", "goldStorageCapacity: 0"),
       "DIR/level/templates/working_cell.yaml:8:28: WorkingCell: "
       "WorkingCell.goldStorageCapacity: expected an integer above 0, got 0"},
      {"templates/working_cell.yaml", "a negative gold income",
       Change("templates/working_cell.yaml", "goldIncomePerSecond: 5", "goldIncomePerSecond: -5"),
       "DIR/level/templates/working_cell.yaml:7:28: WorkingCell: "
       "WorkingCell.goldIncomePerSecond: expected an integer of at least 0, got -5"},
      {"templates/working_cell.yaml", "a negative pause before mining",
       Change("templates/working_cell.yaml", "delayBeforeStartMining: 1", "delayBeforeStartMining: -1"),
       "DIR/level/templates/working_cell.yaml:134:37: WorkingCell/MiningState: "
       "MiningState.delayBeforeStartMining: expected a number of at least 0, got -1"},
      {"scene.yaml", "a negative worker price",
       Change("scene.yaml", "predefinedCosts: [10, 20]", "predefinedCosts: [10, -20]"),
       "DIR/level/scene.yaml:31:33: Spawner: "
       "WorkersSpawner.predefinedCosts: expected an integer of at least 0, got -20"},
      {"scene.yaml", "a worker price exponent of 0", Change("scene.yaml", "expPower: 1.5", "expPower: 0"),
       "DIR/level/scene.yaml:30:21: Spawner: "
       "WorkersSpawner.expPower: expected a number above 0, got 0"},
      {"templates/manager.yaml", "a manager without levels",
       Change(
           "templates/manager.yaml",
           "levelsInfo:\n        - {level: 1, movementSpeed: 1, goldStorageCapacity: 30, model: \"@Models/Level1\"}\n",
           "levelsInfo: []\n"),
       "DIR/level/templates/manager.yaml:9:19: ManagerUnit: "
       "ManagerUnit.levelsInfo: expected at least one entry, got none"},
      {"templates/manager.yaml", "a gap in the manager's levels",
       Change("templates/manager.yaml",
              "        - {level: 1, movementSpeed: 1, goldStorageCapacity: 30, model: \"@Models/Level1\"}\n",
              "        - {level: 1, movementSpeed: 1, goldStorageCapacity: 30, model: \"@Models/Level1\"}\n"
              "        - {level: 3, movementSpeed: 2, goldStorageCapacity: 60, model: \"@Models/Level1\"}\n"),
       "DIR/level/templates/manager.yaml:11:19: ManagerUnit: "
       "ManagerUnit.levelsInfo: expected an entry for every level from 1 to 3 (the upgrades reach each one), level 2 "
       "has none"},
      {"templates/manager.yaml", "a manager level without its capacity",
       Change("templates/manager.yaml", "movementSpeed: 1, goldStorageCapacity: 30,", "movementSpeed: 1,"),
       "DIR/level/templates/manager.yaml:10:11: ManagerUnit: "
       "ManagerUnit.levelsInfo: expected every entry to give 'goldStorageCapacity', this one leaves it out"},
      {"templates/working_cell.yaml", "a pile text a million blanks wide",
       Change("templates/working_cell.yaml", "WorkingCellUi:\n",
              "WorkingCellUi:\n            storageCapacityTextFormat: \"{0,1000000}/{1}\"\n"),
       "DIR/level/templates/working_cell.yaml:115:40: WorkingCell/Widget: WorkingCellUi.storageCapacityTextFormat: "
       "expected a text format of 2 value(s) that the game can write: composite format '{0,1000000}/{1}': a number "
       "beyond 1000 in a placeholder at position 0"},
      // What a start needs standing active: switched off, a level would start and could not be played.
      {"scene.yaml", "the installers' object switched off",
       Change("scene.yaml", "  - Composition:\n", "  - Composition:\n      active: false\n"),
       "DIR/level: the level cannot start: missing binding: CameraDragPanel asked for ICameraDragListener, which "
       "nothing binds"},
      {"scene.yaml", "the world camera switched off",
       Change("scene.yaml", "  - Cameras:\n", "  - Cameras:\n      active: false\n"),
       "DIR/level/scene.yaml:14:5: Cameras: CamerasDistributor.camera: expected an active camera, 'Cameras' is "
       "switched off: the game would show nothing of the world"},
      {"scene.yaml", "the spawner switched off",
       Change("scene.yaml", "  - Spawner:\n", "  - Spawner:\n      active: false\n"),
       "DIR/level/scene.yaml:26:5: Spawner: WorkersSpawner: expected an active spawner: switched off, it hires no "
       "miner"},
      {"scene.yaml", "the hire button switched off",
       Change("scene.yaml", "        - SpawnButton:\n", "        - SpawnButton:\n            active: false\n"),
       "DIR/level/scene.yaml:49:11: Hud/SpawnButton: SpawnUnitButton: expected an active hire button: switched off, "
       "the player cannot hire a miner"},
      {"templates/level.yaml", "the storehouse switched off",
       Change("templates/level.yaml", "{template: storehouse, position",
              "{template: storehouse, active: false, position"),
       "DIR/level/templates/level.yaml:10:13: Level/Cells/Storehouse: expected an active storehouse: switched off, no "
       "manager brings gold home"},
      {"templates/level.yaml", "every working cell switched off",
       [](const fs::path& level) {
         // Two edits, because Change accepts only a text that stands once and both entries open
         // with `{template: working_cell, `. The position makes each one unique.
         for (const char* position : {"position: [0, 1, 0]", "position: [0, -1, 0]"})
           Change("templates/level.yaml", std::string("{template: working_cell, ") + position,
                  std::string("{template: working_cell, active: false, ") + position)(level);
       },
       "DIR/level/templates/level.yaml:3:1: Level: Level.workingCellsRoot: expected at least one active working "
       "cell: the level would have no mine to open"},
      {"templates/manager.yaml", "the manager's template switched off",
       Change("templates/manager.yaml", "ManagerUnit:\n  components:", "ManagerUnit:\n  active: false\n  components:"),
       "DIR/level/templates/level.yaml:10:13: Level/Cells/Storehouse: StorehouseCell.managerPrefab: expected a "
       "template whose root is active, 'manager' is switched off: the manager would never walk"},
  };
}

// `from` must not be empty: find would then match at every position and the loop would never end.
// Here it is the path of a case's folder.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The README's row for a case: a level refused by validate and by a start alike.
std::string Row(const BrokenLevel& c) { return fmt::format("| `{}` | {} | 1 | `{}` |", c.file, c.wrong, c.said); }

class BrokenLevelTable : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "orvane-broken-level-XXXXXX").string();
    // mkdtemp writes the folder's final name over the six X in place, so it needs a writable
    // buffer, not a literal. If it fails, the ASSERT keeps the test body from running with an
    // empty `root`.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override {
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
};

// The checks in the loop are EXPECTs, so a failing row does not keep the rows after it from
// running.
TEST_F(BrokenLevelTable, EveryBrokenLevelIsRefusedByValidateAndByAStartWithTheSameLines) {
  int index = 0;
  for (const BrokenLevel& c : Cases()) {
    SCOPED_TRACE(Row(c));
    // Numbered, because several rows break the same file and its name could not tell their folders
    // apart.
    const fs::path dir = root / std::to_string(index++);
    fs::create_directories(dir);
    // Each row breaks a fresh copy, so the source level stays whole and no row sees another's
    // edit. The copy creates `level` but not the folders above it, hence the call before.
    fs::copy(fs::path(ORVANE_SOURCE_DIR) / "tests/levels/shaft", dir / "level", fs::copy_options::recursive);
    c.make(dir / "level");
    const std::string level = (dir / "level").string();
    const GameRun validate = RunGame({"validate", level});
    // Three frames end the run should the level start after all, so an accepted level shows up as
    // a wrong exit code. The data folder lies in the case's own folder, so no two rows share one.
    const GameRun start =
        RunGame({"--headless", "--frames", "3", "--level", level, "--data-dir", (dir / "data").string()});
    EXPECT_EQ(validate.exitCode, 1) << validate.output;
    EXPECT_EQ(start.exitCode, 1) << start.output;
    // This is the entire output, so a second message fails as well as a wrong one. The real path
    // has a generated part, which is why it is turned into DIR first.
    EXPECT_EQ(Replace(validate.output, dir.string(), "DIR"), std::string(c.said) + "\n");
    EXPECT_EQ(start.output, validate.output);
  }
}

// The control for the table: the shaft level passes unedited, so the refusals come from the edits.
// Nothing in the level is changed here, so the source folder is used without a copy.
TEST_F(BrokenLevelTable, TheUnbrokenLevelPassesBothRuns) {
  const std::string level = (fs::path(ORVANE_SOURCE_DIR) / "tests/levels/shaft").string();
  EXPECT_EQ(RunGame({"validate", level}).exitCode, 0);
  const GameRun start =
      RunGame({"--headless", "--frames", "3", "--level", level, "--data-dir", (root / "data").string()});
  EXPECT_EQ(start.exitCode, 0) << start.output;
}

TEST(BrokenLevelTableReadme, TheReadmeListsEveryBrokenLevel) {
  const std::string readme = ReadFile(fs::path(ORVANE_SOURCE_DIR) / "README.md");
  // The added line break means the README's line must end right after the row's last bar. A new or
  // reworded case needs its README row written to the letter.
  for (const BrokenLevel& c : Cases()) EXPECT_NE(readme.find(Row(c) + "\n"), std::string::npos) << Row(c);
}

}  // namespace
}  // namespace Orvane::Testing
