#pragma once
// A saved game: what a player would miss after a restart, with what tells whether it belongs
// to this level and is whole. Kept as small readable text, one fact a line:
//
//   orvane-save 6
//   level 5c0f3a7d21e94b60 default
//   saved-at 1766635800
//   gold 1234
//   camera 0 -5.5 -10
//   manager 2 15
//   spawner 4
//   fresh-start 12 5400000 380000
//   cell 0 4 stages 0100011 done 1011111 tunnel 60 1 mine 60 1 bought 1 ready 1 pile 30 mining 1
//   worker 0,4 0 -0.3 -1.05 0
//   worker - - -0.9 -1.05 0
//   state StorehouseCell level 2 Level/Cells/Storehouse
//   state MineLevels level 12 Level/Cells/Cell_0_4
//   state TransportLevels carryLevel 3 Level/Cells/Storehouse
//   end 13 8e03ef2925f198fe
//
// The fresh-start line (only for a level with a fresh start) gives the shares of the income
// multiplier, the lifetime earnings and the gold made since the last fresh start; a save without
// it, as every save of formats 1 and 2 is, has none of them: the multiplier is 1. A cell line
// gives its grid index, the stages' shown and completed flags (in the order of the stage
// sequence), the tunnel's and the mine's worker-seconds and whether each was started,
// whether the mine was bought, whether the tunnel is ready, the pile and whether it was filling.
// A worker line gives the index of the cell he was last sent to ("-" for none), his place in
// that cell's list of workers while he still belongs to it ("-" once he left), and where he stood. Workers are listed
// in the order they were hired, and within a cell in the cell's own order. A state line gives one
// piece of the runtime state the components register (engine/persist/RuntimeState.h): its class,
// its name, its value and, as the rest of the line, the path of its object. The end line counts
// the lines between the header and it and carries a checksum of every byte before it
// (engine/persist/CheckedText.h).
//
// Format 4 gave a levelled mine's level as "mine-level <x> <y> <level>" (a mine without one at
// level 1) and the transport's as "transport <cart> <boots>" (1 and 1 without it), and every
// format before 5 the storehouse's level as "storehouse <level>"; they are read as the state they
// are now.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/persist/RuntimeState.h"
#include "game/fresh_start/FreshStartProgress.h"
#include "game/work_cells/StageSequence.h"

namespace Orvane::Game::SaveGame {

// Format 6 holds the piles and the manager's load as 64-bit amounts, as format 2 began to hold
// the gold; earlier formats held them in 32 bits and are still read (an amount beyond 32 bits
// in a file of a format that held it in 32 is damage, not a save). Format 5 keeps the registered
// runtime state in state lines, in place of format 4's mine-level and transport lines; format 4
// added those, format 3 the fresh start's line. Formats 1 and 2 knew no fresh start, and none
// before 4 knew levels: they load with every level at 1.
inline constexpr int SAVE_FORMAT_VERSION = 6;
inline constexpr int OLDEST_SAVE_FORMAT_VERSION = 1;
inline constexpr int WIDE_GOLD_SINCE = 2;
inline constexpr int WIDE_PILES_SINCE = 6;
using WorkCells::STAGE_COUNT;

struct SavedCell {
  glm::ivec2 index{0};
  std::array<bool, STAGE_COUNT> shown{};
  std::array<bool, STAGE_COUNT> completed{};
  float tunnelSeconds = 0.0f;
  bool tunnelStarted = false;
  float mineSeconds = 0.0f;
  bool mineStarted = false;
  bool bought = false;
  bool readyTunnel = false;
  std::int64_t pile = 0;
  bool mining = false;
  bool operator==(const SavedCell&) const = default;
};

struct SavedWorker {
  std::optional<glm::ivec2> cell;  // the cell he was last sent to
  std::int32_t place = -1;         // his place in that cell's list while he belongs to it, else -1
  glm::vec3 position{0.0f};
  bool operator==(const SavedWorker&) const = default;
};

// A mine's level as format 4 gave it; later formats keep it as state.
struct SavedMineLevel {
  glm::ivec2 index{0};
  std::int32_t level = 1;
  bool operator==(const SavedMineLevel&) const = default;
};

struct SavedGame {
  std::string levelName;
  std::uint64_t levelHash = 0;
  std::int64_t savedAt = 0;  // seconds since 1970, by the wall clock
  std::int64_t gold = 0;
  glm::vec3 camera{0.0f};
  bool hasCamera = false;
  std::int32_t managerLevel = 0;
  std::int64_t managerGold = 0;
  std::int32_t workersBought = 0;
  std::optional<FreshStart::FreshStartProgress> freshStart;
  std::vector<SavedCell> cells;
  std::vector<SavedWorker> workers;
  std::vector<SavedMineLevel> mineLevels;  // format 4's, only mines above level 1
  std::vector<Engine::SavedState> state;   // the registered runtime state, in tree order
  bool operator==(const SavedGame&) const = default;
};

// The bounds of what a save may hold; a value beyond them is damage, never restored. Positions
// are those of a level's objects; no real game raises a building higher or sees its clock
// farther than this. The workers are at most those the spawner hires (WorkersSpawner::MAX_WORKERS).
struct SaveBounds {
  static constexpr float MAX_COORDINATE = 1.0e6f;
  static constexpr std::size_t MAX_CELLS = 100'000;
  static constexpr std::int32_t MAX_LEVEL = 10'000;
  static constexpr float MAX_WORK_SECONDS = 1.0e9f;
  static constexpr std::int64_t MAX_SAVED_AT = std::int64_t{1} << 40;  // seconds since 1970
};

enum class SaveProblem {
  None,
  Damaged,      // not a save, cut short, or changed by hand
  NewerFormat,  // written by a later version of the game: not read, so never misread
};

struct SaveParseResult {
  SavedGame game;
  SaveProblem problem = SaveProblem::None;
  std::string error;  // what was wrong, for the warning
  bool Ok() const { return problem == SaveProblem::None; }
};

// Appends the text of `game` to `out` (cleared first). With `out`'s capacity already large
// enough, nothing is allocated.
void WriteSavedGame(const SavedGame& game, std::string& out);
// Reads any bytes whatever; never throws for bad input.
SaveParseResult ParseSavedGame(std::string_view bytes);

}  // namespace Orvane::Game::SaveGame
