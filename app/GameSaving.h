#pragma once
// The platform side of keeping the player's game: where the save lives, when it is written,
// and what happens before the first frame when there is one.
//
// A save is written every SaveGameSettings.saveIntervalSeconds of play (real time), when the
// window loses focus, at once when the app is sent to the background or its window is hidden (a
// browser page hidden, left or reloaded; Window::SetLeavingHook), and when the game ends in order
// (Escape, the close button, SIGTERM or SIGINT, the end of a timed or scripted run). Windowed
// runs keep it in the settings folder; headless runs only when given --data-dir; the editor
// never. On start a save of this level is restored after the level's first (unshown) frame, the
// time since it was written (wall clock, never below zero, at most maxAwaySeconds; --away adds
// to it) is played through, and the away popup reports it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/save_game/GameSaver.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::App {

// Seconds since 1970 by the system's wall clock.
std::int64_t WallClockSeconds();

struct AwayReport {
  double seconds = 0.0;
  std::int64_t goldBefore = 0;
  std::int64_t goldEarned = 0;
  bool reachedLimit = false;  // the player was away longer than the most time away that counts
};

class GameSaving {
 public:
  // `dataFolder` empty: nothing is kept. `notKept`: why this run must not write the folder (it
  // is another running game's, or cannot be written); its save is then read, never set aside or
  // written, and --new-game starts a game of this run only. Sets the old save aside for
  // --new-game.
  GameSaving(Engine::Scene& scene, const Options& options, const std::filesystem::path& dataFolder,
             std::optional<std::string> notKept = std::nullopt);

  // Before the first frame: restores the save (when there is one) and plays the time away
  // through, asking `stop` between steps; a stop saves the game as far as it was played, so the
  // rest of the time away is played at the next start. The time away is played only when the
  // save that records it can be written: otherwise the next start would credit it again.
  // Returns what the away popup shows, or nothing when no save was restored.
  std::optional<AwayReport> Resume(std::int64_t now, const std::function<bool()>& stop = nullptr);
  // During play, after a stretch in which no frame ran (a hidden browser page draws nothing, a
  // machine that slept): plays `seconds` (at most maxAwaySeconds) through as time away and saves.
  AwayReport PlayThrough(double seconds, const std::function<bool()>& stop = nullptr);
  // After every frame of play: saves once the interval has passed or a save was asked for.
  void AfterFrame(double realSeconds);
  // The level was just rebuilt for a fresh start: its set-up frame is run (unshown, as before a
  // restore) and the new game is saved at once, so a stop right after does not bring back the
  // run the player left.
  void StartedOver();
  // The game is ending or leaving the screen: save now.
  void RequestSave() { saveRequested = true; }
  bool SaveNow();
  // The lines for the player that saving has to say since the last call (see GameSaver).
  std::vector<Game::SaveGame::PlayerNotice> TakeNotices() {
    return saver ? saver->TakeNotices() : std::vector<Game::SaveGame::PlayerNotice>{};
  }

  bool IsEnabled() const { return saver && saver->IsEnabled(); }
  Game::SaveGame::GameSaver* Saver() const { return saver.get(); }
  float SaveIntervalSeconds() const { return interval; }
  float MaxAwaySeconds() const { return maxAway; }

 private:
  Engine::Scene& scene;
  std::optional<double> extraAway;
  std::unique_ptr<Game::SaveGame::GameSaver> saver;
  float interval;
  float maxAway;
  double sinceSave = 0.0;
  bool saveRequested = false;
  bool newGame = false;
  // Time away a stop left unplayed: every later save of the run is stamped that much earlier.
  std::int64_t unplayedAway = 0;
};

// Shows the away popup of `report` through the scene's screen switcher and lets the gold display
// count up to the new balance. Does nothing in a scene without them.
void ShowAwayPopup(Engine::Scene& scene, const AwayReport& report);

}  // namespace Orvane::App
