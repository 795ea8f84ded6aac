// Scripted runs of the real executable on the shipped level, read back from their dumps. Prices
// and building times come from the level's own files, and waits are derived from them, so a
// rebalanced level keeps these tests meaningful.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "support/Json.h"
#include "ShaftRun.h"
#include "engine/level/LevelLoader.h"
#include "game/work_cells/WorkingCell.h"

namespace Orvane::Testing {
namespace {

const std::string LEVEL = "levels/default";
const std::string CONSENT_ACCEPT = "@UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton";
const std::string SPAWN_BUTTON = "UiRoot/Canvas/SpawnButton";
const std::string CELL = "Level/Cells/Cell_0_4";  // the cell just below the storehouse
const std::string BUY_MINE_BUTTON = CELL + "/Widget/TunnelStateView/BuyMineButton";
const std::vector<std::string> GAME_ONLY{"GameScreen"};

// Headless frames are 1/60 s of real time; the time scale makes each cover this many times as
// much game time, which keeps the runs short while every drag still spans several frames. A
// frame's cost is mostly drawing, so the screen is half the default size; the layout and the
// script's object positions scale with it.
constexpr int TIME_SCALE = 20;
const std::vector<std::string> SMALL_SCREEN{"--size", "270x480"};
// Room, on top of the building times, for a worker's walk to the cell and the mine's start delay.
constexpr int MARGIN_SECONDS = 10;

// What the level's files say about a working cell.
struct CellSettings {
  std::int64_t priceBuildMine = 0;
  std::int64_t capacity = 0;
  int secondsTunnel = 0;  // by one worker
  int secondsMine = 0;    // by one worker
};

// `path` is the cell's path in the running scene; its first name is the root of the scene
// object or template (such as the level the game installs) that holds it.
CellSettings ReadCellSettings(const std::string& level, std::string_view path) {
  Engine::LevelLoadResult loaded = Engine::LoadLevel(level);
  if (!loaded.Ok()) throw std::runtime_error(level + " does not load: " + loaded.ErrorLines().front());
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = path.substr(slash + 1);
  std::vector<const Engine::GameObject*> roots;
  for (const auto& root : loaded.level->roots) roots.push_back(root.get());
  for (const auto& [name, root] : loaded.level->templates) roots.push_back(root.get());
  for (const Engine::GameObject* root : roots) {
    if (root->Name() != rootName) continue;
    const Engine::GameObject* object = root->FindChild(rest);
    const auto* cell = object ? object->GetComponent<Game::WorkCells::WorkingCell>() : nullptr;
    if (!cell) continue;
    return {cell->PriceBuildMine(), cell->GoldStorageCapacity(), cell->SecondsOpeningTunnelByOneWorker(),
            cell->SecondsOpeningMineByOneWorker()};
  }
  throw std::runtime_error(level + " has no working cell at '" + std::string(path) + "'");
}

std::string Wait(double seconds) { return fmt::format("wait {}", seconds); }

std::vector<std::string> StagesWhere(const Testing::Json& cell, const char* flag) {
  std::vector<std::string> names;
  for (const auto& [name, stage] : cell.at("stages").items())
    if (stage.at(flag).get<bool>()) names.push_back(name);
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool ButtonVisible(const Testing::Json& dump, const std::string& path) {
  for (const auto& button : dump.at("buttons"))
    if (button.at("path").get<std::string>() == path) return button.at("visible").get<bool>();
  return false;
}

// The centre of the first visible button of `kind` whose path ends with `tail`.
std::string ButtonCentre(const Testing::Json& dump, const std::string& kind, const std::string& tail) {
  for (const auto& button : dump.at("buttons")) {
    if (button.at("kind").get<std::string>() != kind || !button.at("visible").get<bool>() ||
        !button.at("path").get<std::string>().ends_with(tail))
      continue;
    const Testing::Json& rect = button.at("rect");
    return fmt::format("{} {}", rect.at(0).get<double>() + rect.at(2).get<double>() / 2,
                       rect.at(1).get<double>() + rect.at(3).get<double>() / 2);
  }
  throw std::runtime_error("no visible " + kind + " button ending with '" + tail + "'");
}

// The grid row of the cell at `path`.
std::int64_t CellIndexRow(const Testing::Json& dump, const std::string& path) {
  return Testing::WholeNumber(Cell(dump, path).at("index").at(1));
}

std::int64_t Gold(const Testing::Json& dump) { return Testing::WholeNumber(dump.at("gold")); }
std::int64_t Events(const Testing::Json& dump) { return Testing::WholeNumber(dump.at("goldChanges").at("events")); }

// Accepts the notice and buys the first worker, dumping before and after the purchase.
std::vector<std::string> OpeningSteps() {
  return {"wait 0.2", "tap " + CONSENT_ACCEPT, "wait 2", "dump ready.json", "tap @" + SPAWN_BUTTON,
          "wait 1",   "dump bought.json"};
}

// The arguments of a headless run of `script` in `run`'s folder, at `timeScale`, on the small screen.
std::vector<std::string> FastArguments(const ShaftRun& run, const std::vector<std::string>& script,
                                       int timeScale = TIME_SCALE) {
  std::vector<std::string> arguments = run.HeadlessArguments(run.WriteScript(script));
  arguments.insert(arguments.end(), {"--time-scale", std::to_string(timeScale)});
  arguments.insert(arguments.end(), SMALL_SCREEN.begin(), SMALL_SCREEN.end());
  return arguments;
}

// Runs `script` on the level in a folder of its own and returns the dump it wrote as `name`.
Testing::Json ProbeDump(const std::vector<std::string>& script, const std::string& name) {
  ShaftRun probe(LEVEL);
  const GameRun run = RunGame(FastArguments(probe, script));
  if (run.exitCode != 0) throw std::runtime_error("the probe run failed: " + run.output);
  return probe.Dump(name);
}

TEST(DefaultLevelScript,
     ABoughtWorkerOpensTheCellUnderTheStorehouseItsMineFillsAHandTapCollectsAndTheManagerBringsGoldHome) {
  const CellSettings settings = ReadCellSettings(LEVEL, CELL);
  constexpr int DELIVERY_DUMPS = 60;  // one a second while the manager works alone

  // The bought worker's path, from a run of the opening alone.
  const Testing::Json probed = ProbeDump(OpeningSteps(), "bought.json");
  ASSERT_EQ(probed.at("workers").size(), 1u);
  const std::string worker = probed.at("workers").at(0).at("path").get<std::string>();

  std::vector<std::string> script = OpeningSteps();
  script.insert(script.end(), {
                                  "drag @" + worker + " @" + CELL + " 2",
                                  "wait 1",
                                  "dump placed.json",
                                  Wait(2 * settings.secondsTunnel + MARGIN_SECONDS),
                                  "dump tunnel.json",
                                  "tap @" + CELL,
                                  "wait 0.5",
                                  "dump offered.json",
                                  "tap @" + BUY_MINE_BUTTON,
                                  "wait 0.5",
                                  "dump bought_mine.json",
                                  Wait(2 * settings.secondsMine + MARGIN_SECONDS),
                                  "dump full.json",
                                  // The release of the tap collects; the dump is written at the end of that same frame.
                                  "tap @" + CELL,
                                  "dump collected.json",
                              });
  for (int i = 0; i < DELIVERY_DUMPS; ++i) script.insert(script.end(), {"wait 1", fmt::format("dump m{:02}.json", i)});

  ShaftRun run(LEVEL);
  const GameRun game = RunGame(FastArguments(run, script));
  ASSERT_EQ(game.exitCode, 0) << game.output;

  // The notice is gone and the spawn button shows; one purchase costs what the spawner asked.
  const Testing::Json ready = run.Dump("ready.json");
  EXPECT_EQ(Screens(ready), GAME_ONLY);
  ASSERT_TRUE(ButtonVisible(ready, SPAWN_BUTTON));
  ASSERT_TRUE(ready.at("spawner").at("canSpawn").get<bool>());
  EXPECT_EQ(Testing::WholeNumber(ready.at("goldChanges").at("initial")) +
                Testing::WholeNumber(ready.at("goldChanges").at("sum")),
            Gold(ready));
  const Testing::Json bought = run.Dump("bought.json");
  EXPECT_EQ(Gold(bought), Gold(ready) - Testing::WholeNumber(ready.at("spawner").at("cost")));
  EXPECT_EQ(Events(bought), Events(ready) + 1);
  ASSERT_EQ(bought.at("workers").size(), 1u);
  EXPECT_EQ(bought.at("workers").at(0).at("path").get<std::string>(), worker);
  EXPECT_TRUE(bought.at("workers").at(0).at("cell").is_null());

  // Dropped on the cell, the worker belongs to it and the elevator and the digging begin.
  const Testing::Json placed = run.Dump("placed.json");
  const Testing::Json& placedCell = Cell(placed, CELL);
  ASSERT_EQ(placed.at("workers").size(), 1u);
  EXPECT_EQ(placed.at("workers").at(0).at("cell").get<std::string>(), CELL);
  ASSERT_EQ(placedCell.at("workers").size(), 1u);
  EXPECT_EQ(placedCell.at("workers").at(0).get<std::string>(), worker);
  EXPECT_EQ(StagesWhere(placedCell, "active"), (std::vector<std::string>{"ElevatorState", "BuildTunnelState"}));
  EXPECT_FALSE(placedCell.at("isReadyTunnel").get<bool>());

  const Testing::Json tunnel = run.Dump("tunnel.json");
  const Testing::Json& tunnelCell = Cell(tunnel, CELL);
  ASSERT_TRUE(tunnelCell.at("isReadyTunnel").get<bool>());
  EXPECT_TRUE(Has(StagesWhere(tunnelCell, "completed"), "BuildTunnelState"));
  EXPECT_TRUE(Has(StagesWhere(tunnelCell, "active"), "ReadyTunnelState"));
  EXPECT_FALSE(tunnelCell.at("isBuyMine").get<bool>());
  EXPECT_EQ(Gold(tunnel), Gold(bought));

  // A tap on the ready cell offers the mine; buying it costs the cell's price.
  const Testing::Json offered = run.Dump("offered.json");
  EXPECT_EQ(Screens(offered), GAME_ONLY);
  ASSERT_TRUE(ButtonVisible(offered, BUY_MINE_BUTTON));
  ASSERT_GE(Gold(offered), settings.priceBuildMine) << "the first mine should be affordable after one worker";
  const Testing::Json boughtMine = run.Dump("bought_mine.json");
  const Testing::Json& boughtMineCell = Cell(boughtMine, CELL);
  EXPECT_EQ(Gold(boughtMine), Gold(offered) - settings.priceBuildMine);
  EXPECT_EQ(Events(boughtMine), Events(offered) + 1);
  EXPECT_TRUE(boughtMineCell.at("isBuyMine").get<bool>());
  EXPECT_TRUE(Has(StagesWhere(boughtMineCell, "active"), "BuildingMineState"));
  EXPECT_FALSE(ButtonVisible(boughtMine, BUY_MINE_BUTTON));

  // Built, the mine fills its pile; a tap empties the pile into the storage.
  const Testing::Json full = run.Dump("full.json");
  const Testing::Json& fullCell = Cell(full, CELL);
  EXPECT_TRUE(Has(StagesWhere(fullCell, "completed"), "BuildingMineState"));
  EXPECT_TRUE(Has(StagesWhere(fullCell, "active"), "MiningState"));
  const std::int64_t pile = Testing::WholeNumber(fullCell.at("pile"));
  ASSERT_GT(pile, 0);
  EXPECT_LE(pile, settings.capacity);
  // (Every object under the tap receives it, so a unit standing there also opens his screen.)
  const Testing::Json collected = run.Dump("collected.json");
  EXPECT_EQ(Testing::WholeNumber(Cell(collected, CELL).at("pile")), 0);
  EXPECT_EQ(Gold(collected), Gold(full) + pile);
  EXPECT_EQ(Events(collected), Events(full) + 1);

  // Left alone, only the manager brings gold: each rise of the storage is the load he carried
  // the second before, in one change event, and leaves him empty.
  int deliveries = 0;
  Testing::Json before = collected;
  for (int i = 0; i < DELIVERY_DUMPS; ++i) {
    const std::string name = fmt::format("m{:02}.json", i);
    SCOPED_TRACE(name);
    Testing::Json now = run.Dump(name);
    EXPECT_GE(Gold(now), Gold(before));
    if (Gold(now) != Gold(before)) {
      ++deliveries;
      EXPECT_GT(Testing::WholeNumber(before.at("manager").at("gold")), 0);
      EXPECT_EQ(Gold(now) - Gold(before), Testing::WholeNumber(before.at("manager").at("gold")));
      EXPECT_EQ(Testing::WholeNumber(now.at("manager").at("gold")), 0);
      EXPECT_EQ(Events(now), Events(before) + 1);
    } else {
      EXPECT_EQ(Events(now), Events(before));
    }
    before = std::move(now);
  }
  EXPECT_GE(deliveries, 1);
  EXPECT_EQ(Testing::WholeNumber(before.at("goldChanges").at("initial")) +
                Testing::WholeNumber(before.at("goldChanges").at("sum")),
            Gold(before));
}

TEST(DefaultLevelScript, TheLevelValidatesAndTenMinutesOfPlayEndWithTheGoldItsChangeEventsAddUpTo) {
  const GameRun validated = RunGame({"validate", LEVEL});
  EXPECT_EQ(validated.exitCode, 0) << validated.output;
  EXPECT_EQ(validated.output, LEVEL + ": ok\n");

  const Testing::Json bought = ProbeDump(OpeningSteps(), "bought.json");
  ASSERT_EQ(bought.at("workers").size(), 1u);
  const std::string worker = "@" + bought.at("workers").at(0).at("path").get<std::string>();
  // The newest worker of that name: the one just bought, or the last one when no purchase went
  // through (he then moves on to the next cell).
  const std::string newestWorker = worker + "[last]";
  // A tap on a cell reaches a worker passing there too, and his unit screen then covers the
  // shaft: the play taps its close button, whose place a probe run shows.
  std::vector<std::string> unitScript = OpeningSteps();
  unitScript.insert(unitScript.end(), {"tap " + worker, "wait 1", "dump unit.json"});
  const std::string closeUnitScreen =
      "tap " + ButtonCentre(ProbeDump(unitScript, "unit.json"), "UnitScreen", "/CloseButton");

  // The cells on the row of the one under the storehouse: those a worker reaches first.
  std::vector<std::string> cells;
  for (const auto& cell : bought.at("cells"))
    if (cell.at("kind").get<std::string>() == "working" &&
        Testing::WholeNumber(cell.at("index").at(1)) == CellIndexRow(bought, CELL))
      cells.push_back(cell.at("path").get<std::string>());
  ASSERT_FALSE(cells.empty());

  constexpr double GAME_SECONDS = 600;
  constexpr int PLAY_TIME_SCALE = 60;
  // Each step of a round waits one frame of game time, so the play is as dense at any scale.
  constexpr double FRAME = PLAY_TIME_SCALE / 60.0;
  constexpr double ROUND_SECONDS = 14 * FRAME;  // its waits and the frames its taps take
  constexpr int CHECKS = 10;
  const int rounds = static_cast<int>(GAME_SECONDS / ROUND_SECONDS);
  const std::string waitFrame = Wait(FRAME);
  std::vector<std::string> script{"wait 0.2", "tap " + CONSENT_ACCEPT, Wait(2 * FRAME)};
  for (int round = 0; round < rounds; ++round) {
    const std::string& cell = cells[static_cast<std::size_t>(round) % cells.size()];
    script.insert(script.end(),
                  {
                      "tap @" + SPAWN_BUTTON,
                      Wait(2 * FRAME),
                      fmt::format("drag {} @{} {}", newestWorker, cell, 3 * FRAME),
                      waitFrame,
                      // The ready tunnel's badge, clear of the miners: the tap opens the offer and no screen.
                      "tap @" + cell + "/ReadyTunnelState/TapBadge",
                      waitFrame,
                      "tap @" + cell + "/Widget/TunnelStateView/BuyMineButton",
                      waitFrame,
                      closeUnitScreen,
                      waitFrame,
                      "tap @" + CELL,
                      waitFrame,  // collects the first mine's pile
                      closeUnitScreen,
                      waitFrame,
                  });
    if (round % (rounds / CHECKS) == 0) script.push_back(fmt::format("dump r{:03}.json", round));
  }

  ShaftRun run(LEVEL);
  std::vector<std::string> arguments = FastArguments(run, script, PLAY_TIME_SCALE);
  // --seconds counts real frame time: the game time is that times the time scale.
  arguments.insert(arguments.end(), {"--seconds", fmt::format("{}", GAME_SECONDS / PLAY_TIME_SCALE)});
  const GameRun game = RunGame(arguments);
  ASSERT_EQ(game.exitCode, 0) << game.output;

  const auto addsUp = [](const Testing::Json& dump) {
    return Testing::WholeNumber(dump.at("goldChanges").at("initial")) +
               Testing::WholeNumber(dump.at("goldChanges").at("sum")) ==
           Gold(dump);
  };
  for (int round = 0; round < rounds; round += rounds / CHECKS) {
    const std::string name = fmt::format("r{:03}.json", round);
    EXPECT_TRUE(addsUp(run.Dump(name))) << name;
  }
  const Testing::Json end = run.Dump("end.json");
  EXPECT_NEAR(end.at("time").get<double>(), GAME_SECONDS, 1.0);
  EXPECT_TRUE(addsUp(end)) << end.at("goldChanges").dump(2) << " gold " << Gold(end);
  // Workers and mines were bought, piles collected and delivered: a change event each.
  EXPECT_GE(Events(end), rounds / 2);
  const auto& workers = end.at("workers");
  EXPECT_GE(std::count_if(workers.begin(), workers.end(), [](const auto& w) { return !w.at("cell").is_null(); }), 2);
  std::size_t minesBought = 0;
  for (const auto& cell : end.at("cells"))
    if (cell.at("kind").get<std::string>() == "working" && cell.at("isBuyMine").get<bool>()) ++minesBought;
  EXPECT_GE(minesBought, 1u);
}

}  // namespace
}  // namespace Orvane::Testing
