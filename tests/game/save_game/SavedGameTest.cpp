// The saved game's text: the fresh start's line is kept and read back, a save of the earlier
// format (which had no such line) reads with no fresh start, and a line that does not belong is
// refused as damage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/save_game/SavedGame.h"

namespace Orvane::Game::SaveGame {
namespace {

// A save of format `version` with `facts` between its level line and its end line.
std::string SaveText(int version, const std::vector<std::string>& facts) {
  std::string text = fmt::format("orvane-save {}\nlevel 00000000000000ab default\nsaved-at 100\ngold 30\n", version);
  for (const std::string& fact : facts) text += fact + "\n";
  text += "storehouse 1\nmanager 1 0\nspawner 0\n";
  const std::size_t lines = 6 + facts.size();
  return text + fmt::format("end {} {:016x}\n", lines, SaveChecksum(text));
}

TEST(SavedGameText, KeepsTheFreshStartAndReadsItBack) {
  SavedGame game;
  game.levelName = "default";
  game.levelHash = 0xab;
  game.gold = 30;
  game.freshStart = FreshStart::FreshStartProgress{12, 5'400'000'000, 380'000};
  std::string text;
  WriteSavedGame(game, text);
  EXPECT_NE(text.find("\nfresh-start 12 5400000000 380000\n"), std::string::npos) << text;
  const SaveParseResult parsed = ParseSavedGame(text);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game, game);

  // A level without a fresh start writes no such line.
  game.freshStart.reset();
  WriteSavedGame(game, text);
  EXPECT_EQ(text.find("fresh-start"), std::string::npos);
  EXPECT_EQ(ParseSavedGame(text).game, game);
}

TEST(SavedGameText, OfTheEarlierFormatReadsWithNoFreshStart) {
  const SaveParseResult parsed = ParseSavedGame(SaveText(1, {}));
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game.gold, 30);
  EXPECT_FALSE(parsed.game.freshStart.has_value());
}

TEST(SavedGameText, RefusesAFreshStartLineThatDoesNotBelong) {
  struct Case {
    const char* name;
    int version;
    std::vector<std::string> facts;
    int badLine = 5;
  };
  const std::vector<Case> cases{
      {"in the earlier format", 1, {"fresh-start 1 2 3"}},
      {"twice", 2, {"fresh-start 1 2 3", "fresh-start 1 2 3"}, 6},
      {"with negative shares", 2, {"fresh-start -1 2 3"}},
      {"with negative earnings", 2, {"fresh-start 1 2 -3"}},
      {"with shares past 32 bits", 2, {"fresh-start 4294967296 2 3"}},
      {"short of a number", 2, {"fresh-start 1 2"}},
  };
  for (const Case& c : cases) {
    const SaveParseResult parsed = ParseSavedGame(SaveText(c.version, c.facts));
    EXPECT_EQ(parsed.problem, SaveProblem::Damaged) << c.name;
    EXPECT_EQ(parsed.error, fmt::format("line {} is not a fact this game keeps", c.badLine)) << c.name;
  }
}

}  // namespace
}  // namespace Orvane::Game::SaveGame
