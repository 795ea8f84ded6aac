#pragma once
// The shipped level running in this process without a window or drawing, and saved games of it
// made in code: a shaft with its top mines open, so tests and benchmarks start from a game that
// has been played for a while.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/save_game/SavedGame.h"
#include "support/ScratchFolder.h"

namespace Orvane::Engine {
class Scene;
class World;
class SettingsStore;
namespace Render {
class Window;
class Canvas;
}  // namespace Render
namespace Input {
class PointerInput;
}
}  // namespace Orvane::Engine
namespace Orvane::App {
class LevelSession;
}

namespace Orvane::Testing {

std::string DefaultLevelFolder();

class InProcessLevel {
 public:
  // Starts `level` headless with its settings in `dataFolder`; nothing is drawn.
  InProcessLevel(const std::string& level, const std::filesystem::path& dataFolder);
  ~InProcessLevel();
  InProcessLevel(const InProcessLevel&) = delete;
  InProcessLevel& operator=(const InProcessLevel&) = delete;

  Engine::Scene& Scene() { return *scene; }
  // The first, unshown frame that sets every behaviour up.
  void SetUp();
  // Real-time play with no input: frames of 1/60 s.
  void Play(double seconds);
  // The same `seconds` of game time at `timeScale`, each frame in steps as the game runs it.
  void PlayFastForward(double seconds, float timeScale);
  // The program's fresh start between frames (app/FreshStartRebuild.h); the reason when it failed.
  std::optional<std::string> StartOver();
  App::LevelSession& Session() { return *session; }
  Engine::SettingsStore& Settings() { return *settings; }

 private:
  std::unique_ptr<Engine::Render::Window> window;
  std::unique_ptr<Engine::Render::Canvas> canvas;
  std::unique_ptr<Engine::Input::PointerInput> pointer;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::World> world;
  Engine::Scene* scene = nullptr;
  std::string levelFolder;
  std::unique_ptr<App::LevelSession> session;
};

// A game of `level` with the first `openMines` cells of the level (in its order) dug, bought and
// mining, `workersPerMine` workers in each, every pile full, the manager at `managerLevel`, and
// each open mine at `mineLevel` (its pile full at that level's capacity).
Game::SaveGame::SavedGame OpenMinesGame(Engine::Scene& scene, int openMines, int workersPerMine, int managerLevel,
                                        int mineLevel = 1);
inline Game::SaveGame::SavedGame OpenMinesGame(InProcessLevel& level, int openMines, int workersPerMine,
                                               int managerLevel, int mineLevel = 1) {
  return OpenMinesGame(level.Scene(), openMines, workersPerMine, managerLevel, mineLevel);
}

}  // namespace Orvane::Testing
