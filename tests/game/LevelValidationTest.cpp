/*
 * Feeds small levels, held as text in this file, to the level checks and compares the complete
 * list of messages. A sound scene with its cell and manager templates is the base; most tests swap
 * one piece of that text and expect the faults this causes, in order. Messages begin with file,
 * line and column, so the layout of the texts is part of what is expected: adding a line or
 * changing an indent moves the numbers. The table test near the end loads the level instead,
 * because it compares warnings as well as errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/level/LevelLoader.h"

namespace Orvane::Testing {
namespace {

// A storehouse at grid cell (0, 1) above one working cell at (0, 0), on a 3 x 2 grid of 2 x 2
// cells at the origin; every elevator and collect point lies on the manager's graph.
const char* const SCENE = R"(objects:
  - Level:
      components:
        Level: {workingCellsRoot: "@Level/Cells", grid2D: "@Level"}
        Grid2D: {gridSize: [3, 2], cellSize: [2, 2, 1], objectLayerMask: [Default]}
      children:
        - Cells:
            children:
              - Storehouse:
                  position: [0, 1, 0]
                  components:
                    StorehouseCell:
                      collectPoint: "@Level/Cells/Storehouse/Storage"
                      managerPrefab: manager
                      upgradeInfo: [{level: 1}]
                      elevatorState: "@Level/Cells/Storehouse/Elevator"
                    HitShape2D: {size: [2, 2]}
                  children:
                    - Storage: {position: [1, 0, 0]}
                    - Elevator: {components: {ElevatorState: {elevatorPoint: "@Level/Cells/Storehouse/Elevator"}}}
              - Cell_0_0: {template: cell, position: [0, -1, 0]}
)";

// References start at the template's own root, and all the stages sit together on the Stages
// object. The scene places the cell at (0, -1), which puts its elevator point at (0, -1) and its
// collect point at (1, -1). The first is 2 below the storehouse's elevator point at (0, 1), within
// the 2.20 limit, and the second lies on the same row as the cell's elevator point, so the whole
// level is joined.
const char* const CELL = R"(Cell:
  components:
    WorkingCell:
      notActivatedState: "@Stages"
      elevatorState: "@Stages"
      buildTunnelState: "@Stages"
      readyTunnelState: "@Stages"
      rightBridgeState: "@Stages"
      buildingMineState: "@Stages"
      miningState: "@Stages"
    HitShape2D: {size: [2, 2]}
  children:
    - Points:
        children:
          - Elevator: {}
          - Collect: {position: [1, 0, 0]}
          - Dig: {components: {HorizontalPlacementPointsWithPercent: {transformsPoints: ["@Points/Dig"]}}}
          - Wait: {components: {PlacementPoints: {transformsPoints: ["@Points/Wait"]}}}
          - Build: {components: {HorizontalPlacementPointsWithPercent: {transformsPoints: ["@Points/Build"]}}}
          - Mine: {components: {PlacementPoints: {transformsPoints: ["@Points/Mine"]}}}
    - Stages:
        components:
          NotActivatedState: {}
          ElevatorState: {elevatorPoint: "@Points/Elevator"}
          BuildTunnelState: {workersPositions: "@Points/Dig", bufferPoints: "@Points/Wait"}
          ReadyTunnelState: {}
          RightBridgeState: {}
          BuildingMineState: {workersPositions: "@Points/Build"}
          MiningState: {collectPoint: "@Points/Collect", workersPoints: "@Points/Mine"}
)";

// The ManagerUnit must sit at the template's root for the storehouse to accept it as its
// managerPrefab. No levelsInfo is given here; the test of level tables puts in a text of its own.
const char* const MANAGER = "Manager:\n  components:\n    ManagerUnit: {}\n";

// One way to spoil the base scene. The piece to replace has to match the scene's text exactly,
// spaces included, and its first occurrence is the one swapped. The errors are the full expected
// list in order, so a fault with a follow-on fault names both.
struct BrokenLevel {
  const char* name;
  std::string replace;  // a piece of the scene text ...
  std::string with;     // ... and what stands there instead
  std::vector<std::string> errors;
};

// Pairs the given scene with the two templates under the names the scene uses for them, "cell" and
// "manager". The paths given here are the ones the expected messages start with. A test may still
// add or change templates in the result before checking it.
Engine::LevelSources Sources(std::string scene) {
  Engine::LevelSources sources;
  sources.folder = "levels/x";
  sources.scene = {"levels/x/scene.yaml", std::move(scene)};
  sources.templates["cell"] = {"levels/x/templates/cell.yaml", CELL};
  sources.templates["manager"] = {"levels/x/templates/manager.yaml", MANAGER};
  return sources;
}

// Must equal the cell's line in the scene character for character, since it is searched for there.
// It also has to stay above the table of broken levels, which copies it while the globals of this
// file are being initialised in order.
const std::string CELL_LINE = "- Cell_0_0: {template: cell, position: [0, -1, 0]}";
// Gives the same cell with overrides for its template's settings. Keys name a setting of the root
// as Class.setting, or a child's path with a map of its settings. The result is still one line, so
// the cell stays at 21:17 in the messages.
std::string CellWith(const std::string& set) {
  return "- Cell_0_0: {template: cell, position: [0, -1, 0], set: " + set + "}";
}

// Some numbers behind the cases: a hit shape 2 wide moved by 1.5 spans x from 0.5 to 2.5 and
// misses the centre at 0. An elevator point moved by -0.5 stands at y -1.5, which is 2.5 from the
// storehouse's at 1 and over the 2.20 limit. Losing or moving that point also cuts off the collect
// point that was joined through it, hence two errors. The list of miners' points is counted from
// 0, so entry 1 is the second.
const std::vector<BrokenLevel> BROKEN_LEVELS = {
    {"LevelWithoutGrid",
     "grid2D: \"@Level\"",
     "grid2D: ~",
     {"levels/x/scene.yaml:2:5: Level: Level.grid2D: expected the level's Grid2D"}},
    {"NoStorehouseAmongTheCells",
     "workingCellsRoot: \"@Level/Cells\"",
     "workingCellsRoot: \"@Level/Cells/Cell_0_0\"",
     {"levels/x/scene.yaml:2:5: Level: Level.workingCellsRoot: expected a StorehouseCell among the level's cells"}},
    {"GridWithoutRowsAndFlatCells",
     "gridSize: [3, 2], cellSize: [2, 2, 1]",
     "gridSize: [3, 0], cellSize: [2, 0, 1]",
     {"levels/x/scene.yaml:2:5: Level: Grid2D.gridSize: expected at least one column and one row, got [3, 0]",
      "levels/x/scene.yaml:2:5: Level: Grid2D.cellSize: expected a width and a height above 0, got [2, 0]"}},
    {"StorehouseAboveTheGrid",
     "gridSize: [3, 2]",
     "gridSize: [3, 1]",
     {"levels/x/scene.yaml:9:17: Level/Cells/Storehouse: position: expected a place on the level's grid "
      "(columns -1..1, rows 0..0), stands in cell (0, 1)"}},
    {"TwoCellsOnOneGridCell",
     CELL_LINE,
     CELL_LINE + "\n              - Cell_b: {template: cell, position: [0.5, -1, 0]}",
     {"levels/x/scene.yaml:22:17: Level/Cells/Cell_b: position: expected a grid cell of its own, shares cell (0, 0) "
      "with Level/Cells/Cell_0_0"}},
    {"StorehouseWithoutHitShape",
     "HitShape2D: {size: [2, 2]}",
     "",
     {"levels/x/scene.yaml:9:17: Level/Cells/Storehouse: HitShape2D: expected a HitShape2D covering the centre "
      "(0.00, 1.00) of its grid cell (0, 1)"}},
    {"HitShapeBesideItsCellCentre",
     "HitShape2D: {size: [2, 2]}",
     "HitShape2D: {size: [2, 2], offset: [1.5, 0]}",
     {"levels/x/scene.yaml:9:17: Level/Cells/Storehouse: HitShape2D: expected to cover the centre (0.00, 1.00) "
      "of its grid cell (0, 1)"}},
    {"HitShapeOnALayerTheGridDoesNotSee",
     "position: [0, 1, 0]",
     "position: [0, 1, 0]\n                  layer: 3",
     {"levels/x/scene.yaml:9:17: Level/Cells/Storehouse: HitShape2D.layer: expected a layer that the grid's "
      "objectLayerMask sees, got layer 3"}},
    {"CellWithoutAStage",
     CELL_LINE,
     CellWith("{WorkingCell.readyTunnelState: ~}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0: WorkingCell.readyTunnelState: expected the cell's "
      "ReadyTunnelState"}},
    {"CellWithoutElevatorPoint",
     CELL_LINE,
     CellWith("{Stages: {ElevatorState.elevatorPoint: ~}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: ElevatorState.elevatorPoint: expected the point "
      "where the manager unit stops at this cell",
      "levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: MiningState.collectPoint: expected an elevator "
      "point on one row or column at most 2.20 x 2.20 apart joined to the storehouse's, (1.00, -1.00) stays apart"}},
    {"TunnelWithoutWorkPoints",
     CELL_LINE,
     CellWith("{Points/Dig: {HorizontalPlacementPointsWithPercent.transformsPoints: []}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: BuildTunnelState.workersPositions: expected at "
      "least one of the diggers' work points, got none"}},
    {"TunnelWithoutBufferPoints",
     CELL_LINE,
     CellWith("{Stages: {BuildTunnelState.bufferPoints: ~}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: BuildTunnelState.bufferPoints: expected the "
      "waiting workers' buffer points"}},
    {"MineWithoutWorkPoints",
     CELL_LINE,
     CellWith("{Stages: {BuildingMineState.workersPositions: ~}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: BuildingMineState.workersPositions: expected the "
      "builders' work points"}},
    {"MiningWithoutCollectPoint",
     CELL_LINE,
     CellWith("{Stages: {MiningState.collectPoint: ~}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: MiningState.collectPoint: expected the point "
      "where the manager unit collects the pile"}},
    {"MiningPointNamingNothing",
     CELL_LINE,
     CellWith("{Points/Mine: {PlacementPoints.transformsPoints: [\"@Points/Mine\", ~]}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: MiningState.workersPoints: expected every one of "
      "the miners' points to name a point, entry 1 names none"}},
    {"StorehouseWithoutCollectPoint",
     "collectPoint: \"@Level/Cells/Storehouse/Storage\"",
     "collectPoint: ~",
     {"levels/x/scene.yaml:9:17: Level/Cells/Storehouse: StorehouseCell.collectPoint: expected the point where "
      "the manager unit starts"}},
    {"ElevatorPointsTooFarApart",
     CELL_LINE,
     CellWith("{Points/Elevator: {position: [0, -0.5, 0]}}"),
     {"levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: ElevatorState.elevatorPoint: expected a chain of "
      "elevator points on one row or column at most 2.20 x 2.20 apart to the storehouse's at (0.00, 1.00), "
      "(0.00, -1.50) stays apart",
      "levels/x/scene.yaml:21:17: Level/Cells/Cell_0_0/Stages: MiningState.collectPoint: expected an elevator "
      "point on one row or column at most 2.20 x 2.20 apart joined to the storehouse's, (1.00, -1.00) stays apart"}},
    {"StoragePointOffTheGraph",
     "- Storage: {position: [1, 0, 0]}",
     "- Storage: {position: [1, 0.5, 0]}",
     {"levels/x/scene.yaml:9:17: Level/Cells/Storehouse: StorehouseCell.collectPoint: expected an elevator point "
      "on one row or column at most 2.20 x 2.20 apart joined to the storehouse's, (1.00, 1.50) stays apart"}},
};

// The base for the broken levels: if this scene had a fault of its own, that fault would turn up
// in their lists too.
TEST(LevelValidation, AWholeSmallLevelPassesEveryCheck) {
  EXPECT_EQ(Engine::ValidateLevel(Sources(SCENE)), std::vector<std::string>{});
}

TEST(LevelValidation, AStorehouseWithoutAManagerTemplateIsRefused) {
  std::string scene = SCENE;
  // The 22 is the length of "managerPrefab: manager". If that text leaves the scene, find returns
  // npos and replace throws, so the test fails instead of checking an unchanged scene.
  scene.replace(scene.find("managerPrefab: manager"), 22, "managerPrefab: ~");
  EXPECT_EQ(Engine::ValidateLevel(Sources(scene)),
            std::vector<std::string>{
                "levels/x/scene.yaml:9:17: Level/Cells/Storehouse: StorehouseCell.managerPrefab: "
                "expected the manager's template (a template with a ManagerUnit at its root), got none"});
}

class BrokenLevelTest : public testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevelTest, IsRefusedWithItsFault) {
  const BrokenLevel& broken = GetParam();
  std::string scene = SCENE;
  const auto at = scene.find(broken.replace);
  // Without this stop, a piece that no longer occurs in the scene would make the replace below
  // throw, and the report would not say which piece was missing.
  ASSERT_NE(at, std::string::npos) << broken.replace;
  scene.replace(at, broken.replace.size(), broken.with);
  EXPECT_EQ(Engine::ValidateLevel(Sources(scene)), broken.errors);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(LevelValidation, BrokenLevelTest, testing::ValuesIn(BROKEN_LEVELS),
                         [](const testing::TestParamInfo<BrokenLevel>& info) { return std::string(info.param.name); });

// The scene holds nothing but a camera, so both messages come from the template itself and carry
// its path and position 1:1. References are resolved from the template's root, which is why the
// cells are "@Cells" here and not "@Level/Cells".
TEST(LevelValidation, ALevelTemplateIsCheckedInItsOwnFile) {
  Engine::LevelSources sources = Sources("objects:\n  - Camera: {}\n");
  sources.templates["level"] = {"levels/x/templates/level.yaml",
                                "Level:\n  components:\n    Level: {workingCellsRoot: \"@Cells\"}\n"
                                "  children:\n    - Cells: {}\n"};
  EXPECT_EQ(Engine::ValidateLevel(sources),
            (std::vector<std::string>{
                "levels/x/templates/level.yaml:1:1: Level: Level.grid2D: expected the level's Grid2D",
                "levels/x/templates/level.yaml:1:1: Level: Level.workingCellsRoot: expected a StorehouseCell among the "
                "level's cells",
            }));
}

// The manager's and the storehouse's tables of levels: any order, a level left out is level 1,
// a level given twice loads with a warning (the first entry is used), and only a level that an
// upgrade would reach without an entry is refused.
TEST(LevelValidation, LevelTablesTakeAnyOrderAndRepeatsAndRefuseOnlyALevelLeftWithoutAnEntry) {
  struct Case {
    const char* levels;      // the manager's levelsInfo
    const char* storehouse;  // the storehouse's upgradeInfo
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  };
  // The length of this text sets the columns in the messages. Entries start at column 32 and take
  // 52 characters plus a comma and a space, so the second starts at 86 and the third at 140. The
  // level's value stands 8 further on, at 40, 94 and 148.
  const std::string speed = "movementSpeed: 1, goldStorageCapacity: 5";
  // A repeat is reported at the first entry that repeats a level, with the others counted at the
  // end; entries are numbered from 1 here. A gap is reported at the highest level's entry, since
  // that is the one that makes the lower levels necessary. In the fourth case the storehouse
  // repeats level 1 too, yet the one warning expected is the manager's.
  const std::vector<Case> cases{
      {"[{level: 1, SPEED}, {level: 2, SPEED}]", "[{level: 1}]", {}, {}},
      {"[{level: 3, SPEED}, {level: 1, SPEED}, {level: 2, SPEED}]", "[{level: 2}, {level: 1}]", {}, {}},
      {"[{SPEED}, {level: 2, SPEED}]", "[{}]", {}, {}},
      {"[{level: 1, SPEED}, {level: 2, SPEED}, {level: 1, SPEED}]",
       "[{level: 1}, {level: 1}]",
       {},
       {"levels/x/templates/manager.yaml:3:148: Manager: ManagerUnit.levelsInfo: level 1 is given again by entry 3; "
        "the first entry of a level is used"}},
      {"[{level: 2, SPEED}, {level: 2, SPEED}, {level: 1, SPEED}, {level: 1, SPEED}]",
       "[{level: 1}]",
       {},
       {"levels/x/templates/manager.yaml:3:94: Manager: ManagerUnit.levelsInfo: level 2 is given again by entry 2; "
        "the first entry of a level is used (1 more entries repeat a level)"}},
      {"[{level: 1, SPEED}, {level: 3, SPEED}]",
       "[{level: 1}]",
       {"levels/x/templates/manager.yaml:3:94: Manager: ManagerUnit.levelsInfo: expected an entry for every level "
        "from 1 to 3 (the upgrades reach each one), level 2 has none"},
       {}},
      {"[{level: 2, SPEED}]",
       "[{level: 1}]",
       {"levels/x/templates/manager.yaml:3:40: Manager: ManagerUnit.levelsInfo: expected an entry for every level "
        "from 1 to 2 (the upgrades reach each one), level 1 has none"},
       {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.levels);
    std::string levels = each.levels;
    // Each round searches from the start again. This ends because the inserted text has "Speed"
    // but not "SPEED", and find tells capitals from small letters.
    for (auto at = levels.find("SPEED"); at != std::string::npos; at = levels.find("SPEED"))
      levels.replace(at, 5, speed);
    std::string scene = SCENE;
    // The 25 is the length of the whole "upgradeInfo: [{level: 1}]", so the setting's name has to
    // be written back together with the new table.
    scene.replace(scene.find("upgradeInfo: [{level: 1}]"), 25, std::string("upgradeInfo: ") + each.storehouse);
    Engine::LevelSources sources = Sources(scene);
    sources.templates["manager"].text = "Manager:\n  components:\n    ManagerUnit: {levelsInfo: " + levels + "}\n";
    const Engine::LevelLoadResult checked = Engine::LoadCheckedLevel(sources);
    EXPECT_EQ(checked.ErrorLines(), each.errors);
    EXPECT_EQ(checked.WarningLines(), each.warnings);
    // Warnings do not count against the level: a table that repeats a level must still load as Ok.
    EXPECT_EQ(checked.Ok(), each.errors.empty());
  }
}

// An installer with nothing set must report both templates in one go, not stop at the first. The
// scene has no Level object, and the exact list shows that this alone is not a fault.
TEST(LevelValidation, AGameInstallerNamesBothItsTemplates) {
  EXPECT_EQ(
      Engine::ValidateLevel(Sources("objects:\n  - Game: {components: {GameInstaller: {}}}\n")),
      (std::vector<std::string>{
          "levels/x/scene.yaml:2:5: Game: GameInstaller.levelPrefab: expected the level template",
          "levels/x/scene.yaml:2:5: Game: GameInstaller.resourcesStoragePrefab: expected the gold storage's template",
      }));
}

}  // namespace
}  // namespace Orvane::Testing
