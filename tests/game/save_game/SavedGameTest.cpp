#include "game/save_game/SavedGame.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace Orvane::Game::SaveGame {
namespace {

// A whole save of format `version` with the given gold line, its end line counted and summed.
std::string SaveText(int version, const std::string& gold) {
  std::string text = fmt::format("orvane-save {}\nlevel 5c0f3a7d21e94b60 default\nsaved-at 1766635800\ngold {}\n"
                                 "storehouse 2\nmanager 2 15\nspawner 0\n",
                                 version, gold);
  return text + fmt::format("end 6 {:016x}\n", SaveChecksum(text));
}

TEST(SavedGame, TheGoldIsA64BitAmountAndASaveOfTheEarlier32BitFormatStillReads) {
  const struct {
    int version;
    const char* gold;
    bool reads;
    std::int64_t read;
    const char* error = "line 4 is not a fact this game keeps";
  } CASES[] = {
      {2, "1234567890", true, 1'234'567'890},
      {2, "2147483648", true, 2'147'483'648},
      {2, "9223372036854775807", true, 9'223'372'036'854'775'807},
      // A balance never goes below 0: a save that says so was made by hand.
      {2, "-9223372036854775808", false, 0, "gold -9223372036854775808 is below 0"},
      {2, "9223372036854775808", false, 0},
      {2, "99999999999999999999", false, 0},
      {1, "1000", true, 1000},
      {1, "2147483647", true, 2'147'483'647},
      {1, "-2147483648", false, 0, "gold -2147483648 is below 0"},
      // The earlier game wrote 32 bits: more is not its save but damage.
      {1, "2147483648", false, 0},
      {1, "-2147483649", false, 0},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(fmt::format("format {}, gold {}", c.version, c.gold));
    const SaveParseResult parsed = ParseSavedGame(SaveText(c.version, c.gold));
    EXPECT_EQ(parsed.Ok(), c.reads) << parsed.error;
    if (c.reads) {
      EXPECT_EQ(parsed.game.gold, c.read);
      EXPECT_EQ(parsed.game.storehouseLevel, 2);
      EXPECT_EQ(parsed.game.managerGold, 15);
    } else {
      EXPECT_EQ(parsed.problem, SaveProblem::Damaged);
      EXPECT_EQ(parsed.error, c.error);
    }
  }
}

TEST(SavedGame, IsWrittenInTheNewestFormatAndReadsBackTheSame) {
  SavedGame game;
  game.levelName = "default";
  game.levelHash = 0x5c0f3a7d21e94b60;
  game.gold = 45'678'901'234'567;
  game.storehouseLevel = 1;
  std::string text;
  WriteSavedGame(game, text);
  EXPECT_TRUE(text.starts_with(fmt::format("orvane-save {}\n", SAVE_FORMAT_VERSION))) << text;
  EXPECT_NE(text.find("\ngold 45678901234567\n"), std::string::npos) << text;
  const SaveParseResult parsed = ParseSavedGame(text);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game, game);
}

TEST(SavedGame, AFormatBeforeTheOldestOrAfterTheNewestIsNotRead) {
  const SaveParseResult older = ParseSavedGame(SaveText(0, "10"));
  EXPECT_EQ(older.problem, SaveProblem::Damaged);
  EXPECT_EQ(older.error, "line 1 does not give a format version");
  const SaveParseResult newer = ParseSavedGame(SaveText(SAVE_FORMAT_VERSION + 1, "10"));
  EXPECT_EQ(newer.problem, SaveProblem::NewerFormat);
}

}  // namespace
}  // namespace Orvane::Game::SaveGame
