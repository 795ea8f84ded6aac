// The saved game's text: the gold in 64 bits, the fresh start's line, and which formats are read.
#include "game/save_game/SavedGame.h"
#include "engine/persist/CheckedText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Game::SaveGame {
namespace {

// A whole save of format `version` with the given gold line, its end line counted and summed.
std::string SaveText(int version, const std::string& gold) {
  std::string text = fmt::format(
      "orvane-save {}\nlevel 5c0f3a7d21e94b60 default\nsaved-at 1766635800\ngold {}\n"
      "storehouse 2\nmanager 2 15\nspawner 0\n",
      version, gold);
  // The 6 counts the facts from level to spawner without the header, while the sum covers the
  // header too. A line added above needs the 6 raised with it, or the count would no longer match.
  return text + fmt::format("end 6 {:016x}\n", Engine::Fnv1a(text));
}

// Rows on both sides of an edge show where the width changed: 2147483648 is one past the 32-bit
// maximum and reads in format 2, but is damage in format 1.
TEST(SavedGame, TheGoldIsA64BitAmountAndASaveOfTheEarlier32BitFormatStillReads) {
  const struct {
    int version;
    const char* gold;
    bool reads;
    std::int64_t read;
    // Refused rows that leave this out hold a number too wide for their format. -2147483648 still
    // fits 32 bits, so it gets as far as the check against 0 and that check's own message.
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
      // The storehouse line of the formats before 5 is the storehouse's state.
      EXPECT_EQ(parsed.game.state, (std::vector<Engine::SavedState>{{"", "StorehouseCell", "level", "2"}}));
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
  game.state = {{"Level/Cells/Storehouse", "StorehouseCell", "level", "1"}};
  std::string text;
  WriteSavedGame(game, text);
  // The newline in the prefix ends the number: without it, a format 1 would also match a header
  // that says 12.
  EXPECT_TRUE(text.starts_with(fmt::format("orvane-save {}\n", SAVE_FORMAT_VERSION))) << text;
  EXPECT_NE(text.find("\ngold 45678901234567\n"), std::string::npos) << text;
  const SaveParseResult parsed = ParseSavedGame(text);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game, game);
}

TEST(SavedGame, AFormatBeforeTheOldestOrAfterTheNewestIsNotRead) {
  // Both texts carry a count and sum made for their own header, so the refusal comes from the
  // version. Too low a number is damage; too high a number has a problem of its own, which tells a
  // later game's save from a broken one.
  const SaveParseResult older = ParseSavedGame(SaveText(0, "10"));
  EXPECT_EQ(older.problem, SaveProblem::Damaged);
  EXPECT_EQ(older.error, "line 1 does not give a format version");
  const SaveParseResult newer = ParseSavedGame(SaveText(SAVE_FORMAT_VERSION + 1, "10"));
  EXPECT_EQ(newer.problem, SaveProblem::NewerFormat);
}

// `body` (the lines between the header and the end line) as a whole save of format `version`.
std::string SaveOfFormat(int version, const std::string& body, std::size_t lines) {
  // Nothing here counts the lines: the caller's `lines` has to match the newline-ended lines in
  // `body`. The sum is taken over header and body together.
  const std::string text = fmt::format("orvane-save {}\n{}", version, body);
  return text + fmt::format("end {} {:016x}\n", lines, Engine::Fnv1a(text));
}

TEST(SavedGame, KeepsTheRegisteredStateAndFormat4sMineLevelsThroughTextAndBack) {
  SavedGame game;
  game.levelName = "default";
  game.levelHash = 0x5c0f3a7d21e94b60ull;
  game.gold = 1234;
  game.managerLevel = 2;
  game.mineLevels = {{{0, 4}, 12}, {{-1, 3}, 250}};
  // The path comes first here but last in the text, where it can run to the end of the line,
  // blanks included. An empty path ends the line right after the value, with no trailing blank.
  game.state = {{"Level/Cells/Cell_0_4", "MineLevels", "level", "12"},
                // A path may hold blanks, even two in a row; none names the first active one.
                {"Level/Old  yard/House", "TransportLevels", "carryLevel", "7"},
                {"", "TransportLevels", "walkLevel", "3"},
                {"Level/Camera", "Probe", "position", "0,-5.5,1e+06"}};
  std::string text;
  WriteSavedGame(game, text);
  EXPECT_TRUE(text.starts_with(fmt::format("orvane-save {}\n", SAVE_FORMAT_VERSION))) << text;
  // One unbroken string pins the order as well as the words: mine levels before states, both in
  // the order of their vectors. The leading newline makes the match start at the beginning of a
  // line.
  EXPECT_NE(text.find("\nmine-level 0 4 12\nmine-level -1 3 250\n"
                      "state MineLevels level 12 Level/Cells/Cell_0_4\n"
                      "state TransportLevels carryLevel 7 Level/Old  yard/House\n"
                      "state TransportLevels walkLevel 3\n"
                      "state Probe position 0,-5.5,1e+06 Level/Camera\n"),
            std::string::npos)
      << text;
  const SaveParseResult parsed = ParseSavedGame(text);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game, game);
}

TEST(SavedGame, ThePilesAndTheManagersLoadAre64BitAmountsAndEarlierFormatsHeldThemIn32) {
  // The refused rows make one field too big at a time, so pile and load are tested apart. Format 5
  // still refuses 2147483648, which places the change to 64 bits after it.
  const struct {
    int version;
    const char* pile;
    const char* carried;
    bool reads;
    std::int64_t readPile = 0, readCarried = 0;
  } CASES[] = {
      {SAVE_FORMAT_VERSION, "5000000000", "7000000000", true, 5'000'000'000, 7'000'000'000},
      {SAVE_FORMAT_VERSION, "9223372036854775807", "9223372036854775807", true, INT64_MAX, INT64_MAX},
      {SAVE_FORMAT_VERSION, "9223372036854775808", "0", false},
      {SAVE_FORMAT_VERSION, "0", "9223372036854775808", false},
      // The earlier formats wrote 32 bits: within them a save reads, beyond them it is damage.
      {4, "2147483647", "2147483647", true, 2'147'483'647, 2'147'483'647},
      {1, "30", "15", true, 30, 15},
      {4, "2147483648", "15", false},
      {5, "30", "2147483648", false},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(fmt::format("format {}, pile {}, carried {}", c.version, c.pile, c.carried));
    // The arguments run carried first, then pile, since the manager line stands above the cell
    // line. The first row's 5 and 7 billion differ, so a swap would show.
    const std::string body = fmt::format(
        "level 5c0f3a7d21e94b60 default\nsaved-at 1766635800\ngold 1234\nstorehouse 2\nmanager 2 {}\nspawner 0\n"
        "cell 0 4 stages 0100011 done 1011111 tunnel 60 1 mine 60 1 bought 1 ready 1 pile {} mining 1\n",
        c.carried, c.pile);
    const SaveParseResult parsed = ParseSavedGame(SaveOfFormat(c.version, body, 7));
    ASSERT_EQ(parsed.Ok(), c.reads) << parsed.error;
    if (!c.reads) {
      EXPECT_EQ(parsed.problem, SaveProblem::Damaged);
      continue;
    }
    ASSERT_EQ(parsed.game.cells.size(), 1u);
    EXPECT_EQ(parsed.game.cells[0].pile, c.readPile);
    EXPECT_EQ(parsed.game.managerGold, c.readCarried);
    // Written again, the newest format keeps every bit.
    std::string text;
    // For the rows of older formats this is also the upgrade: a game read from format 1 goes out
    // in the newest format and has to come back equal.
    WriteSavedGame(parsed.game, text);
    const SaveParseResult again = ParseSavedGame(text);
    ASSERT_TRUE(again.Ok()) << again.error;
    EXPECT_EQ(again.game, parsed.game);
  }
}

TEST(SavedGame, OfFormat4ReadsItsTransportLineAsTheTransportsState) {
  // A save without saved-at, gold or cell lines still reads. The transport line gives two numbers
  // and names no object, so it becomes two states with an empty path, carryLevel first.
  const SaveParseResult parsed =
      ParseSavedGame(SaveOfFormat(4, "level 5c0f3a7d21e94b60 default\nmine-level 0 4 12\ntransport 7 3\n", 3));
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.game.mineLevels, (std::vector<SavedMineLevel>{{{0, 4}, 12}}));
  EXPECT_EQ(parsed.game.state, (std::vector<Engine::SavedState>{{"", "TransportLevels", "carryLevel", "7"},
                                                                {"", "TransportLevels", "walkLevel", "3"}}));
}

TEST(SavedGame, OfAnEarlierFormatLoadsWithEveryLevelAtOne) {
  const std::string body =
      "level 5c0f3a7d21e94b60 default\nsaved-at 1766635800\ngold 1234\nstorehouse 2\nmanager 2 15\nspawner 0\n"
      "cell 0 4 stages 0100011 done 1011111 tunnel 60 1 mine 60 1 bought 1 ready 1 pile 30 mining 1\n";
  // Only the header and the sum differ between rounds. Levels the save does not mention stay
  // absent from the parsed game instead of being filled in as 1.
  for (const int version : {1, 2, 3}) {
    SCOPED_TRACE(version);
    const SaveParseResult parsed = ParseSavedGame(SaveOfFormat(version, body, 7));
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.game.gold, 1234);
    EXPECT_EQ(parsed.game.cells.size(), 1u);
    EXPECT_TRUE(parsed.game.mineLevels.empty());
    // Only the storehouse's level: no mine's and no transport's.
    EXPECT_EQ(parsed.game.state, (std::vector<Engine::SavedState>{{"", "StorehouseCell", "level", "2"}}));
  }
}

TEST(SavedGame, RefusesLevelsBelowOneAndLevelsInAFormatThatHadNone) {
  // Three kinds of refusal share one error: a number below 1, a line short of a field, and a line
  // its format does not have. The double blank after `state MineLevels` leaves the key empty.
  const struct {
    int version;
    const char* line;
  } CASES[] = {{SAVE_FORMAT_VERSION, "mine-level 0 4 0\n"},
               {SAVE_FORMAT_VERSION, "mine-level 0 4 -3\n"},
               {4, "transport 0 1\n"},
               {4, "transport 1 -1\n"},
               {SAVE_FORMAT_VERSION, "mine-level 0 4\n"},
               {4, "transport 2\n"},
               {3, "mine-level 0 4 5\n"},
               {3, "transport 2 2\n"},
               // Later formats keep the transport as state; format 4 had no state lines.
               {SAVE_FORMAT_VERSION, "transport 2 2\n"},
               {4, "state MineLevels level 2 Level/Cells/Cell_0_4\n"},
               {SAVE_FORMAT_VERSION, "state MineLevels level\n"},
               {SAVE_FORMAT_VERSION, "state MineLevels  2 Level/Cells/Cell_0_4\n"},
               {SAVE_FORMAT_VERSION, "state\n"}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.line);
    const SaveParseResult parsed =
        ParseSavedGame(SaveOfFormat(c.version, std::string("level 5c0f3a7d21e94b60 default\n") + c.line, 2));
    EXPECT_EQ(parsed.problem, SaveProblem::Damaged);
    EXPECT_EQ(parsed.error, "line 3 is not a fact this game keeps");
  }
}

// A save of format `version` with `facts` between its level line and its end line.
std::string SaveWithFacts(int version, const std::vector<std::string>& facts) {
  std::string text = fmt::format("orvane-save {}\nlevel 00000000000000ab default\nsaved-at 100\ngold 30\n", version);
  for (const std::string& fact : facts) text += fact + "\n";
  text += "storehouse 1\nmanager 1 0\nspawner 0\n";
  // The 6 are level, saved-at, gold, storehouse, manager and spawner. One string in `facts` has to
  // be one line for the count to hold.
  const std::size_t lines = 6 + facts.size();
  return text + fmt::format("end {} {:016x}\n", lines, Engine::Fnv1a(text));
}

TEST(SavedGame, KeepsTheFreshStartAndReadsItBack) {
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
  // The string still holds the first save, so this also requires WriteSavedGame to replace the
  // text: if it appended, the old line would be found below.
  WriteSavedGame(game, text);
  EXPECT_EQ(text.find("fresh-start"), std::string::npos);
  EXPECT_EQ(ParseSavedGame(text).game, game);
}

TEST(SavedGame, OfTheEarlierFormatsReadsWithNoFreshStart) {
  for (const int version : {1, 2}) {
    const SaveParseResult parsed = ParseSavedGame(SaveWithFacts(version, {}));
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.game.gold, 30);
    EXPECT_FALSE(parsed.game.freshStart.has_value()) << "format " << version;
  }
}

TEST(SavedGame, RefusesAFreshStartLineThatDoesNotBelong) {
  struct Case {
    const char* name;
    int version;
    std::vector<std::string> facts;
    int badLine = 5;
  };
  const std::vector<Case> cases{
      {"in format 1", 1, {"fresh-start 1 2 3"}},
      {"in format 2", 2, {"fresh-start 1 2 3"}},
      {"twice", 3, {"fresh-start 1 2 3", "fresh-start 1 2 3"}, 6},
      {"with negative shares", 3, {"fresh-start -1 2 3"}},
      {"with negative earnings", 3, {"fresh-start 1 2 -3"}},
      {"with shares past 32 bits", 3, {"fresh-start 4294967296 2 3"}},
      {"short of a number", 3, {"fresh-start 1 2"}},
  };
  for (const Case& c : cases) {
    const SaveParseResult parsed = ParseSavedGame(SaveWithFacts(c.version, c.facts));
    EXPECT_EQ(parsed.problem, SaveProblem::Damaged) << c.name;
    EXPECT_EQ(parsed.error, fmt::format("line {} is not a fact this game keeps", c.badLine)) << c.name;
  }
}

}  // namespace
}  // namespace Orvane::Game::SaveGame
