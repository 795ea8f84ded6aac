// A run's end kept as the player's saved game: the file holds the game as the run left it, and
// the game started on that folder opens there, the consent already answered.
#include "app/balance/BalanceGame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/balance/BalanceStrategy.h"
#include "app/balance/StrategyRun.h"
#include "game/save_game/GameSaver.h"
#include "game/save_game/LevelIdentity.h"
#include "support/Files.h"
#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace Orvane::App::Balance {
namespace {

constexpr const char* LEVEL = "tests/levels/balance";

// The game is captured before it is kept, and that capture is compared twice: with the save read
// back from the folder, and with the dump of the real executable started on it.
TEST(BalanceGame, KeepingTheEndOfARunThenStartingTheGameOnItsFolderOpensThatGameWithTheConsentAnswered) {
  Testing::ScratchFolder folder;
  // The test does not create this folder, so Keep has to.
  const std::filesystem::path kept = folder.Path() / "kept";
  Options options;
  options.level = LEVEL;
  auto game = BalanceGame::Start(options);
  ASSERT_TRUE(game);
  StrategyReport report;
  StrategyRun run(*game, report);
  run.Play(150, PlayGreedySecond);
  Game::SaveGame::SavedGame atEnd = game->Capture();
  ASSERT_TRUE(game->Keep(kept));
  // From here on only the folder carries the game.
  game.reset();
  // The run must have bought workers and a mine, or the comparison below would say little about
  // them.
  ASSERT_GT(atEnd.workers.size(), 3u) << "the run bought workers";
  ASSERT_TRUE(std::any_of(atEnd.cells.begin(), atEnd.cells.end(), [](const auto& cell) { return cell.bought; }));

  Game::SaveGame::GameSaver saver(kept, Game::SaveGame::IdentifyLevel(LEVEL));
  const std::optional<Game::SaveGame::SavedGame> read = saver.Load();
  ASSERT_TRUE(read) << "the kept save is this level's";
  // The level's identity and the time of saving are taken from the file, so the equality covers
  // the rest of the game and does not check these three.
  atEnd.levelName = read->levelName;
  atEnd.levelHash = read->levelHash;
  atEnd.savedAt = read->savedAt;
  EXPECT_EQ(*read, atEnd);

  const std::filesystem::path dump = folder.Path() / "dump.json";
  // No script is given, so nothing taps the consent away: its absence has to come from the folder.
  // A single frame keeps the dump close to the state that was opened.
  const Testing::GameRun started = Testing::RunGame(
      {"--level", LEVEL, "--headless", "--data-dir", kept.string(), "--frames", "1", "--dump", dump.string()});
  ASSERT_EQ(started.exitCode, 0) << started.output;
  const auto state = nlohmann::json::parse(Testing::ReadFile(dump));
  for (const auto& screen : state["screens"]) EXPECT_NE(screen, "PlayerConsentPopup") << "the consent was asked again";
  EXPECT_EQ(state["workers"].size(), atEnd.workers.size());
  EXPECT_EQ(state["manager"]["level"], atEnd.managerLevel);
  // The seconds since the keep are played through as time away: the balance only grows.
  EXPECT_GE(state["gold"].get<std::int64_t>(), atEnd.gold);
}

TEST(BalanceGame, KeepingIntoAFolderThatHoldsASaveSetsTheOldOneAside) {
  Testing::ScratchFolder folder;
  Options options;
  options.level = LEVEL;
  // The first turn leaves a save in the folder and the second, a new game, finds it there.
  for (int run = 0; run < 2; ++run) {
    auto game = BalanceGame::Start(options);
    ASSERT_TRUE(game);
    game->PlaySecond();
    ASSERT_TRUE(game->Keep(folder.Path()));
  }
  // The name passed here has to match the last part of LEVEL.
  const std::string kept = Game::SaveGame::GameSaver::FileNameFor("balance");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / kept));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / (kept + ".old-1")));
}

}  // namespace
}  // namespace Orvane::App::Balance
