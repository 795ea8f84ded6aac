// Keeping the player's game: what a restart brings back, what becomes of saves that cannot be
// used, and what a kill at any moment leaves behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/GameSaving.h"
#include "engine/persist/CheckedText.h"
#include "engine/persist/JsonWriter.h"
#include "support/Json.h"
#include "engine/persist/StateDump.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/FileIo.h"
#include "game/save_game/GameSaver.h"
#include "game/save_game/GameSnapshot.h"
#include "game/save_game/LevelIdentity.h"
#include "support/Files.h"
#include "support/RunGame.h"
#include "support/OtherGame.h"
#include "support/SavedGames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/workers/manager/ManagerUnit.h"
#include "ui/widgets/IncomeRateDisplay.h"

namespace Orvane::App {
namespace {

namespace fs = std::filesystem;
using Game::SaveGame::GameSaver;
using Game::SaveGame::SavedGame;
using Testing::InProcessLevel;

std::string Section(const Testing::Json& dump, const char* key) {
  // The section is written back to text, so two sections compare as plain strings and a failure
  // prints both in full.
  Engine::JsonWriter writer(false);
  writer.Value(dump.at(key));
  return writer.Text();
}

// What a save keeps of the dump: every section of saved facts, and of the manager his level and load.
void ExpectSameSavedFields(const std::string& before, const std::string& after) {
  const Testing::Json a = Testing::Json::parse(before);
  const Testing::Json b = Testing::Json::parse(after);
  for (const char* key : {"gold", "cells", "workers", "spawner", "camera", "freshStart"})
    EXPECT_EQ(Section(a, key), Section(b, key)) << "the dumps disagree on '" << key << "'";
  EXPECT_EQ(Testing::WholeNumber(a.at("manager").at("level")), Testing::WholeNumber(b.at("manager").at("level")));
  EXPECT_EQ(Testing::WholeNumber(a.at("manager").at("gold")), Testing::WholeNumber(b.at("manager").at("gold")));
}

// One row of the restart test. The name becomes the end of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct Moment {
  const char* name;
  // Turns the game with the top mines open into the moment to save at.
  std::function<void(SavedGame&)> shape;
  double playSeconds;  // played after the shaped game is restored, before the save
};

class ARestartBringsBackTheSameGame : public ::testing::TestWithParam<Moment> {};

// Plays a shaped game to its moment, saves it and dumps it, then loads the save into a second
// level and compares the two dumps. Both levels then play one more frame, and their workers must
// still agree.
TEST_P(ARestartBringsBackTheSameGame, OnEverySavedField) {
  const Moment& moment = GetParam();
  Testing::ScratchFolder folder;
  const Game::SaveGame::LevelIdentity identity = Game::SaveGame::IdentifyLevel(Testing::DefaultLevelFolder());
  std::string before;
  std::string frameLater;
  {
    InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
    level.SetUp();
    SavedGame game = Testing::OpenMinesGame(level, 3, 2, 2);
    moment.shape(game);
    // RestoreGame answers with an empty optional when it took the game over; any value in it fails
    // the test here, before a half-restored scene is played.
    ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
    level.Play(moment.playSeconds);
    GameSaver saver(folder.Path(), identity);
    // The save time of 1000 has no effect on the comparison: the save is loaded below by GameSaver
    // and RestoreGame directly, not by GameSaving::Resume, which is what pays for time away.
    ASSERT_TRUE(saver.Save(level.Scene(), 1000));
    // Taken right after the save with no frame between, so the dump shows the very state that was
    // saved. A frame played in between would make the two differ.
    before = Engine::StateDump::Write(level.Scene());
    level.Play(1.0 / 60.0);
    frameLater = Engine::StateDump::Write(level.Scene());
  }
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  level.SetUp();
  GameSaver saver(folder.Path(), identity);
  const std::optional<SavedGame> loaded = saver.Load();
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), *loaded), std::nullopt);
  ExpectSameSavedFields(before, Engine::StateDump::Write(level.Scene()));
  // And the game goes on from there: a frame later every worker stands where he would have
  // stood had the game not been left, on his point or at the front of the digging.
  level.Play(1.0 / 60.0);
  EXPECT_EQ(Section(Testing::Json::parse(frameLater), "workers"),
            Section(Testing::Json::parse(Engine::StateDump::Write(level.Scene())), "workers"))
      << "a restored worker went elsewhere in the first frame";
}

void Digging(SavedGame& game) {
  // The third open cell goes back to the middle of its digging.
  auto& cell = game.cells[2];
  // The flags, the seconds and the pile must be changed together, so that the cell describes one
  // stage: nothing of the mine, neither its flags nor its seconds or gold, may remain in a cell
  // whose tunnel is still being dug.
  cell.shown = {false, true, true, false, false, false, false};
  cell.completed = {true, false, false, false, false, false, false};
  // Scaled and not set, so the value stays a part of whatever this level gives the cell: 10
  // seconds would become 4.
  cell.tunnelSeconds *= 0.4f;
  cell.readyTunnel = cell.bought = cell.mineStarted = false;
  cell.mineSeconds = 0.0f;
  cell.pile = 0;
}
void Building(SavedGame& game) {
  auto& cell = game.cells[2];
  cell.shown = {false, true, false, true, false, true, false};
  cell.completed = {true, false, true, true, false, false, false};
  // Unlike in Digging, readyTunnel, bought and mineStarted keep the values of the open mine, since
  // the building stage comes after all three. Only the seconds are cut, to three tenths, and the
  // pile emptied.
  cell.mineSeconds *= 0.3f;
  cell.pile = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ARestartBringsBackTheSameGame,
    ::testing::Values(Moment{"Digging", &Digging, 3.0}, Moment{"Building", &Building, 3.0},
                      Moment{"MiningWithAFullPile", [](SavedGame&) {}, 0.5},
                      Moment{"AfterFreshStarts",
                             [](SavedGame& game) {
                               game.freshStart = Game::FreshStart::FreshStartProgress{12, 5'400'000, 380'000};
                             },
                             3.0},
                      // Piles full: two seconds on the manager looks for them and walks.
                      Moment{"ManagerWalking", [](SavedGame&) {}, 4.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every piece of runtime state the level's components register comes back after a save and a
// restart, as the dump's "state" section shows it: a piece that play changes and the dump shows
// but the save leaves out fails here.
TEST(GameSaving, ARestartBringsBackEveryRegisteredPieceOfState) {
  Testing::ScratchFolder folder;
  const Game::SaveGame::LevelIdentity identity = Game::SaveGame::IdentifyLevel(Testing::DefaultLevelFolder());
  std::string before;
  {
    InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
    level.SetUp();
    SavedGame game = Testing::OpenMinesGame(level, 3, 2, 2);
    game.state.insert(game.state.end(), {{"", "TransportLevels", "carryLevel", "4"},
                                         {"", "TransportLevels", "walkLevel", "3"},
                                         {"Level/Cells/Cell_0_4", "MineLevels", "level", "12"},
                                         {"Level/Cells/Cell_1_4", "MineLevels", "level", "2"}});
    ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
    level.Play(3.0);
    GameSaver saver(folder.Path(), identity);
    ASSERT_TRUE(saver.Save(level.Scene(), 1000));
    before = Section(Testing::Json::parse(Engine::StateDump::Write(level.Scene())), "state");
  }
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  level.SetUp();
  const std::string fresh = Section(Testing::Json::parse(Engine::StateDump::Write(level.Scene())), "state");
  GameSaver saver(folder.Path(), identity);
  const std::optional<SavedGame> loaded = saver.Load();
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), *loaded), std::nullopt);
  EXPECT_EQ(Section(Testing::Json::parse(Engine::StateDump::Write(level.Scene())), "state"), before);
  // The played game differs from a new one, so the comparison above has something to keep.
  EXPECT_NE(before, fresh);
  const Testing::Json state = Testing::Json::parse(before);
  EXPECT_EQ(Testing::WholeNumber(state.at("Level/Cells/Storehouse").at("TransportLevels").at("carryLevel")), 4);
  EXPECT_EQ(Testing::WholeNumber(state.at("Level/Cells/Cell_0_4").at("MineLevels").at("level")), 12);
}

// A save the game wrote in format 4, before its runtime state had lines of its own, kept as it was
// written: its mines' and transport's levels come back, and the next save keeps them as state.
TEST(GameSaving, ASaveOfFormat4RestoresTheMinesAndTheTransportsLevels) {
  const Game::SaveGame::SaveParseResult parsed = Game::SaveGame::ParseSavedGame(
      Testing::ReadFile(fs::path(ORVANE_SOURCE_DIR) / "tests/game/save_game/saves/format-4-default-level.txt"));
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  Testing::ScratchFolder folder;
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  level.SetUp();
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), parsed.game), std::nullopt);
  const Testing::Json dump = Testing::Json::parse(Engine::StateDump::Write(level.Scene()));
  EXPECT_EQ(Testing::WholeNumber(dump.at("gold")), 35795);
  const Testing::Json& state = dump.at("state");
  EXPECT_EQ(Testing::WholeNumber(state.at("Level/Cells/Storehouse").at("TransportLevels").at("carryLevel")), 30);
  EXPECT_EQ(Testing::WholeNumber(state.at("Level/Cells/Storehouse").at("TransportLevels").at("walkLevel")), 9);
  EXPECT_EQ(Testing::WholeNumber(state.at("Level/Cells/Cell_0_4").at("MineLevels").at("level")), 77);
  EXPECT_EQ(Testing::WholeNumber(state.at("Level/Cells/Cell_-1_2").at("MineLevels").at("level")), 27);

  GameSaver saver(folder.Path(), Game::SaveGame::IdentifyLevel(Testing::DefaultLevelFolder()));
  ASSERT_TRUE(saver.Save(level.Scene(), 1000));
  const std::string& text = saver.LastText();
  EXPECT_NE(text.find("\nstate TransportLevels carryLevel 30 Level/Cells/Storehouse\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nstate MineLevels level 77 Level/Cells/Cell_0_4\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("\ntransport "), std::string::npos) << text;
  EXPECT_EQ(text.find("\nmine-level "), std::string::npos) << text;
}

// The first cell's pile (in the level's order) and the manager's load in `scene`.
std::pair<std::int64_t, std::int64_t> TopPileAndLoad(Engine::Scene& scene) {
  std::int64_t pile = -1, load = -1;
  for (const auto& root : scene.Roots()) {
    for (const auto* cell : root->GetComponentsInChildren<Game::WorkCells::WorkingCell>())
      if (pile < 0) pile = cell->MiningState().CurrentGoldAmount();
    for (const auto* manager : root->GetComponentsInChildren<Game::Workers::Manager::ManagerUnit>())
      load = manager->CurrentGoldAmount();
  }
  return {pile, load};
}

TEST(GameSaving, ALevelledMinesPileAboveTheLevelsOwnCapacityAndALoadPast32BitsComeBackWhole) {
  Testing::ScratchFolder folder;
  const Game::SaveGame::LevelIdentity identity = Game::SaveGame::IdentifyLevel(Testing::DefaultLevelFolder());
  constexpr std::int64_t PILE = 30'000'000, LOAD = 8'000'000'000;
  {
    InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
    level.SetUp();
    SavedGame game = Testing::OpenMinesGame(level, 3, 2, 2);
    // At level 500 the top mine holds some 30.8 million; the level's own capacity is 240.
    game.state = {{"", "TransportLevels", "carryLevel", "200"}, {"Level/Cells/Cell_0_4", "MineLevels", "level", "500"}};
    game.cells[0].pile = PILE;
    game.managerGold = LOAD;
    ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
    EXPECT_EQ(TopPileAndLoad(level.Scene()), std::pair(PILE, LOAD));
    ASSERT_TRUE(GameSaver(folder.Path(), identity).Save(level.Scene(), 1000));
  }
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  level.SetUp();
  const std::optional<SavedGame> loaded = GameSaver(folder.Path(), identity).Load();
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), *loaded), std::nullopt);
  EXPECT_EQ(TopPileAndLoad(level.Scene()), std::pair(PILE, LOAD));
}

TEST(GameSaving, TheManagerIsOnHisWayAtTheMomentOfTheWalkingSave) {
  Testing::ScratchFolder folder;
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  level.SetUp();
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), Testing::OpenMinesGame(level, 3, 2, 2)), std::nullopt);
  level.Play(4.0);
  EXPECT_TRUE(
      Testing::Json::parse(Engine::StateDump::Write(level.Scene())).at("manager").at("movingByPath").get<bool>());
}

// A save written a while ago, for the runs of the executable below.
std::string SaveOfTheDefaultLevel(const fs::path& data, std::int64_t savedAt,
                                  const std::string& folder = Testing::DefaultLevelFolder()) {
  InProcessLevel level(folder, data / "unused");
  level.SetUp();
  SavedGame game = Testing::OpenMinesGame(level, 6, 2, 1);
  EXPECT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
  GameSaver saver(data, Game::SaveGame::IdentifyLevel(folder));
  EXPECT_TRUE(saver.Save(level.Scene(), savedAt));
  return saver.LastText();
}

// `text` with its checksum made right again, as a forger would.
std::string Resealed(const std::string& text) {
  const auto end = text.rfind("end ");
  const auto blank = text.rfind(' ');
  return text.substr(0, blank + 1) + fmt::format("{:016x}\n", Engine::Fnv1a(std::string_view(text).substr(0, end)));
}

// `good` with the line that starts with `key` replaced by `line`, resealed.
std::string WithLine(std::string good, const std::string& key, const std::string& line) {
  const auto at = good.find("\n" + key + " ") + 1;
  good.replace(at, good.find('\n', at) - at, line);
  return Resealed(good);
}

// The texts the run's last frame drew along the bottom of the screen for the player; a long line
// drawn in two rows is read as one.
std::vector<std::string> Notices(const Testing::Json& dump) {
  std::vector<std::string> lines;
  for (const auto& text : dump.at("layout").at("texts")) {
    if (!text.at("path").get<std::string>().starts_with("Notices/")) continue;
    std::string line = text.at("text").get<std::string>();
    std::replace(line.begin(), line.end(), '\n', ' ');
    lines.push_back(line);
  }
  return lines;
}

// `good` with its header giving format `version` and its gold `gold`, counted and summed again.
// Formats before the fresh start's have no line for it, those before 5 no state lines.
std::string Forged(std::string good, int version, const std::string& gold) {
  good.replace(0, good.find('\n'), fmt::format("orvane-save {}", version));
  const auto at = good.find("\ngold ") + 6;
  good.replace(at, good.find('\n', at) - at, gold);
  if (const auto line = good.find("\nfresh-start "); version < 3 && line != std::string::npos)
    good.erase(line, good.find('\n', line + 1) - line);
  for (auto line = good.find("\nstate "); version < 5 && line != std::string::npos; line = good.find("\nstate "))
    good.erase(line, good.find('\n', line + 1) - line);
  const auto end = good.rfind("end ");
  std::size_t lines = 0;
  for (std::size_t i = good.find('\n') + 1; i < end; i = good.find('\n', i) + 1) ++lines;
  good = good.substr(0, end) + fmt::format("end {} ", lines);
  return good + fmt::format("{:016x}\n", Engine::Fnv1a(std::string_view(good).substr(0, end)));
}

TEST(GameSaving, ASaveOfAnEarlierFormatRestoresItsGoldWithTheMultiplierAtOne) {
  for (const auto& [version, gold] :
       {std::pair{1, std::int64_t{2'147'483'647}}, std::pair{2, std::int64_t{1'234'567'890'123}},
        std::pair{3, std::int64_t{1'234'567'890'123}}}) {
    SCOPED_TRACE(version);
    Testing::ScratchFolder folder;
    const std::int64_t now = WallClockSeconds();
    Testing::WriteFile(folder.Path() / "savegame-default.txt",
                       Forged(SaveOfTheDefaultLevel(folder.Path(), now), version, std::to_string(gold)));
    InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
    Options options;
    options.level = Testing::DefaultLevelFolder();
    GameSaving saving(level.Scene(), options, folder.Path());
    const std::optional<AwayReport> report = saving.Resume(now);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->goldBefore, gold);
    EXPECT_EQ(Game::SaveGame::GoldBalance(level.Scene()), gold);
    const Testing::Json freshStart = Testing::Json::parse(Engine::StateDump::Write(level.Scene())).at("freshStart");
    EXPECT_EQ(Testing::WholeNumber(freshStart.at("incomePercent")), 100);
    EXPECT_EQ(Testing::WholeNumber(freshStart.at("lifetimeEarnings")),
              Testing::WholeNumber(freshStart.at("earnedSinceFreshStart")));
  }
}

TEST(GameSaving, AClockThatWentBackwardsCountsAsNoTimeAway) {
  Testing::ScratchFolder folder;
  const std::int64_t now = WallClockSeconds();
  // The save lies an hour ahead of the clock, so now minus the saved time is -3600 seconds. The
  // report must show 0, not a negative time or gold taken away.
  SaveOfTheDefaultLevel(folder.Path(), now + 3600);
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  Options options;
  options.level = Testing::DefaultLevelFolder();
  GameSaving saving(level.Scene(), options, folder.Path());
  const std::optional<AwayReport> report = saving.Resume(now);
  // Even with no time away there is a report: the zeros in it say that nothing was earned, while
  // an empty optional would fail here.
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->seconds, 0.0);
  EXPECT_EQ(report->goldEarned, 0);
  EXPECT_EQ(report->goldBefore, 1000);
}

TEST(GameSaving, TimeAwayIsCappedByTheLevelAndTheAwayOptionAddsToIt) {
  Testing::ScratchFolder folder;
  const std::int64_t now = WallClockSeconds();
  SaveOfTheDefaultLevel(folder.Path(), now - 100);
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  Options options;
  options.level = Testing::DefaultLevelFolder();
  // With the 100 seconds since the save this makes 32400 + 100 = 32500 seconds, more than the
  // 28800 (8 hours) that the report may show.
  options.away = 9.0 * 3600.0;
  GameSaving saving(level.Scene(), options, folder.Path());
  const std::optional<AwayReport> report = saving.Resume(now);
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->seconds, 8.0 * 3600.0);
  EXPECT_GT(report->goldEarned, 0);
  // The time away is saved at once: the save now carries the time of the return.
  const auto reread = GameSaver(folder.Path(), Game::SaveGame::IdentifyLevel(options.level)).Load();
  ASSERT_TRUE(reread.has_value());
  // At or after, not equal: a save stamped by a clock read a little later than now passes too.
  EXPECT_GE(reread->savedAt, now);
  // The saved gold already holds the earnings. Together with the new time this keeps a second
  // restart from paying for the same hours again.
  EXPECT_EQ(reread->gold, 1000 + report->goldEarned);
}

// Time the game did not run during play (a hidden browser page, a sleeping machine) is played
// through as time away is on a restart: capped the same way, earning, and saved at once.
TEST(GameSaving, TimeNotRunDuringPlayIsPlayedThroughCappedAndSaved) {
  Testing::ScratchFolder folder;
  const std::int64_t now = WallClockSeconds();
  SaveOfTheDefaultLevel(folder.Path(), now);
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  Options options;
  options.level = Testing::DefaultLevelFolder();
  GameSaving saving(level.Scene(), options, folder.Path());
  ASSERT_TRUE(saving.Resume(now).has_value());
  EXPECT_EQ(saving.PlayThrough(-5.0).seconds, 0.0);
  const AwayReport report = saving.PlayThrough(9.0 * 3600.0);
  EXPECT_EQ(report.seconds, 8.0 * 3600.0);
  EXPECT_GT(report.goldEarned, 0);
  const auto reread = GameSaver(folder.Path(), Game::SaveGame::IdentifyLevel(options.level)).Load();
  ASSERT_TRUE(reread.has_value());
  EXPECT_EQ(reread->gold, report.goldBefore + report.goldEarned);
}

// The income beside the gold is what play earns: neither the gold a restored game comes back
// with nor the gold of the time away is counted in it.
TEST(GameSaving, TheIncomeCountsFromTheReturnNotTheRestoredGoldOrTheTimeAway) {
  Testing::ScratchFolder folder;
  const std::int64_t now = WallClockSeconds();
  SaveOfTheDefaultLevel(folder.Path(), now - 600);
  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  Options options;
  options.level = Testing::DefaultLevelFolder();
  GameSaving saving(level.Scene(), options, folder.Path());
  const std::optional<AwayReport> report = saving.Resume(now);
  ASSERT_TRUE(report.has_value());
  ASSERT_GT(report->goldEarned, 0);
  const auto displays = [&] {
    std::vector<UI::Widgets::IncomeRateDisplay*> found;
    for (const auto& root : level.Scene().Roots())
      for (auto* display : root->GetComponentsInChildren<UI::Widgets::IncomeRateDisplay>(false))
        found.push_back(display);
    return found;
  }();
  ASSERT_EQ(displays.size(), 1u);
  const UI::Widgets::IncomeRateDisplay& income = *displays.front();
  EXPECT_EQ(income.Window().WindowGain(), 0);

  const std::int64_t before = Game::SaveGame::GoldBalance(level.Scene());
  level.Play(UI::Widgets::IncomeRateWindow::WINDOW_SECONDS + 1.0);
  const std::int64_t played = Game::SaveGame::GoldBalance(level.Scene()) - before;
  EXPECT_GT(income.Window().WindowGain(), 0);
  EXPECT_LE(income.Window().WindowGain(), played) << "the income counts only gold earned in play";
}

// Saves that cannot be used: each is set aside with one warning and a new game starts.
struct BadSave {
  const char* name;
  // Gets the path of the save and its good text, and puts the bad save in its place. A case that
  // edits the text takes it by value and works on its own copy.
  std::function<void(const fs::path& file, const std::string& good)> make;
  const char* asideName;
  const char* warning;  // after "[warning] saved game 'FILE' "
};

class ABadSaveIsSetAsideAndANewGameStarts : public ::testing::TestWithParam<BadSave> {};

TEST_P(ABadSaveIsSetAsideAndANewGameStarts, WithOneWarning) {
  const BadSave& bad = GetParam();
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string good = SaveOfTheDefaultLevel(data, WallClockSeconds());
  const fs::path file = data / "savegame-default.txt";
  bad.make(file, good);
  const fs::path dump = folder.Path() / "dump.json";
  const Testing::GameRun run =
      Testing::RunGame({"--headless", "--data-dir", data.string(), "--frames", "1", "--dump", dump.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "[warning] saved game '" + file.string() + "' " + bad.warning + "; it was set aside as '" +
                            bad.asideName + "' and a new game starts\n");
  EXPECT_TRUE(fs::exists(data / bad.asideName));
  const Testing::Json shown = Testing::Json::parse(Testing::ReadFile(dump));
  EXPECT_EQ(Testing::WholeNumber(shown.at("gold")), 30);
  // The player is told on the screen, with where the old game is kept.
  const std::vector<std::string> notices = Notices(shown);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].starts_with("Your saved game ")) << notices[0];
  EXPECT_TRUE(notices[0].ends_with("; it is kept as " + (data / bad.asideName).string())) << notices[0];
  // The new game is saved in its place.
  EXPECT_TRUE(
      Testing::ReadFile(file).starts_with(fmt::format("orvane-save {}\n", Game::SaveGame::SAVE_FORMAT_VERSION)));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ABadSaveIsSetAsideAndANewGameStarts,
    ::testing::Values(
        BadSave{"Empty", [](const fs::path& f, const std::string&) { Testing::WriteFile(f, ""); },
                "savegame-default.txt.damaged-1", "is damaged: the file is empty"},
        BadSave{
            "CutShort",
            [](const fs::path& f, const std::string& good) { Testing::WriteFile(f, good.substr(0, good.size() / 2)); },
            "savegame-default.txt.damaged-1", "is damaged: the file ends in the middle of a line (cut short?)"},
        BadSave{"ChangedByHand",
                [](const fs::path& f, std::string good) {
                  good.replace(good.find("gold 1000"), 9, "gold 9999");
                  Testing::WriteFile(f, good);
                },
                "savegame-default.txt.damaged-1", "is damaged: the checksum does not match the contents"},
        BadSave{"FromANewerVersion",
                [](const fs::path& f, std::string good) {
                  good.replace(0, 13, "orvane-save 7");
                  Testing::WriteFile(f, good);
                },
                "savegame-default.txt.newer-1", "was written in format 7, newer than this game's 6"},
        BadSave{"OfAnotherLevel",
                [](const fs::path& f, std::string good) {
                  // A save of the level 'other', copied over this level's by hand.
                  const auto at = good.find(" default\n") + 1;
                  good.replace(at, 7, "other");
                  const auto end = good.rfind("end ");
                  const auto blank = good.rfind(' ');
                  good = good.substr(0, blank + 1) +
                         fmt::format("{:016x}\n", Engine::Fnv1a(std::string_view(good).substr(0, end)));
                  Testing::WriteFile(f, good);
                },
                "savegame-default.txt.other-level-1", "belongs to the level 'other', not 'default'"},
        BadSave{"SavedBeforeAnyClock",
                [](const fs::path& f, const std::string& good) {
                  Testing::WriteFile(f, WithLine(good, "saved-at", "saved-at -9223372036854775808"));
                },
                "savegame-default.txt.damaged-1",
                "is damaged: saved-at -9223372036854775808 is not a time this game writes (0 to 1099511627776)"},
        BadSave{"ACameraFarOutside",
                [](const fs::path& f, const std::string& good) {
                  Testing::WriteFile(f, WithLine(good, "camera", "camera 3e+38 0 -10"));
                },
                "savegame-default.txt.damaged-1", "is damaged: the camera stands beyond 1000000 on an axis"},
        BadSave{"TenThousandWorkers",
                [](const fs::path& f, std::string good) {
                  std::string workers;
                  for (int i = 0; i < 10'000; ++i) workers += "worker - - 0 0 0\n";
                  good.insert(good.rfind("end "), workers);
                  const auto end = good.rfind("end ");
                  const int lines = std::stoi(good.substr(end + 4)) + 10'000;
                  good.replace(end, good.size() - end, fmt::format("end {} 0000000000000000\n", lines));
                  Testing::WriteFile(f, WithLine(Resealed(good), "spawner", "spawner 10012"));
                },
                "savegame-default.txt.damaged-1", "is damaged: 10012 workers hired, more than the 1000 a game hires"},
        BadSave{"AFolder", [](const fs::path& f, const std::string&) { fs::remove(f), fs::create_directory(f); },
                "savegame-default.txt.damaged-1", "cannot be read: it is a folder, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSaving, ANewGameSetsTheSaveAsideAndKeepsTheConsentAnswer) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  SaveOfTheDefaultLevel(data, WallClockSeconds());
  const std::string settings = "orvane-settings 1\nPlayerConsent=1\nend 1 8e03ef2925f198fe\n";
  Testing::WriteFile(data / "settings.txt", settings);
  const fs::path dump = folder.Path() / "dump.json";
  const Testing::GameRun run = Testing::RunGame(
      {"--headless", "--data-dir", data.string(), "--new-game", "--frames", "1", "--dump", dump.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(data / "savegame-default.txt.old-1"));
  EXPECT_EQ(Testing::ReadFile(data / "settings.txt"), settings);
  EXPECT_EQ(Testing::WholeNumber(Testing::Json::parse(Testing::ReadFile(dump)).at("gold")), 30);
}

// The popup names the time away, and at the most time away that counts (8 hours) says so. The
// seconds the game takes to start count as time away too, so only the minutes are pinned where
// the limit is not reached.
TEST(GameSaving, ARestartAfterTimeAwayShowsThePopupWithTheGoldEarnedAndTheLimitWhenReached) {
  const std::pair<const char*, const char*> cases[] = {{"600", "10 min 0"},
                                                       {"40000", "8 h 00 min, the most that counts"}};
  for (const auto& [away, shown] : cases) {
    Testing::ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    SaveOfTheDefaultLevel(data, WallClockSeconds());
    const fs::path dump = folder.Path() / "dump.json";
    const Testing::GameRun run = Testing::RunGame(
        {"--headless", "--data-dir", data.string(), "--away", away, "--frames", "1", "--dump", dump.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string text = Testing::ReadFile(dump);
    EXPECT_NE(text.find("AwayPopup"), std::string::npos) << text.substr(0, 400);
    const Testing::Json json = Testing::Json::parse(text);
    EXPECT_GT(Testing::WholeNumber(json.at("gold")), 1000);
    bool found = false;
    for (const auto& label : json.at("layout").at("texts"))
      found = found || label.at("text").get<std::string>().starts_with(shown);
    EXPECT_TRUE(found) << "away " << away << " s: no label reads '" << shown << "...'";
  }
}

TEST(GameSaving, AKillAtAnyMomentLeavesAWholeSaveNeverATornOrEmptyOne) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  SaveOfTheDefaultLevel(data, WallClockSeconds());
  // A level saving every half second, so kills land in the middle of saves as well.
  const fs::path level = folder.Path() / "default";
  fs::copy(Testing::DefaultLevelFolder(), level, fs::copy_options::recursive);
  std::string scene = Testing::ReadFile(level / "scene.yaml");
  scene.replace(scene.find("saveIntervalSeconds: 5"), 22, "saveIntervalSeconds: 0.5");
  Testing::WriteFile(level / "scene.yaml", scene);
  fs::remove(data / "savegame-default.txt");
  for (int round = 0; round < 12; ++round) {
    const pid_t child = Testing::StartProgram(
        Testing::GameBinary(),
        {"--headless", "--level", level.string(), "--data-dir", data.string(), "--seconds", "30", "--time-scale", "1"},
        {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, (folder.Path() / "log.txt").string());
    // The kill comes at a different moment of each round after the game's first save, however
    // long its start takes (far longer under the sanitizers).
    const fs::path file = data / "savegame-default.txt";
    for (int wait = 0; wait < 600 && !fs::exists(file); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(37 + 97 * round));
    ::kill(child, SIGKILL);
    Testing::WaitProgram(child);
    ASSERT_TRUE(fs::exists(file)) << "round " << round << ": the game never saved";
    const Game::SaveGame::SaveParseResult parsed = Game::SaveGame::ParseSavedGame(Testing::ReadFile(file));
    EXPECT_TRUE(parsed.Ok()) << "round " << round << ": " << parsed.error;
    for (const auto& entry : fs::directory_iterator(data))
      EXPECT_FALSE(entry.path().filename().string().find("damaged") != std::string::npos)
          << "round " << round << " left " << entry.path();
  }
  EXPECT_TRUE(fs::exists(data / "savegame-default.txt"));
  // What a kill in the middle of a write left beside the save (planted as well, in case no kill
  // landed there) is gone once the next game has started.
  Testing::WriteFile(data / Engine::Io::TemporaryName("savegame-default.txt", 5), "orvane-save 1\nhalf");
  const Testing::GameRun next =
      Testing::RunGame({"--headless", "--level", level.string(), "--data-dir", data.string(), "--frames", "2"});
  EXPECT_EQ(next.exitCode, 0) << next.output;
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_FALSE(Engine::Io::IsTemporaryName(entry.path().filename().string())) << "left " << entry.path();
}

TEST(GameSaving, TerminationSavesTheGameBeforeItEnds) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  fs::create_directories(data);
  // The signal is sent once the game has played a frame, so its handlers are in place however
  // slowly it started; a dump its script writes says so.
  const fs::path script = folder.Path() / "script.txt";
  const fs::path running = folder.Path() / "running.json";
  Testing::WriteFile(script, "wait 0.1\ndump " + running.string() + "\n");
  for (const int signal : {SIGTERM, SIGINT}) {
    fs::remove(data / "savegame-default.txt");
    fs::remove(running);
    const pid_t child = Testing::StartProgram(Testing::GameBinary(),
                                              {"--headless", "--data-dir", data.string(), "--script", script.string(),
                                               "--seconds", "60", "--time-scale", "1"},
                                              {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}},
                                              (folder.Path() / "log.txt").string());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);
    while (!fs::exists(running) && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(running)) << "the game played no frame in 50 s: "
                                     << Testing::ReadFile(folder.Path() / "log.txt");
    ::kill(child, signal);
    EXPECT_EQ(Testing::WaitProgram(child), 0);
    EXPECT_TRUE(Game::SaveGame::ParseSavedGame(Testing::ReadFile(data / "savegame-default.txt")).Ok()) << signal;
  }
}

TEST(GameSaving, AReadOnlyDataFolderStillRestoresTheSaveAndKeepsItUntouched) {
  if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string saved = SaveOfTheDefaultLevel(data, WallClockSeconds());
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path dump = folder.Path() / "dump.json";
  const Testing::GameRun run =
      Testing::RunGame({"--headless", "--data-dir", data.string(), "--frames", "1", "--dump", dump.string()});
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Testing::WholeNumber(Testing::Json::parse(Testing::ReadFile(dump)).at("gold")), 1000);
  EXPECT_EQ(Testing::ReadFile(data / "savegame-default.txt"), saved);
}

std::int64_t GoldOf(const fs::path& dump) {
  return Testing::WholeNumber(Testing::Json::parse(Testing::ReadFile(dump)).at("gold"));
}

TEST(GameSaving, EachLevelKeepsItsOwnSaveAndARunOfAnotherLevelLeavesItAlone) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string saved = SaveOfTheDefaultLevel(data, WallClockSeconds());
  const fs::path dump = folder.Path() / "dump.json";
  const Testing::GameRun other =
      Testing::RunGame({"--headless", "--level", "levels/tiny", "--data-dir", data.string(), "--frames", "2"});
  EXPECT_EQ(other.exitCode, 0) << other.output;
  EXPECT_EQ(other.output, "");
  EXPECT_TRUE(Game::SaveGame::ParseSavedGame(Testing::ReadFile(data / "savegame-tiny.txt")).Ok());
  EXPECT_EQ(Testing::ReadFile(data / "savegame-default.txt"), saved);
  const Testing::GameRun back =
      Testing::RunGame({"--headless", "--data-dir", data.string(), "--frames", "2", "--dump", dump.string()});
  EXPECT_EQ(back.output, "");
  EXPECT_GE(GoldOf(dump), 1000);
}

TEST(GameSaving, TheOneSaveOfAnEarlierVersionIsTakenOverByTheLevelItNamesAndByNoOther) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string saved = SaveOfTheDefaultLevel(data, WallClockSeconds());
  fs::rename(data / "savegame-default.txt", data / "savegame.txt");
  const Testing::GameRun other =
      Testing::RunGame({"--headless", "--level", "levels/tiny", "--data-dir", data.string(), "--frames", "2"});
  EXPECT_EQ(other.output, "");
  EXPECT_EQ(Testing::ReadFile(data / "savegame.txt"), saved);
  const fs::path dump = folder.Path() / "dump.json";
  const Testing::GameRun back =
      Testing::RunGame({"--headless", "--data-dir", data.string(), "--frames", "2", "--dump", dump.string()});
  EXPECT_EQ(back.exitCode, 0) << back.output;
  EXPECT_FALSE(fs::exists(data / "savegame.txt"));
  EXPECT_GE(GoldOf(dump), 1000);
  EXPECT_TRUE(Game::SaveGame::ParseSavedGame(Testing::ReadFile(data / "savegame-default.txt")).Ok());
}

TEST(GameSaving, ASaveOfAnEarlierVersionOfTheLevelIsRestoredByWhatTheLevelStillHas) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const fs::path level = folder.Path() / "default";
  fs::copy(Testing::DefaultLevelFolder(), level, fs::copy_options::recursive);
  SaveOfTheDefaultLevel(data, WallClockSeconds(), level.string());
  // The designer retunes a price, writes a comment, takes the deepest cell out and adds a notes
  // file: the level's files, and so its hash, are not those of the save any more.
  std::string cells = Testing::ReadFile(level / "templates" / "level.yaml");
  const auto deepest = cells.find("          - Cell_-1_0:");
  ASSERT_NE(deepest, std::string::npos);
  cells.erase(deepest);
  cells.replace(cells.find("WorkingCell.priceBuildMine: 20,"), 31, "WorkingCell.priceBuildMine: 25,");
  Testing::WriteFile(level / "templates" / "level.yaml", "# retuned\n" + cells);
  Testing::WriteFile(level / "NOTES.txt", "prices go up\n");
  const fs::path dump = folder.Path() / "dump.json";
  const Testing::GameRun run = Testing::RunGame(
      {"--headless", "--level", level.string(), "--data-dir", data.string(), "--frames", "2", "--dump", dump.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "[info] saved game '" + (data / "savegame-default.txt").string() +
                            "' was kept for an earlier version of this level; restored what the level still has: 1 "
                            "cell of your game is gone from the level\n");
  const Testing::Json shown = Testing::Json::parse(Testing::ReadFile(dump));
  EXPECT_GE(Testing::WholeNumber(shown.at("gold")), 1000);
  EXPECT_EQ(shown.at("workers").size(), 12u);
  EXPECT_EQ(Notices(shown),
            std::vector<std::string>{
                "The level has changed since your last game: 1 cell of your game is gone from the level."});
  // Kept as this version's save: the next start restores it without a word.
  const Testing::GameRun again = Testing::RunGame(
      {"--headless", "--level", level.string(), "--data-dir", data.string(), "--frames", "2", "--dump", dump.string()});
  EXPECT_EQ(Notices(Testing::Json::parse(Testing::ReadFile(dump))), std::vector<std::string>{});
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find("savegame-default.txt."), std::string::npos) << entry.path();
}

// Folders where this run's progress cannot be kept: the save there is restored, its time away is
// not credited (a later start would credit it again), the file is left as it was, and the player
// is told on the screen.
struct Unkept {
  const char* name;
  std::function<void(const fs::path& data)> make;
  const char* notice;
  const char* kept;  // the file that holds the save, untouched whatever the run does
};

class AGameThatCannotBeKept : public ::testing::TestWithParam<Unkept> {};

TEST_P(AGameThatCannotBeKept, TellsThePlayerAndCreditsNoTimeAway) {
  const Unkept& c = GetParam();
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string saved = SaveOfTheDefaultLevel(data, WallClockSeconds() - 3600);
  c.make(data);
  const fs::path file = data / c.kept;
  const std::string before = Testing::ReadFile(file);
  const fs::path dump = folder.Path() / "dump.json";
  std::vector<std::string> arguments{"--headless", "--data-dir", data.string(), "--frames",
                                     "2",          "--dump",     dump.string()};
  const Testing::GameRun run = Testing::RunGame(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const Testing::Json shown = Testing::Json::parse(Testing::ReadFile(dump));
  EXPECT_EQ(Testing::WholeNumber(shown.at("gold")), 1000) << "the hour away was credited";
  EXPECT_EQ(Notices(shown), std::vector<std::string>{c.notice});
  EXPECT_EQ(Testing::ReadFile(file), before);
  // Starting over there starts a new game and leaves the save as it is.
  arguments.push_back("--new-game");
  const Testing::GameRun fresh = Testing::RunGame(arguments);
  EXPECT_EQ(fresh.exitCode, 0) << fresh.output;
  EXPECT_EQ(GoldOf(dump), 30);
  EXPECT_EQ(Testing::ReadFile(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AGameThatCannotBeKept,
    ::testing::Values(Unkept{"ALockThatIsAFolder",
                             [](const fs::path& data) {
                               fs::create_directory(data / Engine::Io::DataFolderLock::FILE_NAME);
                             },
                             "This run's progress will not be kept: the data folder's lock file cannot be used.",
                             "savegame-default.txt"},
                      Unkept{"ASaveThatIsALink",
                             [](const fs::path& data) {
                               fs::rename(data / "savegame-default.txt", data / "kept-elsewhere.txt");
                               fs::create_symlink("kept-elsewhere.txt", data / "savegame-default.txt");
                             },
                             "This run's progress will not be kept: the saved game is a link.", "kept-elsewhere.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSaving, ASecondGameOnAHeldFolderKeepsNothingAndStartingOverThereMovesNoSave) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string saved = SaveOfTheDefaultLevel(data, WallClockSeconds() - 3600);
  Testing::OtherGame running(data);
  ASSERT_TRUE(running.Owns());
  const fs::path dump = folder.Path() / "dump.json";
  for (const bool newGame : {false, true}) {
    std::vector<std::string> arguments{"--headless", "--data-dir", data.string(), "--frames",
                                       "2",          "--dump",     dump.string()};
    if (newGame) arguments.push_back("--new-game");
    const Testing::GameRun run = Testing::RunGame(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const Testing::Json shown = Testing::Json::parse(Testing::ReadFile(dump));
    EXPECT_EQ(Testing::WholeNumber(shown.at("gold")), newGame ? 30 : 1000);
    EXPECT_EQ(Notices(shown), std::vector<std::string>{
                                  "This run's progress will not be kept: another running game uses the data folder."});
    EXPECT_EQ(Testing::ReadFile(data / "savegame-default.txt"), saved);
    EXPECT_FALSE(fs::exists(data / "savegame-default.txt.old-1"));
  }
}

TEST(GameSaving, AFileSizeLimitRefusesTheSaveAsAFullDiskDoes) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const std::string saved = SaveOfTheDefaultLevel(data, WallClockSeconds());
  // One block of 512 bytes: the saved game does not fit. The game runs on: the restored save
  // cannot record the time away, so none is played.
  const std::string command = "ulimit -f 1 && exec \"$0\" \"$@\"";
  const Testing::GameRun run = Testing::RunProgram(
      "sh", {"-c", command, Testing::GameBinary(), "--headless", "--data-dir", data.string(), "--frames", "2"},
      {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "[warning] the game could not be saved: cannot write '" +
                            (data / "savegame-default.txt").string() +
                            "': writing failed (File too large); the game runs on and the last save is kept\n"
                            "[warning] the time away is not played: a save recording it cannot be written\n");
  EXPECT_EQ(Testing::ReadFile(data / "savegame-default.txt"), saved);
  EXPECT_EQ(Testing::WriterTemporaries(data), std::vector<std::string>());
}

TEST(GameSaving, AStopDuringALongCatchUpSavesWhatItReachedAndLeavesTheRestForTheNextStart) {
  Testing::ScratchFolder folder;
  const fs::path data = folder.Path() / "data";
  const fs::path level = folder.Path() / "default";
  fs::copy(Testing::DefaultLevelFolder(), level, fs::copy_options::recursive);
  std::string scene = Testing::ReadFile(level / "scene.yaml");
  const auto cap = scene.find("maxAwaySeconds: ");
  ASSERT_NE(cap, std::string::npos);
  scene.replace(cap, scene.find_first_of(",}", cap) - cap, "maxAwaySeconds: 604800");
  Testing::WriteFile(level / "scene.yaml", scene);
  // How long this machine (and build) takes to start the level with nothing to catch up: the
  // stop must come after the catch-up has begun, however slow the start.
  const auto startBegins = std::chrono::steady_clock::now();
  const Testing::GameRun plain = Testing::RunGame(
      {"--headless", "--level", level.string(), "--data-dir", (folder.Path() / "plain").string(), "--frames", "1"});
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  const auto start = std::chrono::steady_clock::now() - startBegins;
  const std::int64_t weekAgo = WallClockSeconds() - 604800;
  SaveOfTheDefaultLevel(data, weekAgo, level.string());
  const pid_t child = Testing::StartProgram(
      Testing::GameBinary(), {"--headless", "--level", level.string(), "--data-dir", data.string(), "--frames", "1"},
      {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, (folder.Path() / "log.txt").string());
  // The catch-up of a week takes seconds even on a fast machine; the stop comes early in it.
  std::this_thread::sleep_for(2 * start + std::chrono::milliseconds(300));
  ::kill(child, SIGTERM);
  EXPECT_EQ(Testing::WaitProgram(child), 0) << Testing::ReadFile(folder.Path() / "log.txt");
  const auto parsed = Game::SaveGame::ParseSavedGame(Testing::ReadFile(data / "savegame-default.txt"));
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  // Stamped as if saved as much earlier as was left to play: the rest is played next time.
  EXPECT_GT(parsed.game.savedAt, weekAgo);
  EXPECT_LT(parsed.game.savedAt, WallClockSeconds() - 3600) << "the whole week was played before the stop";
  EXPECT_GT(parsed.game.gold, 1000);
}

}  // namespace
}  // namespace Orvane::App
