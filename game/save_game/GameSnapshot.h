#pragma once
// Takes a saved game from a running scene and puts one back into a freshly started scene of the
// same level. Restoring happens once every behaviour of the level has had its first update (its
// set-up), before the first frame is shown: the stages, the pile and the gold are set as they
// were, the workers hired again (at no cost) and put back into their cells where they stood,
// the storehouse and the manager raised to their levels. The manager starts his next cycle from
// the storehouse, carrying what he carried.
#include <optional>
#include <cstdint>
#include <string>

#include "game/save_game/SavedGame.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::Game::SaveGame {

// Fills `out` (its level identity and time are left as they are) from `scene`.
void CaptureGame(Engine::Scene& scene, SavedGame& out);

// What a restore left out or found new: a save of an earlier version of the level is restored by
// what the level still has. Its cells are known by their places on the grid.
struct RestoreReport {
  int droppedCells = 0;     // cells of the save the level no longer has
  int newCells = 0;         // cells of the level the save does not know: they start fresh
  int workersUnplaced = 0;  // workers of dropped cells: still hired, in no cell
  bool Changed() const { return droppedCells > 0 || newCells > 0; }
  // One line for the player, e.g. "1 mine of your game is gone from the level, 2 are new".
  std::string Summary() const;
};

// Applies `game` to `scene`. Cells the level no longer has are dropped (their workers stay
// hired, in no cell), cells the save does not know start fresh; a pile is held to its cell's
// capacity. Nothing is changed and the reason is returned when the save cannot fit the scene
// at all (more workers listed than hired, workers in the level before the restore).
std::optional<std::string> RestoreGame(Engine::Scene& scene, const SavedGame& game, RestoreReport* report = nullptr);

// The balance of the scene's gold storage; 0 without one.
std::int64_t GoldBalance(Engine::Scene& scene);

}  // namespace Orvane::Game::SaveGame
