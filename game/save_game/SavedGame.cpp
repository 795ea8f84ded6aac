/*
 * Writes a saved game as lines of text and reads such text back, checking it on the way. Writing
 * puts out the header, then the facts, then an end line that depends on all before it. Parsing
 * settles the format version first, then has the text checked as a whole, then reads line by line
 * into the result and last holds the values to their bounds. The version travels with each line,
 * since it decides which keys are known and how wide an amount may be. A failure at any step
 * empties the game, so a caller gets a whole one or none.
 */
#include "game/save_game/SavedGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/persist/CheckedText.h"
#include "engine/platform/StdCompat.h"
#include "game/workers/WorkersSpawner.h"

namespace Orvane::Game::SaveGame {
namespace {

constexpr std::string_view HEADER_PREFIX = "orvane-save ";
// State lines are told apart by this prefix before any splitting, because the path at their end
// may hold blanks and any number of words.
constexpr std::string_view STATE_PREFIX = "state ";
// Far more than a level of a thousand cells needs; anything larger is not a save.
constexpr std::size_t MAX_SAVE_SIZE = std::size_t{4} * 1024 * 1024;
// The cell line, the longest with a fixed number of words, has 21.
constexpr std::size_t MAX_TOKENS = 32;

char Flag(bool value) { return value ? '1' : '0'; }

// The iterator is taken by value, but a copy still appends to the same string, so the caller's own
// iterator goes on after the flags.
template <std::size_t N>
void WriteFlags(std::back_insert_iterator<std::string> out, const std::array<bool, N>& flags) {
  for (const bool flag : flags) *out++ = Flag(flag);
}

// The words of one line, split at single blanks; more than MAX_TOKENS is refused.
struct Tokens {
  std::array<std::string_view, MAX_TOKENS> words{};
  std::size_t count = 0;
  bool tooMany = false;
};

// Blanks are not merged: "a  b" gives "a", an empty word and "b". An empty line gives one empty
// word, so words[0] can be read whatever the line holds.
Tokens Split(std::string_view line) {
  Tokens tokens;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = line.find(' ', start);
    // Tested before storing, so a line of exactly MAX_TOKENS words passes and only one more word
    // sets tooMany.
    if (tokens.count == MAX_TOKENS) {
      tokens.tooMany = true;
      return tokens;
    }
    tokens.words[tokens.count++] = line.substr(start, blank == std::string_view::npos ? blank : blank - start);
    if (blank == std::string_view::npos) return tokens;
    start = blank + 1;
  }
}

// The whole text has to be the number: "12x", a leading blank or plus, and a value too large for T
// are all refused. On false the value may already have been written, so callers must not use it.
template <class T>
bool ReadNumber(std::string_view text, T& value, int base = 10) {
  if (text.empty() || text.front() == '+') return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// An amount of gold: 64 bits from format `wideSince` on, 32 before it, so that an older file
// holding more than its format could is damage rather than a save.
bool ReadAmount(std::string_view text, int version, int wideSince, std::int64_t& value) {
  if (version >= wideSince) return ReadNumber(text, value);
  // The narrow type does the range check: a pile of 3000000000 in format 5 overflows 32 bits and
  // is refused, while the same word in format 6 is read as 64 bits.
  std::int32_t narrow = 0;
  if (!ReadNumber(text, narrow)) return false;
  value = narrow;
  return true;
}

// Like ReadNumber, with one more test: words such as "inf" and "nan" belong to the from_chars
// grammar but are no usable value here.
bool ReadFloat(std::string_view text, float& value) {
  if (text.empty() || text.front() == '+') return false;
  const auto result = Compat::FromChars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ReadBool(std::string_view text, bool& value) {
  if (text != "0" && text != "1") return false;
  value = text == "1";
  return true;
}

// The length must be exactly N, so flags written for another number of stages are refused rather
// than filled up or cut.
template <std::size_t N>
bool ReadFlags(std::string_view text, std::array<bool, N>& flags) {
  if (text.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!ReadBool(text.substr(i, 1), flags[i])) return false;
  return true;
}

// Reads three words from `first` on. Callers check the word count before; words past the count are
// empty and would be refused by ReadFloat.
bool ReadVec3(const Tokens& tokens, std::size_t first, glm::vec3& value) {
  return ReadFloat(tokens.words[first], value.x) && ReadFloat(tokens.words[first + 1], value.y) &&
         ReadFloat(tokens.words[first + 2], value.z);
}

// Accepts just the form WriteSavedGame gives the hash, 16 lower-case digits with leading zeros.
// Sixteen hex digits always fit 64 bits.
bool IsLowerHex(std::string_view text) {
  return text.size() == 16 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// One fact line read into `game`; false when it is not one.
bool ReadLine(const Tokens& t, int version, SavedGame& game, bool& sawLevel) {
  // Each branch tests the word count along with the key, so the words it reads exist. A known key
  // with a wrong count, or in a format that did not have it, matches no branch and ends at the
  // final false.
  const std::string_view key = t.words[0];
  // A second level line fails the sawLevel test and is refused like an unknown one.
  if (key == "level" && t.count >= 3 && IsLowerHex(t.words[1]) && !sawLevel) {
    sawLevel = true;
    if (!ReadNumber(t.words[1], game.levelHash, 16)) return false;
    // The folder name is the rest of the line and may hold blanks.
    game.levelName.clear();
    // Since Split keeps empty words, joining with single blanks gives back the name exactly,
    // double blanks included.
    for (std::size_t i = 2; i < t.count; ++i) {
      if (i > 2) game.levelName += ' ';
      game.levelName.append(t.words[i]);
    }
    return true;
  }
  if (key == "saved-at" && t.count == 2) return ReadNumber(t.words[1], game.savedAt);
  if (key == "gold" && t.count == 2) return ReadAmount(t.words[1], version, WIDE_GOLD_SINCE, game.gold);
  // The assignment is intended: the result of reading the position both marks the camera as
  // present and is returned.
  if (key == "camera" && t.count == 4) return game.hasCamera = ReadVec3(t, 1, game.camera);
  // The storehouse's level is its StorehouseCell's state now, as format 5 writes it.
  if (key == "storehouse" && t.count == 2) {
    // The number is parsed only to check it; the state entry keeps the word as text. Its path
    // stays empty, which stands for the first active object of the class.
    std::int32_t level = 0;
    if (!ReadNumber(t.words[1], level)) return false;
    if (level < 0 || level > SaveBounds::MAX_LEVEL) return false;
    game.state.push_back({"", "StorehouseCell", "level", std::string(t.words[1])});
    return true;
  }
  if (key == "manager" && t.count == 3)
    return ReadNumber(t.words[1], game.managerLevel) &&
           ReadAmount(t.words[2], version, WIDE_PILES_SINCE, game.managerGold);
  // A negative count has to be turned away here: OutOfBounds checks only the upper end and casts
  // the count to an unsigned type for its message.
  if (key == "spawner" && t.count == 2) return ReadNumber(t.words[1], game.workersBought) && game.workersBought >= 0;
  // Formats 1 and 2 knew no fresh start.
  if (key == "fresh-start" && t.count == 4 && version >= 3 && !game.freshStart) {
    // Read into a local first, so game.freshStart is set only when all three numbers are good; a
    // second such line is refused.
    FreshStart::FreshStartProgress progress;
    if (!ReadNumber(t.words[1], progress.shares) || !ReadNumber(t.words[2], progress.lifetimeEarnings) ||
        !ReadNumber(t.words[3], progress.earnedSinceFreshStart))
      return false;
    if (progress.shares < 0 || progress.lifetimeEarnings < 0 || progress.earnedSinceFreshStart < 0) return false;
    game.freshStart = progress;
    return true;
  }
  if (key == "cell" && t.count == 21) {
    // Numbers and label words sit at fixed places, in the order WriteSavedGame puts them out. A
    // change to either side needs the same change on the other, and a new count for the line or a
    // new format version.
    SavedCell cell;
    const bool ok =
        ReadNumber(t.words[1], cell.index.x) && ReadNumber(t.words[2], cell.index.y) && t.words[3] == "stages" &&
        ReadFlags(t.words[4], cell.shown) && t.words[5] == "done" && ReadFlags(t.words[6], cell.completed) &&
        t.words[7] == "tunnel" && ReadFloat(t.words[8], cell.tunnelSeconds) &&
        ReadBool(t.words[9], cell.tunnelStarted) && t.words[10] == "mine" && ReadFloat(t.words[11], cell.mineSeconds) &&
        ReadBool(t.words[12], cell.mineStarted) && t.words[13] == "bought" && ReadBool(t.words[14], cell.bought) &&
        t.words[15] == "ready" && ReadBool(t.words[16], cell.readyTunnel) && t.words[17] == "pile" &&
        ReadAmount(t.words[18], version, WIDE_PILES_SINCE, cell.pile) && t.words[19] == "mining" &&
        ReadBool(t.words[20], cell.mining);
    if (ok) game.cells.push_back(cell);
    return ok;
  }
  // Format 4's levels; a game read from it and written again keeps its mines' levels so.
  if (key == "mine-level" && t.count == 4 && version >= 4) {
    SavedMineLevel mine;
    const bool ok = ReadNumber(t.words[1], mine.index.x) && ReadNumber(t.words[2], mine.index.y) &&
                    ReadNumber(t.words[3], mine.level) && mine.level >= 1;
    if (ok) game.mineLevels.push_back(mine);
    return ok;
  }
  // Format 4's transport is the storehouse's TransportLevels, the only one a level has.
  if (key == "transport" && t.count == 3 && version == 4) {
    // Both levels are checked before either entry is added, and the words themselves are kept as
    // the state's values.
    std::int32_t carry = 0;
    std::int32_t walk = 0;
    if (!ReadNumber(t.words[1], carry) || !ReadNumber(t.words[2], walk) || carry < 1 || walk < 1) return false;
    game.state.push_back({"", "TransportLevels", "carryLevel", std::string(t.words[1])});
    game.state.push_back({"", "TransportLevels", "walkLevel", std::string(t.words[2])});
    return true;
  }
  if (key == "worker" && t.count == 6) {
    SavedWorker worker;
    if (t.words[1] != "-") {
      glm::ivec2 index{0};
      // "0,4" gives x 0 and y 4; "0,4,5" fails, because "4,5" after the first comma is not a whole
      // number.
      const auto comma = t.words[1].find(',');
      if (comma == std::string_view::npos || !ReadNumber(t.words[1].substr(0, comma), index.x) ||
          !ReadNumber(t.words[1].substr(comma + 1), index.y))
        return false;
      worker.cell = index;
    }
    // "-" leaves the place at -1. A place is an index into a cell's list, so one given without a
    // cell is refused.
    if (t.words[2] != "-" && (!ReadNumber(t.words[2], worker.place) || worker.place < 0 || !worker.cell)) return false;
    if (!ReadVec3(t, 3, worker.position)) return false;
    game.workers.push_back(worker);
    return true;
  }
  return false;
}

// "<class> <name> <word>" and, as the rest of the line, the object's path (none: the first
// active one of the class). Names and words hold no blank; the path may.
bool ReadState(std::string_view rest, SavedGame& game) {
  std::array<std::string_view, 3> words{};
  for (std::string_view& word : words) {
    const std::size_t blank = rest.find(' ');
    word = rest.substr(0, blank);
    if (word.empty()) return false;
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    // Only the third word may end the line. For "StorehouseCell level 2" the path is left empty;
    // "StorehouseCell level" has no value and is refused.
    if (blank == std::string_view::npos && &word != &words.back()) return false;
  }
  // The path comes last in the line but first in the entry.
  game.state.push_back({std::string(rest), std::string(words[0]), std::string(words[1]), std::string(words[2])});
  return true;
}

bool InBounds(glm::vec3 value) {
  return std::abs(value.x) <= SaveBounds::MAX_COORDINATE && std::abs(value.y) <= SaveBounds::MAX_COORDINATE &&
         std::abs(value.z) <= SaveBounds::MAX_COORDINATE;
}

bool InBounds(float seconds) { return seconds >= 0.0f && seconds <= SaveBounds::MAX_WORK_SECONDS; }

// The first value of `game` beyond its bounds, named as the warning names it.
std::optional<std::string> OutOfBounds(const SavedGame& game) {
  // Runs after all lines are read, on the finished game, and stops at the first value found. Lower
  // ends that ReadLine already refused, such as a negative worker's place, are not tested again.
  if (game.savedAt < 0 || game.savedAt > SaveBounds::MAX_SAVED_AT)
    return fmt::format("saved-at {} is not a time this game writes (0 to {})", game.savedAt, SaveBounds::MAX_SAVED_AT);
  if (game.gold < 0) return fmt::format("gold {} is below 0", game.gold);
  if (game.hasCamera && !InBounds(game.camera))
    return fmt::format("the camera stands beyond {:.0f} on an axis", SaveBounds::MAX_COORDINATE);
  if (game.managerLevel < 0 || game.managerLevel > SaveBounds::MAX_LEVEL)
    return fmt::format("manager level {} is not 0 to {}", game.managerLevel, SaveBounds::MAX_LEVEL);
  if (game.managerGold < 0) return fmt::format("the manager carries {} gold, below 0", game.managerGold);
  constexpr auto MAX_WORKERS = static_cast<std::size_t>(Workers::WorkersSpawner::MAX_WORKERS);
  // The hired count and the number of worker lines are separate facts, so both are held to the
  // limit and the message names the larger. Whether they fit each other is left to the restore.
  if (game.workersBought > Workers::WorkersSpawner::MAX_WORKERS || game.workers.size() > MAX_WORKERS)
    return fmt::format("{} workers hired, more than the {} a game hires",
                       std::max<std::size_t>(game.workers.size(), static_cast<std::size_t>(game.workersBought)),
                       MAX_WORKERS);
  if (game.cells.size() > SaveBounds::MAX_CELLS) return fmt::format("more than {} cells", SaveBounds::MAX_CELLS);
  for (const SavedCell& cell : game.cells) {
    if (cell.pile < 0) return fmt::format("the cell ({}, {}) holds a pile below 0", cell.index.x, cell.index.y);
    if (!InBounds(cell.tunnelSeconds) || !InBounds(cell.mineSeconds))
      return fmt::format("the cell ({}, {}) has worked a time below 0 or beyond {} s", cell.index.x, cell.index.y,
                         SaveBounds::MAX_WORK_SECONDS);
  }
  for (const SavedWorker& worker : game.workers) {
    if (!InBounds(worker.position))
      return fmt::format("a worker stands beyond {:.0f} on an axis", SaveBounds::MAX_COORDINATE);
    if (worker.place > Workers::WorkersSpawner::MAX_WORKERS)
      return fmt::format("a worker's place {} is beyond {}", worker.place, Workers::WorkersSpawner::MAX_WORKERS);
  }
  return std::nullopt;
}

}  // namespace

// Formatted writes through `it` and direct appends to `out` can be mixed freely, since the
// iterator only points at the string. Each fact line must be counted in `lines`, or the parser
// will refuse the file.
void WriteSavedGame(const SavedGame& game, std::string& out) {
  out.clear();
  auto it = std::back_inserter(out);
  fmt::format_to(it, "{}{}\n", HEADER_PREFIX, SAVE_FORMAT_VERSION);
  // Padded to 16 digits because the reader takes no shorter hash.
  fmt::format_to(it, "level {:016x} {}\n", game.levelHash, game.levelName);
  fmt::format_to(it, "saved-at {}\ngold {}\n", game.savedAt, game.gold);
  // Level, saved-at and gold; the header is not counted. The sample in SavedGame.h comes to 3, 1
  // for the camera, 2 for manager and spawner, 1 fresh start, 1 cell, 2 workers and 3 states: 13.
  std::size_t lines = 3;
  if (game.hasCamera) {
    // The plain {} of fmt writes the shortest text that reads back as the same float, so positions
    // survive a save and load unchanged.
    fmt::format_to(it, "camera {} {} {}\n", game.camera.x, game.camera.y, game.camera.z);
    ++lines;
  }
  fmt::format_to(it, "manager {} {}\nspawner {}\n", game.managerLevel, game.managerGold, game.workersBought);
  lines += 2;
  if (game.freshStart) {
    fmt::format_to(it, "fresh-start {} {} {}\n", game.freshStart->shares, game.freshStart->lifetimeEarnings,
                   game.freshStart->earnedSinceFreshStart);
    ++lines;
  }
  for (const SavedCell& cell : game.cells) {
    fmt::format_to(it, "cell {} {} stages ", cell.index.x, cell.index.y);
    WriteFlags(it, cell.shown);
    out += " done ";
    WriteFlags(it, cell.completed);
    fmt::format_to(it, " tunnel {} {} mine {} {} bought {} ready {} pile {} mining {}\n", cell.tunnelSeconds,
                   Flag(cell.tunnelStarted), cell.mineSeconds, Flag(cell.mineStarted), Flag(cell.bought),
                   Flag(cell.readyTunnel), cell.pile, Flag(cell.mining));
    ++lines;
  }
  for (const SavedWorker& worker : game.workers) {
    if (worker.cell)
      fmt::format_to(it, "worker {},{} ", worker.cell->x, worker.cell->y);
    else
      out += "worker - ";
    // -1 is written as "-", since the reader refuses a negative place.
    if (worker.place >= 0)
      fmt::format_to(it, "{} ", worker.place);
    else
      out += "- ";
    fmt::format_to(it, "{} {} {}\n", worker.position.x, worker.position.y, worker.position.z);
    ++lines;
  }
  for (const SavedMineLevel& mine : game.mineLevels) {
    fmt::format_to(it, "mine-level {} {} {}\n", mine.index.x, mine.index.y, mine.level);
    ++lines;
  }
  for (const Engine::SavedState& state : game.state) {
    fmt::format_to(it, "state {} {} {}", state.component, state.name, state.word);
    if (!state.path.empty()) {
      out += ' ';
      out += state.path;
    }
    out += '\n';
    ++lines;
  }
  // Must come last: the checksum covers every byte before the end line.
  Engine::AppendEndLine(out, lines);
}

SaveParseResult ParseSavedGame(std::string_view bytes) {
  SaveParseResult result;
  // Drops whatever was read so far, so that a caller who overlooks the problem finds an empty game
  // and not half of one.
  auto fail = [&](SaveProblem problem, std::string message) {
    result.game = SavedGame{};
    result.problem = problem;
    result.error = std::move(message);
    return result;
  };
  if (bytes.empty()) return fail(SaveProblem::Damaged, "the file is empty");
  if (bytes.size() > MAX_SAVE_SIZE)
    return fail(SaveProblem::Damaged, fmt::format("the file is larger than {} bytes", MAX_SAVE_SIZE));

  const std::size_t firstEnd = bytes.find('\n');
  const std::string_view header = bytes.substr(0, firstEnd);
  if (!header.starts_with(HEADER_PREFIX))
    return fail(SaveProblem::Damaged,
                fmt::format("line 1 is not the header '{}{}'", HEADER_PREFIX, SAVE_FORMAT_VERSION));
  int version = 0;
  if (!ReadNumber(header.substr(HEADER_PREFIX.size()), version) || version < 1)
    return fail(SaveProblem::Damaged, "line 1 does not give a format version");
  // A later format may mean anything by its lines: it is not read at all.
  if (version > SAVE_FORMAT_VERSION)
    return fail(SaveProblem::NewerFormat,
                fmt::format("was written in format {}, newer than this game's {}", version, SAVE_FORMAT_VERSION));
  if (version < OLDEST_SAVE_FORMAT_VERSION)
    return fail(SaveProblem::Damaged, fmt::format("format {} is not supported (expected {} to {})", version,
                                                  OLDEST_SAVE_FORMAT_VERSION, SAVE_FORMAT_VERSION));
  // Done only after the version is known, so a file of a later format is reported as newer even if
  // its end line would not pass here.
  Engine::CheckedContent content;
  if (const auto problem = Engine::OpenCheckedText(bytes, content)) return fail(SaveProblem::Damaged, *problem);
  const std::size_t counted = content.counted;

  bool sawLevel = false;
  std::size_t lineNumber = 1;
  // Relies on every line in content.lines ending with a newline: `start` moves on from the newline
  // found.
  for (std::size_t start = 0; start < content.lines.size();) {
    const std::size_t stop = content.lines.find('\n', start);
    const std::string_view line = content.lines.substr(start, stop - start);
    start = stop + 1;
    ++lineNumber;
    // Before format 5 a state line goes on to ReadLine, which has no such key, and is refused.
    if (line.starts_with(STATE_PREFIX) && version >= 5) {
      if (!ReadState(line.substr(STATE_PREFIX.size()), result.game)) {
        return fail(SaveProblem::Damaged, fmt::format("line {} is not a fact this game keeps", lineNumber));
      }
      continue;
    }
    const Tokens tokens = Split(line);
    if (tokens.tooMany || !ReadLine(tokens, version, result.game, sawLevel))
      return fail(SaveProblem::Damaged, fmt::format("line {} is not a fact this game keeps", lineNumber));
  }
  if (lineNumber - 1 != counted)
    return fail(SaveProblem::Damaged,
                fmt::format("the end line counts {} lines but the file holds {}", counted, lineNumber - 1));
  // The level is the one fact a save must have; others that are absent keep the defaults of
  // SavedGame.
  if (!sawLevel) return fail(SaveProblem::Damaged, "it names no level");
  if (const auto beyond = OutOfBounds(result.game)) return fail(SaveProblem::Damaged, *beyond);
  return result;
}

}  // namespace Orvane::Game::SaveGame
