// The shipped level as the player sees it, read from the rectangles of its dumps (the labels'
// glyphs, the miners' hit boxes, the cells' ground, the manager's lift cage, the buttons) in a
// portrait and a landscape window: world text is readable and grows with the window, the
// shaft takes a fair share of a landscape window, the lift cage never covers a miner or a
// label, every miner of a cell has his own spot, no label lies under a button, and panning to
// the bottom brings every cell clear above the hire button. The greedy player's game at
// minutes 1, 10 and 40, opened at three window sizes: every label fits, nothing overlaps and
// nothing of the interface lies over the world, at rest and panned to the bottom.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSaving.h"
#include "game/save_game/SavedGame.h"
#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

const std::string CELL = "@Level/Cells/Cell_0_4";
// A tap on the mine that reaches neither a miner nor the manager collecting there.
const std::string MINE = CELL + "/MiningState/Props/Lintel";
const std::string HIRE = "@UiRoot/Canvas/SpawnButton";
const std::string HIRE_BUTTON = "UiRoot/Canvas/SpawnButton";
constexpr int RIDE_DUMPS = 16;

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  double CentreX() const { return x + width / 2; }
  bool Overlaps(const Box& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
  }
  // Within half a pixel.
  bool Contains(const Box& other) const {
    return other.x >= x - 0.5 && other.y >= y - 0.5 && other.Right() <= Right() + 0.5 &&
           other.Bottom() <= Bottom() + 0.5;
  }
};

Box BoxOf(const Testing::Json& rect) {
  return {rect.at(0).get<double>(), rect.at(1).get<double>(), rect.at(2).get<double>(), rect.at(3).get<double>()};
}

struct WindowSize {
  const char* name;
  int width;
  int height;
};
const WindowSize PORTRAIT{"540x960", 540, 960};
const WindowSize LANDSCAPE{"1280x720", 1280, 720};

// The road of a new player to three miners in the first mine, with dumps of the states that
// crowd the screen; then two of the miners dig the next cell together. The same script runs at
// every size: it names objects, not pixels.
std::vector<std::string> Road() {
  std::vector<std::string> road{"wait 0.2",
                                "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton",
                                "wait 0.5",
                                "tap " + HIRE,
                                "wait 1",
                                "drag @UiRoot/Worker[last] " + CELL + " 0.3",
                                "wait 4",
                                "dump digging.json",
                                "wait 8",
                                "tap " + CELL,
                                "wait 0.5",
                                "dump offer.json",
                                "tap " + CELL + "/Widget/TunnelStateView/BuyMineButton",
                                "wait 10",
                                "tap " + MINE,
                                "wait 40",
                                "tap " + MINE,
                                "wait 40",
                                "tap " + MINE,
                                "tap " + HIRE,
                                "wait 1",
                                "drag @UiRoot/Worker[last] " + CELL + " 0.3",
                                "tap " + HIRE,
                                "wait 1",
                                "drag @UiRoot/Worker[last] " + CELL + " 0.3",
                                "wait 3",
                                "dump mining.json"};
  // The manager's rounds between the storehouse and the mine: the lift rides the shaft.
  for (int i = 0; i < RIDE_DUMPS; ++i) {
    road.push_back("wait 0.5");
    road.push_back("dump ride_" + std::to_string(i) + ".json");
  }
  road.insert(road.end(),
              {"drag @UiRoot/Worker @Level/Cells/Cell_0_3 0.3", "wait 0.5",
               "drag @UiRoot/Worker[last] @Level/Cells/Cell_0_3 0.3", "wait 3", "dump digging_together.json"});
  return road;
}

std::vector<std::string> RoadDumps() {
  std::vector<std::string> names{"digging.json", "offer.json", "mining.json", "digging_together.json"};
  for (int i = 0; i < RIDE_DUMPS; ++i) names.push_back("ride_" + std::to_string(i) + ".json");
  return names;
}

GameRun RunAt(const ShaftRun& run, const WindowSize& size, const std::vector<std::string>& script,
              const std::string& scriptName, const char* timeScale = "1") {
  std::vector<std::string> arguments = run.HeadlessArguments(run.WriteScript(script, scriptName));
  arguments.insert(arguments.end(), {"--size", size.name, "--time-scale", timeScale});
  return RunGame(arguments);
}

std::vector<const Testing::Json*> WorldTexts(const Testing::Json& dump) {
  std::vector<const Testing::Json*> texts;
  for (const auto& text : dump.at("layout").at("texts"))
    if (text.at("world").get<bool>()) texts.push_back(&text);
  return texts;
}

bool Under(const std::string& path, const std::string& root) { return path.starts_with(root + "/"); }

// Every check that a single dump answers; `what` names it in failures.
void CheckDump(const Testing::Json& dump, const std::string& what) {
  ASSERT_EQ(Screens(dump), std::vector<std::string>{"GameScreen"}) << what << ": nothing lies over the world";
  const auto texts = WorldTexts(dump);
  EXPECT_FALSE(texts.empty()) << what;

  // The cage carries the manager's own load tag; every other label and every miner stays clear.
  const Testing::Json& cage = dump.at("manager").at("cage");
  if (!cage.is_null()) {
    const Box cageBox = BoxOf(cage);
    for (const auto& worker : dump.at("workers"))
      EXPECT_FALSE(cageBox.Overlaps(BoxOf(worker.at("rect")))) << what << ": the cage covers " << worker;
    for (const Testing::Json* text : texts) {
      if (Under(text->at("path").get<std::string>(), "Level/ManagerUnit")) continue;
      EXPECT_FALSE(cageBox.Overlaps(BoxOf(text->at("rect")))) << what << ": the cage covers " << *text;
    }
  }

  // Miners of one cell stand at least a third of a miner's width apart.
  std::map<std::string, std::vector<Box>> byCell;
  for (const auto& worker : dump.at("workers"))
    if (!worker.at("cell").is_null()) byCell[worker.at("cell").get<std::string>()].push_back(BoxOf(worker.at("rect")));
  for (const auto& [cell, boxes] : byCell)
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_GE(std::abs(boxes[i].CentreX() - boxes[j].CentreX()), boxes[i].width / 3)
            << what << ": two miners of " << cell << " share a spot";

  // No world label under a button shown, other than the button's own.
  for (const auto& button : dump.at("buttons")) {
    if (!button.at("visible").get<bool>()) continue;
    const std::string path = button.at("path").get<std::string>();
    for (const Testing::Json* text : texts) {
      if (Under(text->at("path").get<std::string>(), path)) continue;
      EXPECT_FALSE(BoxOf(button.at("rect")).Overlaps(BoxOf(text->at("rect"))))
          << what << ": " << *text << " lies under " << path;
    }
  }
}

// The left edge of the shaft's left column to the right edge of its right column, over the
// window's width.
double ShaftShare(const Testing::Json& dump) {
  double left = 1e9, right = -1e9;
  for (const auto& cell : dump.at("cells")) {
    if (cell.at("kind").get<std::string>() != "working") continue;
    const Box box = BoxOf(cell.at("rect"));
    left = std::min(left, box.x);
    right = std::max(right, box.Right());
  }
  return (right - left) / dump.at("layout").at("screen").at(0).get<double>();
}

TEST(DefaultLevelLayout, InEveryCrowdedStateTextIsReadableAndNoMinerOrLabelIsCoveredAtEitherWindowSize) {
  // The world's labels at the portrait size, by dump and path, to compare the landscape's with.
  std::map<std::string, double> portraitHeights;
  struct Case {
    WindowSize size;
    double minShare;
    double maxShare;
  };
  const Case CASES[] = {{PORTRAIT, 0.9, 1.0}, {LANDSCAPE, 0.45, 0.65}};
  for (const Case& each : CASES) {
    SCOPED_TRACE(each.size.name);
    ShaftRun run("levels/default");
    const std::string prefix = std::string(each.size.name) + "_";
    std::vector<std::string> script = Road();
    for (std::string& line : script)
      if (line.starts_with("dump ")) line = fmt::format("dump {}{}", prefix, line.substr(5));
    // Two minutes of play, at four times speed: the waits count game time.
    GameRun game = RunAt(run, each.size, script, "road.txt", "4");
    ASSERT_EQ(game.exitCode, 0) << game.output;

    bool cageSeen = false;
    for (const std::string& name : RoadDumps()) {
      const Testing::Json dump = run.Dump(prefix + name);
      CheckDump(dump, prefix + name);
      cageSeen = cageSeen || !dump.at("manager").at("cage").is_null();
      for (const Testing::Json* text : WorldTexts(dump)) {
        const std::string key = name + " " + text->at("path").get<std::string>();
        const double height = text->at("height").get<double>();
        if (each.size.name == PORTRAIT.name) {
          EXPECT_GE(height, 14.0) << prefix + name << ": " << *text;
          portraitHeights[key] = height;
        } else if (portraitHeights.count(key)) {
          EXPECT_GT(height, portraitHeights[key]) << prefix + name << ": " << *text << " grows with the window";
        }
      }
    }
    EXPECT_TRUE(cageSeen) << "the manager rode the shaft in one of the dumps";

    const Testing::Json crowded = run.Dump(prefix + "mining.json");
    EXPECT_EQ(Cell(crowded, "Level/Cells/Cell_0_4").at("workers").size(), 3u) << "three miners in the first mine";
    EXPECT_EQ(Cell(run.Dump(prefix + "digging_together.json"), "Level/Cells/Cell_0_3").at("workers").size(), 2u);
    const double share = ShaftShare(crowded);
    EXPECT_GE(share, each.minShare);
    EXPECT_LE(share, each.maxShare);
  }
}

// Drags up the shaft as far as it goes, then back: at the bottom the bottom row is inside the
// world's view and no cell lies under the hire button, at the top the storehouse is on the screen.
TEST(DefaultLevelLayout, PanningToTheBottomShowsEveryCellClearOfTheHireButtonAndBackShowsTheStorehouse) {
  for (const WindowSize& size : {PORTRAIT, LANDSCAPE}) {
    SCOPED_TRACE(size.name);
    const std::string low = std::to_string(size.height * 7 / 10), high = std::to_string(size.height * 15 / 100);
    const std::string x = std::to_string(size.width / 2);
    std::vector<std::string> script{"wait 0.2", "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton",
                                    "wait 1"};
    for (int i = 0; i < 4; ++i)
      script.insert(script.end(), {fmt::format("drag {} {} {} {} 0.3", x, low, x, high), "wait 0.2"});
    script.insert(script.end(), {"wait 1.5", "dump bottom.json"});
    for (int i = 0; i < 4; ++i)
      script.insert(script.end(), {fmt::format("drag {} {} {} {} 0.3", x, high, x, low), "wait 0.2"});
    script.insert(script.end(), {"wait 1.5", "dump top.json"});
    ShaftRun run("levels/default");
    GameRun game = RunAt(run, size, script, "pan.txt");
    ASSERT_EQ(game.exitCode, 0) << game.output;

    const Testing::Json bottom = run.Dump("bottom.json");
    std::optional<Box> hire;
    for (const auto& button : bottom.at("buttons"))
      if (button.at("path").get<std::string>() == HIRE_BUTTON) hire = BoxOf(button.at("rect"));
    ASSERT_TRUE(hire.has_value()) << "the hire button is on the screen";
    const Box view = BoxOf(bottom.at("camera").at("view"));
    EXPECT_FALSE(hire->Overlaps(view)) << "the hire button stands beside the world's view, not over it";
    for (const auto& cell : bottom.at("cells")) {
      const Box box = BoxOf(cell.at("rect"));
      EXPECT_FALSE(box.Overlaps(*hire)) << cell.at("path");
      if (cell.at("index").at(1).get<int>() == 0) {
        EXPECT_TRUE(view.Contains(box)) << cell.at("path") << " is inside the world's view";
      }
    }
    const Testing::Json top = run.Dump("top.json");
    for (const auto& cell : top.at("cells")) {
      if (cell.at("kind").get<std::string>() != "storehouse") continue;
      const Box box = BoxOf(cell.at("rect"));
      EXPECT_GE(box.y, 0.0);
      EXPECT_LE(box.Bottom(), size.height);
    }
  }
}

const WindowSize SMALL{"360x640", 360, 640};

bool Inside(const Box& inner, const Box& outer) { return outer.Contains(inner); }

// The part of `box` inside `view`, or nothing.
std::optional<Box> Clipped(const Box& box, const Box& view) {
  const double left = std::max(box.x, view.x), top = std::max(box.y, view.y);
  const double right = std::min(box.Right(), view.Right()), bottom = std::min(box.Bottom(), view.Bottom());
  if (right - left < 0.5 || bottom - top < 0.5) return std::nullopt;
  return Box{left, top, right - left, bottom - top};
}

// The working cell a world label belongs to ("Level/Cells/Cell_0_4"), or empty. (The
// storehouse's labels stand in the sky around it.)
std::string CellOf(const std::string& path) {
  const std::string cells = "Level/Cells/Cell_";
  if (!path.starts_with(cells)) return {};
  return path.substr(0, path.find('/', cells.size()));
}

// What a state at one window size must show: every label on the screen, readable, inside its
// box and clear of every other label; no part of the interface over the world's view. World
// labels count where the view shows them, and only panning may cut them (at the view's top or
// bottom, never at its sides); a cell's labels stay within the cell's width. The guide's arrow
// points into the world on purpose; the manager's tag rides the lift past the cells' labels,
// but walking and collecting it keeps clear of them.
void CheckScreen(const Testing::Json& dump, const WindowSize& size, const std::string& what) {
  ASSERT_EQ(Screens(dump), std::vector<std::string>{"GameScreen"}) << what;
  const Box screen{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  const Box view = BoxOf(dump.at("camera").at("view"));
  std::map<std::string, Box> cells;
  for (const auto& cell : dump.at("cells")) cells[cell.at("path").get<std::string>()] = BoxOf(cell.at("rect"));
  const bool riding = !dump.at("manager").at("cage").is_null();
  const double readable = size.width < 540 ? 11.0 : 14.0;
  struct Shown {
    std::string path;
    std::string text;
    Box rect;
  };
  std::vector<Shown> shown;
  for (const auto& text : dump.at("layout").at("texts")) {
    const std::string path = text.at("path").get<std::string>();
    const std::string line = text.at("text").get<std::string>();
    Box rect = BoxOf(text.at("rect"));
    if (text.at("world").get<bool>()) {
      const std::optional<Box> seen = Clipped(rect, view);
      if (!seen) continue;
      EXPECT_TRUE(rect.x >= view.x - 0.5 && rect.Right() <= view.Right() + 0.5)
          << what << ": " << text << " is cut by a side of the view";
      if (const auto cell = cells.find(CellOf(path)); cell != cells.end()) {
        EXPECT_TRUE(rect.x >= cell->second.x - 0.5 && rect.Right() <= cell->second.Right() + 0.5)
            << what << ": " << text << " leaves the width of its cell " << cell->first;
      }
      rect = *seen;
    } else {
      EXPECT_TRUE(Inside(rect, screen)) << what << ": " << text << " leaves the screen";
      if (path != "UiRoot/Canvas/Guide/Arrow") {
        EXPECT_FALSE(rect.Overlaps(view)) << what << ": " << text << " lies over the world";
      }
    }
    EXPECT_GE(text.at("height").get<double>(), readable - 0.01) << what << ": " << text;
    if (!text.at("box").is_null()) {
      EXPECT_TRUE(Inside(BoxOf(text.at("rect")), BoxOf(text.at("box"))))
          << what << ": " << text << " spills out of its box";
    }
    if (path != "UiRoot/Canvas/Guide/Arrow" && !(riding && Under(path, "Level/ManagerUnit")))
      shown.push_back({path, line, rect});
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Box a{shown[i].rect.x + 0.5, shown[i].rect.y + 0.5, shown[i].rect.width - 1, shown[i].rect.height - 1};
      EXPECT_FALSE(a.Overlaps(shown[j].rect)) << what << ": \"" << shown[i].text << "\" (" << shown[i].path
                                              << ") and \"" << shown[j].text << "\" (" << shown[j].path << ") overlap";
    }
  for (const auto& button : dump.at("buttons")) {
    const std::string path = button.at("path").get<std::string>();
    if (!button.at("visible").get<bool>() || !path.starts_with("UiRoot/Canvas/")) continue;
    EXPECT_FALSE(BoxOf(button.at("rect")).Overlaps(view)) << what << ": " << path << " lies over the world";
  }
}

// The kept games in `dataDir` as if saved just now: a slow machine (or the sanitizers) takes
// minutes between keeping a game and opening it, which would come back as time away, popup and all.
void SavedJustNow(const std::filesystem::path& dataDir) {
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("savegame") || !name.ends_with(".txt")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Game::SaveGame::SaveParseResult parsed = Game::SaveGame::ParseSavedGame(bytes);
    ASSERT_TRUE(parsed.Ok()) << name << ": " << parsed.error;
    parsed.game.savedAt = App::WallClockSeconds();
    std::string text;
    Game::SaveGame::WriteSavedGame(parsed.game, text);
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
  }
}

TEST(DefaultLevelLayout, TheGreedyPlayersGameAtMinutesOneTenAndFortyFitsEveryWindowAtRestAndPannedToTheBottom) {
  constexpr int REST_DUMPS = 8;
  for (const int minute : {1, 10, 40}) {
    ShaftRun kept("levels/default");
    const std::string keep = kept.Path("kept");
    GameRun balance = RunGame({"balance", "--level", "levels/default", "--strategy", "greedy", "--minutes",
                               std::to_string(minute), "--keep", keep, "--out", kept.Path("out")});
    ASSERT_EQ(balance.exitCode, 0) << balance.output;
    for (const WindowSize& size : {PORTRAIT, SMALL, LANDSCAPE}) {
      const std::string what = std::to_string(minute) + " min at " + size.name;
      SCOPED_TRACE(what);
      ShaftRun run("levels/default");
      std::filesystem::copy(keep, run.DataDir(), std::filesystem::copy_options::recursive);
      SavedJustNow(run.DataDir());
      const std::string x = std::to_string(size.width / 2);
      const std::string low = std::to_string(size.height * 7 / 10), high = std::to_string(size.height * 35 / 100);
      // At rest through a few of the manager's steps, then panned.
      std::vector<std::string> script{"wait 1.5"};
      for (int i = 0; i < REST_DUMPS; ++i)
        script.insert(script.end(), {fmt::format("dump rest_{}.json", i), "wait 0.5"});
      for (int i = 0; i < 8; ++i)
        script.insert(script.end(), {fmt::format("drag {} {} {} {} 0.3", x, low, x, high), "wait 0.2"});
      script.insert(script.end(), {"wait 1.5", "dump panned.json"});
      std::vector<std::string> arguments = run.HeadlessArguments(run.WriteScript(script, "look.txt"));
      arguments.insert(arguments.end(), {"--size", size.name, "--away", "0"});
      GameRun game = RunGame(arguments);
      ASSERT_EQ(game.exitCode, 0) << game.output;
      for (int i = 0; i < REST_DUMPS; ++i)
        CheckScreen(run.Dump("rest_" + std::to_string(i) + ".json"), size, what + ", at rest " + std::to_string(i));
      const Testing::Json panned = run.Dump("panned.json");
      CheckScreen(panned, size, what + ", panned to the bottom");
      const Box view = BoxOf(panned.at("camera").at("view"));
      for (const auto& cell : panned.at("cells"))
        if (cell.at("index").at(1).get<int>() == 0) {
          EXPECT_TRUE(view.Contains(BoxOf(cell.at("rect"))))
              << what << ": " << cell.at("path") << " is in the world's view";
        }
    }
  }
}

}  // namespace
}  // namespace Orvane::Testing
