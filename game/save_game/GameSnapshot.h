#pragma once
// Takes a saved game from a running scene and puts one back into a freshly started scene of the
// same level. Restoring happens once every behaviour of the level has had its first update (its
// set-up), before the first frame is shown: the stages, the pile and the gold are set as they
// were, the workers hired again (at no cost) and put back into their cells where they stood,
// the storehouse and the manager raised to their levels. The manager starts his next cycle from
// the storehouse, carrying what he carried.
#include <optional>
#include <string>

#include "game/save_game/SavedGame.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::Game::SaveGame {

// Fills `out` (its level identity and time are left as they are) from `scene`.
void CaptureGame(Engine::Scene& scene, SavedGame& out);

// Applies `game` to `scene`. Nothing is changed and the reason is returned when the save does
// not fit the scene (a cell the level does not have, more workers placed than hired).
std::optional<std::string> RestoreGame(Engine::Scene& scene, const SavedGame& game);

// The balance of the scene's gold storage; 0 without one.
std::int64_t GoldBalance(Engine::Scene& scene);

}  // namespace Orvane::Game::SaveGame
