#pragma once
// The level as the balance tool plays it: headless, nothing drawn, the game's own frames at the
// step of its away play, with a settings store of its own so the player's stays untouched.
// Players act through the game's own classes, as a player's taps and presses would; the game
// counts the gold that came in and how much of it the player's taps brought.
//
// Leaving and coming back goes the way the game itself goes: the game is saved, taken down,
// started again from the save, and the time away is played through before anything else.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessSystems.h"
#include "engine/core/Event.h"
#include "game/save_game/SavedGame.h"

namespace Orvane::Engine {
class Scene;
class SettingsStore;
class World;
namespace Render {
class Window;
class Canvas;
}  // namespace Render
namespace Input {
class PointerInput;
}
}  // namespace Orvane::Engine
namespace Orvane::Game::ResourcesSystem {
class ResourcesStorage;
}
namespace Orvane::Game::WorkCells {
class WorkingCell;
}
namespace Orvane::Game::WorkCells::StorehouseCell {
class StorehouseCell;
}
namespace Orvane::Game::Workers {
class Worker;
class WorkersSpawner;
}  // namespace Orvane::Game::Workers

namespace Orvane::Game::FreshStart {
class FreshStart;
}
namespace Orvane::UI::Widgets {
class FreshStartOffer;
}
namespace Orvane::App {
class LevelSession;
}

namespace Orvane::App::Balance {

// What a player reaches in the running level, in the scene's order. The cells, the spawner, the
// storage and the storehouse last as long as the level; the workers are found again once more
// have been hired.
struct GameView {
  std::vector<Game::WorkCells::WorkingCell*> cells;
  std::vector<Game::Workers::Worker*> workers;
  Game::Workers::WorkersSpawner* spawner = nullptr;
  Game::ResourcesSystem::ResourcesStorage* storage = nullptr;
  Game::WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  // The level's fresh start and the storehouse's offer of it; null in a level without one.
  Game::FreshStart::FreshStart* freshStart = nullptr;
  UI::Widgets::FreshStartOffer* freshStartOffer = nullptr;
};

class BalanceGame {
 public:
  // A new game of `options.level`; null (with the loader's lines on stderr) when it cannot start.
  static std::unique_ptr<BalanceGame> Start(const Options& options);
  // The game of `saved`, restored as the game restores it on start; null when the level cannot
  // start or the save does not fit it (with a line on stderr).
  static std::unique_ptr<BalanceGame> Resume(const Options& options, const Game::SaveGame::SavedGame& saved);
  ~BalanceGame();
  BalanceGame(const BalanceGame&) = delete;
  BalanceGame& operator=(const BalanceGame&) = delete;

  // One second of game time, in the frames the away play takes.
  void PlaySecond();
  // `seconds` of game time through the game's own away play (no one acts meanwhile).
  void PlayAway(double seconds);
  // Saves, takes the game down and starts it again from the save: what a player's leaving and
  // coming back does before the time away is played. False (with a line on stderr) when the
  // game could not be started again.
  bool Reopen();
  // Carries out the fresh start the player confirmed, as the game does between frames: the
  // level built again with the multiplier kept. False (with a line on stderr) when it failed.
  bool StartOver();

  // Game seconds played since this game started (time away included), whole.
  int Second() const { return second; }
  const GameView& View();
  // Forgets what View found: for whatever rebuilds the level's objects in the running scene.
  void Refind() { viewFresh = false; }
  std::int64_t Gold();
  // All gold added to the balance since the start; of it, what the player's taps brought. The
  // rest came with the manager.
  std::int64_t Earned() const { return earned; }
  std::int64_t ByTap() const { return byTap; }
  // Empties the pile of every producing mine (or of `only`), as taps on the cells do; returns the
  // gold taken.
  std::int64_t TapPiles(const Game::WorkCells::WorkingCell* only = nullptr);

  Engine::Scene& Scene() { return *scene; }
  Game::SaveGame::SavedGame Capture();
  // Writes the game as the player's saved game into `folder`, the consent answered, so that
  // `orvane --data-dir folder` opens it. A save already there is set aside, never overwritten.
  // False (with a line on stderr) when it could not be written.
  bool Keep(const std::filesystem::path& folder);

 private:
  explicit BalanceGame(const Options& options);
  bool SetUp();
  // The scene as the players see it: no input, nothing drawn, its set-up frame run.
  void PrepareScene();
  void TearDown();
  void WatchGold();

  Options options;
  std::filesystem::path dataFolder;
  std::unique_ptr<HeadlessSystems> systems;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::World> world;
  Engine::Scene* scene = nullptr;
  std::unique_ptr<LevelSession> session;
  GameView view;
  bool viewFresh = false;
  std::int32_t workersFoundAt = -1;  // the spawner's purchase count when the workers were found
  Engine::SubscriptionId goldWatch = 0;
  int second = 0;
  std::int64_t earned = 0;
  std::int64_t byTap = 0;
};

}  // namespace Orvane::App::Balance
