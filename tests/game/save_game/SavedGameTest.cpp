#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "game/save_game/SavedGame.h"

namespace Orvane::Testing {
namespace {

using namespace Game::SaveGame;

// `body` (the lines between the header and the end line) as a whole save of format `version`.
std::string SaveOfFormat(int version, const std::string& body, std::size_t lines) {
  const std::string text = fmt::format("orvane-save {}\n{}", version, body);
  return text + fmt::format("end {} {:016x}\n", lines, SaveChecksum(text));
}

TEST(SavedGame, KeepsTheMinesAndTheTransportsLevelsThroughTextAndBack) {
  SavedGame game;
  game.levelName = "default";
  game.levelHash = 0x5c0f3a7d21e94b60ull;
  game.gold = 1234;
  game.storehouseLevel = 2;
  game.managerLevel = 2;
  game.workersBought = 0;
  game.mineLevels = {{{0, 4}, 12}, {{-1, 3}, 250}};
  game.carryLevel = 7;
  game.walkLevel = 3;
  std::string text;
  WriteSavedGame(game, text);
  EXPECT_NE(text.find("\nmine-level 0 4 12\nmine-level -1 3 250\ntransport 7 3\n"), std::string::npos) << text;
  const SaveParseResult parsed = ParseSavedGame(text);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game, game);
}

TEST(SavedGame, OfTheEarlierFormatLoadsWithEveryLevelAtOne) {
  const std::string body =
      "level 5c0f3a7d21e94b60 default\nsaved-at 1766635800\ngold 1234\nstorehouse 2\nmanager 2 15\nspawner 0\n"
      "cell 0 4 stages 0100011 done 1011111 tunnel 60 1 mine 60 1 bought 1 ready 1 pile 30 mining 1\n";
  const SaveParseResult parsed = ParseSavedGame(SaveOfFormat(1, body, 7));
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game.gold, 1234);
  EXPECT_EQ(parsed.game.cells.size(), 1u);
  EXPECT_TRUE(parsed.game.mineLevels.empty());
  EXPECT_EQ(parsed.game.carryLevel, 1);
  EXPECT_EQ(parsed.game.walkLevel, 1);
}

TEST(SavedGame, RefusesLevelsBelowOne) {
  for (const char* line : {"mine-level 0 4 0\n", "mine-level 0 4 -3\n", "transport 0 1\n", "transport 1 -1\n",
                           "mine-level 0 4\n", "transport 2\n"}) {
    SCOPED_TRACE(line);
    const SaveParseResult parsed =
        ParseSavedGame(SaveOfFormat(SAVE_FORMAT_VERSION, std::string("level 5c0f3a7d21e94b60 default\n") + line, 2));
    EXPECT_EQ(parsed.problem, SaveProblem::Damaged);
    EXPECT_EQ(parsed.error, "line 3 is not a fact this game keeps");
  }
}

}  // namespace
}  // namespace Orvane::Testing
