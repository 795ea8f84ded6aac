// The editor's window played through its own pointer events: the game view between the panels
// takes the clicks meant for the game, the panels do not pass theirs on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "support/Json.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/editor/Editor.h"
#include "engine/editor/EditorLayout.h"
#include "engine/editor/InspectValue.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/WorkersSpawner.h"
#include "game/workers/manager/ManagerUnit.h"
#include "support/Files.h"
#include "support/PushedPointer.h"
#include "support/ScratchFolder.h"

namespace Orvane::App {
namespace {

#if ORVANE_EDITOR
class EditorWindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The notice was accepted on an earlier run, so the level is playable from the first frame.
    Engine::SettingsStore store(folder);
    store.SetInt("PlayerConsent", 1);
    ASSERT_TRUE(store.Save());
    // The clicks are pushed as SDL events, read by the frame as a player's.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Runs the shipped level in the editor, headless, for a few frames and returns the dump.
  // `click`, when given, is a window point clicked on the last frame but one.
  Testing::Json RunEditor(const std::string& name, std::optional<glm::vec2> click = {}) {
    Options options;
    options.headless = true;
    options.editor = true;
    options.mute = true;
    options.frames = 60;
    options.dataDir = folder.string();
    options.dump = (folder / (name + ".json")).string();
    GameApp app(options);
    app.beforeInput = [&](std::uint64_t frame) {
      if (click && frame == static_cast<std::uint64_t>(*options.frames) - 1) Click(*click);
    };
    EXPECT_EQ(app.Run(), 0);
    return Testing::Json::parse(Testing::ReadFile(*options.dump));
  }

  static void Click(glm::vec2 windowPoint) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = static_cast<int>(windowPoint.x);
      event.button.y = static_cast<int>(windowPoint.y);
      ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
  }

  // The centre of the hire button in game view pixels, as the dump lays it out.
  static glm::vec2 HireButtonCentre(const Testing::Json& dump) {
    for (const Testing::Json& button : dump.at("buttons")) {
      if (button.at("kind").get<std::string>() != "SpawnUnitButton") continue;
      const Testing::Json& rect = button.at("rect");
      EXPECT_TRUE(button.at("visible").get<bool>()) << "the hire button is not shown";
      return {rect.at(0).get<float>() + rect.at(2).get<float>() / 2,
              rect.at(1).get<float>() + rect.at(3).get<float>() / 2};
    }
    ADD_FAILURE() << "no hire button in the dump";
    return {};
  }

  // A copy of the shipped level to edit and save, and the options that run it in the editor.
  std::filesystem::path CopyOfTheDefaultLevel() const {
    std::filesystem::path level = folder / "level";
    std::filesystem::copy(std::filesystem::path(ORVANE_SOURCE_DIR) / "levels/default", level,
                          std::filesystem::copy_options::recursive);
    return level;
  }
  Options EditingOptions(const std::filesystem::path& level) const {
    Options options;
    options.headless = true;
    options.editor = true;
    options.mute = true;
    options.frames = 45;
    options.level = level.string();
    options.dataDir = folder.string();
    return options;
  }
  // The centre of the inspector's place at `path` in the frame laid out last; a place not
  // drawn is remembered in `missing`.
  glm::vec2 Centre(const std::string& path) {
    const std::optional<Engine::Rect> place = Engine::InspectorPlaces::Find(path);
    if (!place) missing.push_back(path);
    return place ? place->Center() : glm::vec2(0.0f);
  }
  std::vector<std::string> missing;

  // A folder of each test's own: the tests may run at once, and so may two test runs.
  const Testing::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path();
  const Engine::EditorLayout layout{{540, 960}};
};

TEST_F(EditorWindowRun, AClickOnTheGameViewBesideThePanelsHiresAMiner) {
  const Testing::Json before = RunEditor("before");
  const std::int64_t gold = Testing::WholeNumber(before.at("gold"));
  const glm::vec2 hire = HireButtonCentre(before);
  ASSERT_GT(hire.x, 0.0f);

  const Testing::Json after = RunEditor("after", layout.GameView().Position() + hire);
  EXPECT_LT(Testing::WholeNumber(after.at("gold")), gold) << "the click on the hire button did not hire";
}

TEST_F(EditorWindowRun, AClickOnAPanelIsNotPassedToTheGame) {
  const Testing::Json before = RunEditor("before");
  const std::int64_t gold = Testing::WholeNumber(before.at("gold"));
  // The hire button's own point in the window's coordinates lies over the object tree.
  const glm::vec2 hire = HireButtonCentre(before);
  ASSERT_GT(hire.x, 0.0f);
  ASSERT_LT(hire.x, float(Engine::EditorLayout::TREE_WIDTH));
  const Testing::Json after = RunEditor("after", hire);
  EXPECT_EQ(Testing::WholeNumber(after.at("gold")), gold);
}

// The designer's way through the inspector, with pushed pointer events: selects the spawner,
// folds out its list of worker prices, adds an entry, drags the first price up and saves. The
// saved level, read again, holds the list as the running game had it.
TEST_F(EditorWindowRun, AListEntryEditedAndAddedInTheInspectorIsSavedAndReadBack) {
  const std::filesystem::path level = CopyOfTheDefaultLevel();
  const std::string list = "WorkersSpawner/predefinedCosts";
  GameApp app(EditingOptions(level));
  std::vector<std::int64_t> before;
  std::vector<std::int64_t> live;
  const auto centre = [this](const std::string& path) { return Centre(path); };
  const auto costs = [&] {
    Engine::GameObject* spawner = app.EditorPanels()->Selected();
    return spawner ? spawner->GetComponent<Game::Workers::WorkersSpawner>()->settings.predefinedCosts
                   : std::vector<std::int64_t>{};
  };
  glm::vec2 drag{0.0f};
  app.beforeInput = [&](std::uint64_t frame) {
    switch (frame) {
      case 3: EXPECT_TRUE(app.EditorPanels()->Select("UiRoot/Spawner")); break;
      case 6:
        before = costs();
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre(list));
        break;
      case 7: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre(list)); break;
      case 10: Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre(list + "/Add entry")); break;
      case 11: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre(list + "/Add entry")); break;
      case 14:
        drag = centre(list + "/[0]");
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, drag);
        break;
      case 26: Testing::PushPointer(SDL_MOUSEBUTTONUP, drag); break;
      case 30:
        live = costs();
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre("Save level"));
        break;
      case 31: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre("Save level")); break;
      default:
        if (frame > 14 && frame < 26) Testing::PushPointer(SDL_MOUSEMOTION, drag += glm::vec2(6.0f, 0.0f));
    }
  };
  ASSERT_EQ(app.Run(), 0);
  EXPECT_TRUE(missing.empty()) << "not in the inspector: " << ::testing::PrintToString(missing);
  ASSERT_EQ(before.size(), 3u);
  ASSERT_EQ(live.size(), before.size() + 1) << "no entry was added";
  EXPECT_GT(live[0], before[0]) << "the drag did not raise the first price";
  EXPECT_EQ(std::vector<std::int64_t>(live.begin() + 1, live.end() - 1),
            std::vector<std::int64_t>(before.begin() + 1, before.end()));
  EXPECT_EQ(live.back(), before.back()) << "a new entry copies the last";

  Engine::LevelLoadResult saved = Engine::LoadLevel(level);
  ASSERT_TRUE(saved.Ok()) << ::testing::PrintToString(saved.ErrorLines());
  Engine::GameObject* spawner = saved.level->Find("UiRoot/Spawner");
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->GetComponent<Game::Workers::WorkersSpawner>()->settings.predefinedCosts, live);
}

// A table of records, the manager's levels, is edited field by field: an added entry takes the
// next level, a dragged capacity rises, and the save writes the table the level then loads.
TEST_F(EditorWindowRun, ARecordListIsEditedFieldByFieldAndAnAddedLevelTakesTheNextNumber) {
  const std::filesystem::path level = CopyOfTheDefaultLevel();
  const std::string list = "ManagerUnit/levelsInfo";
  GameApp app(EditingOptions(level));
  std::vector<Game::Workers::Manager::ManagerLevelInfo> live;
  const auto centre = [this](const std::string& path) { return Centre(path); };
  const auto table = [&] {
    Engine::GameObject* manager = app.EditorPanels()->Selected();
    return manager ? manager->GetComponent<Game::Workers::Manager::ManagerUnit>()->LevelsInfo()
                   : std::vector<Game::Workers::Manager::ManagerLevelInfo>{};
  };
  glm::vec2 drag{0.0f};
  app.beforeInput = [&](std::uint64_t frame) {
    switch (frame) {
      case 3: EXPECT_TRUE(app.EditorPanels()->Select("Level/ManagerUnit")); break;
      case 6: Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre(list)); break;
      case 7: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre(list)); break;
      case 10: Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre(list + "/Add entry")); break;
      case 11: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre(list + "/Add entry")); break;
      case 14:
        drag = centre(list + "/[0]/goldStorageCapacity");
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, drag);
        break;
      case 26: Testing::PushPointer(SDL_MOUSEBUTTONUP, drag); break;
      case 30:
        live = table();
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre("Save level"));
        break;
      case 31: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre("Save level")); break;
      default:
        if (frame > 14 && frame < 26) Testing::PushPointer(SDL_MOUSEMOTION, drag += glm::vec2(6.0f, 0.0f));
    }
  };
  ASSERT_EQ(app.Run(), 0);
  EXPECT_TRUE(missing.empty()) << "not in the inspector: " << ::testing::PrintToString(missing);
  ASSERT_EQ(live.size(), 4u) << "no entry was added";
  EXPECT_EQ(live[3].level, 4) << "the added entry copies the last but takes the next level";
  EXPECT_EQ(live[3].goldStorageCapacity, live[2].goldStorageCapacity);
  EXPECT_GT(live[0].goldStorageCapacity, 30) << "the drag did not raise the first level's capacity";

  Engine::LevelLoadResult saved = Engine::LoadLevel(level);
  ASSERT_TRUE(saved.Ok()) << ::testing::PrintToString(saved.ErrorLines());
  Engine::GameObject* manager = saved.level->FindTemplate("manager");
  ASSERT_NE(manager, nullptr);
  const auto& written = manager->GetComponent<Game::Workers::Manager::ManagerUnit>()->LevelsInfo();
  ASSERT_EQ(written.size(), 4u) << "the save did not write the table";
  EXPECT_EQ(written[3].level, 4);
  EXPECT_EQ(written[0].goldStorageCapacity, live[0].goldStorageCapacity);
}

// The economy tab: a mine's price dragged up in its row of the table and the manager's first
// level made faster in the same tab, saved like any inspector edit and read back from the level.
TEST_F(EditorWindowRun, TheEconomyTableIsEditedInItsTabAndSavedLikeTheInspector) {
  const std::filesystem::path level = CopyOfTheDefaultLevel();
  const std::string price = "Economy/Level/Cells/Cell_0_4/priceBuildMine";
  const std::string levels = "Economy/Level/ManagerUnit/levelsInfo";
  GameApp app(EditingOptions(level));
  std::int64_t livePrice = 0;
  float liveSpeed = 0.0f;
  bool notesShown = false;
  const auto centre = [this](const std::string& path) { return Centre(path); };
  glm::vec2 drag{0.0f};
  app.beforeInput = [&](std::uint64_t frame) {
    switch (frame) {
      case 3: Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre("Economy")); break;
      case 4: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre("Economy")); break;
      case 7:
        drag = centre(price);
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, drag);
        break;
      case 17: Testing::PushPointer(SDL_MOUSEBUTTONUP, drag); break;
      case 19: Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre(levels)); break;
      case 20: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre(levels)); break;
      case 23:
        drag = centre(levels + "/[0]/movementSpeed");
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, drag);
        break;
      case 33: Testing::PushPointer(SDL_MOUSEBUTTONUP, drag); break;
      case 36: {
        Engine::Editor& panels = *app.EditorPanels();
        Engine::GameObject* cell = panels.Select("Level/Cells/Cell_0_4") ? panels.Selected() : nullptr;
        Engine::GameObject* manager = panels.Select("Level/ManagerUnit") ? panels.Selected() : nullptr;
        if (cell) livePrice = cell->GetComponent<Game::WorkCells::WorkingCell>()->PriceBuildMine();
        if (manager)
          liveSpeed = manager->GetComponent<Game::Workers::Manager::ManagerUnit>()->LevelsInfo()[0].movementSpeed;
        notesShown = Engine::InspectorPlaces::Find("Economy notes/Reload").has_value();
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, centre("Save level"));
        break;
      }
      case 37: Testing::PushPointer(SDL_MOUSEBUTTONUP, centre("Save level")); break;
      default:
        if ((frame > 7 && frame < 17) || (frame > 23 && frame < 33))
          Testing::PushPointer(SDL_MOUSEMOTION, drag += glm::vec2(6.0f, 0.0f));
    }
  };
  ASSERT_EQ(app.Run(), 0);
  EXPECT_TRUE(missing.empty()) << "not in the economy tab: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(notesShown) << "the balance report's place is not under the table";
  EXPECT_GT(livePrice, 20) << "the drag did not raise the mine's price";
  EXPECT_GT(liveSpeed, 1.2f) << "the drag did not speed up the manager's first level";

  Engine::LevelLoadResult saved = Engine::LoadLevel(level);
  ASSERT_TRUE(saved.Ok()) << ::testing::PrintToString(saved.ErrorLines());
  Engine::GameObject* shaft = saved.level->FindTemplate("level");
  ASSERT_NE(shaft, nullptr);
  Engine::GameObject* cells = shaft->FindChild("Cells");
  Engine::GameObject* cell = cells ? cells->FindChild("Cell_0_4") : nullptr;
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetComponent<Game::WorkCells::WorkingCell>()->PriceBuildMine(), livePrice);
  Engine::GameObject* manager = saved.level->FindTemplate("manager");
  ASSERT_NE(manager, nullptr);
  EXPECT_FLOAT_EQ(manager->GetComponent<Game::Workers::Manager::ManagerUnit>()->LevelsInfo()[0].movementSpeed,
                  liveSpeed);
}

#endif

TEST(EditorLayout, PutsTheGameViewBetweenTheColumnsAndMapsOnlyPointsOverIt) {
  const Engine::EditorLayout layout{{540, 960}};
  EXPECT_EQ(layout.WindowSize(),
            glm::ivec2(Engine::EditorLayout::TREE_WIDTH + 540 + Engine::EditorLayout::INSPECTOR_WIDTH, 960));
  EXPECT_EQ(layout.GameView().Right(), layout.Inspector().Left());
  EXPECT_EQ(layout.Tree().Right(), layout.GameView().Left());
  struct Case {
    glm::vec2 window;
    float density;
    std::optional<glm::vec2> game;
  };
  const float left = Engine::EditorLayout::TREE_WIDTH;
  for (const Case& c : {Case{{left, 0}, 1, glm::vec2(0, 0)}, Case{{left + 539, 959}, 1, glm::vec2(539, 959)},
                        Case{{left - 1, 10}, 1, std::nullopt}, Case{{left + 540, 10}, 1, std::nullopt},
                        Case{{2 * left + 20, 30}, 2, glm::vec2(20, 30)}, Case{{left + 20, 30}, 2, std::nullopt}}) {
    EXPECT_EQ(layout.GamePointOver(c.window, c.density), c.game) << c.window.x << "," << c.window.y;
  }
}

}  // namespace
}  // namespace Orvane::App
