/*
 * Runs a level inside the test process without a display and builds saved games for it. The
 * constructor creates the window, canvas, input and settings first, then the world, and last the
 * session that ties them together; the play methods then drive the scene frame by frame with fixed
 * steps. OpenMinesGame captures the running scene and overwrites the first cells of that capture,
 * so the result keeps the level's own cell order.
 */
#include "support/SavedGames.h"

#include <stdlib.h>

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "app/CommandLine.h"
#include "app/FreshStartRebuild.h"
#include "app/SceneSetup.h"
#include "app/AwayPlay.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Links.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "game/save_game/GameSnapshot.h"
#include "game/work_cells/MineLevels.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BaseState.h"

namespace Orvane::Testing {

std::string DefaultLevelFolder() { return std::string(ORVANE_SOURCE_DIR) + "/levels/default"; }

InProcessLevel::InProcessLevel(const std::string& level, const std::filesystem::path& dataFolder) : levelFolder(level) {
  Engine::Application::SetEditor(false);
  Engine::Application::SetHeadless(true);
  Engine::Links::SetHeadless(true);
  Engine::Render::WindowSettings windowSettings;
  windowSettings.headless = true;
  windowSettings.width = 540;
  windowSettings.height = 960;
  window = std::make_unique<Engine::Render::Window>(windowSettings);
  canvas = std::make_unique<Engine::Render::Canvas>(*window);
  pointer = std::make_unique<Engine::Input::PointerInput>();
  settings = std::make_unique<Engine::SettingsStore>(dataFolder);
  world = std::make_unique<Engine::World>();
  scene = &world->GetScene();
  App::Options options;
  options.level = level;
  options.headless = true;
  App::SceneServices services{*window, *canvas, *pointer, *settings};
  session = App::SetUpScene(*scene, options, services);
  if (!session) throw std::runtime_error("the level " + level + " did not start");
  // Cleared after the set-up so that no draw step it installed runs in the frames; StartOver has
  // to repeat this.
  scene->drawPhase = nullptr;
}

InProcessLevel::~InProcessLevel() {
  // The scene belongs to the world, so it is cleared while the session and world still exist, and
  // the world goes last. The window, canvas, input and settings outlive all three as members.
  scene->Clear();
  session.reset();
  world.reset();
}

// A zero-length frame lets the set-up run without advancing game time.
void InProcessLevel::SetUp() { scene->RunFrame(0.0f); }

std::optional<std::string> InProcessLevel::StartOver() {
  App::Options options;
  options.level = levelFolder;
  options.headless = true;
  App::SceneServices services{*window, *canvas, *pointer, *settings};
  std::optional<std::string> problem = App::StartLevelOver(*scene, options, services, session);
  scene->drawPhase = nullptr;
  return problem;
}

void InProcessLevel::Play(double seconds) {
  // Rounds instead of truncating, so a quotient just below a whole number does not lose a frame:
  // 0.1 s is 6 frames of 1/60 s.
  const long frames = std::lround(seconds / Engine::FrameClock::FIXED_STEP_SECONDS);
  for (long i = 0; i < frames; ++i) scene->RunFrame(static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS));
}

void InProcessLevel::PlayFastForward(double seconds, float timeScale) {
  // The time scale is global, so the old value is put back after the loop for whatever runs next.
  const float scale = Engine::Time::TimeScale();
  Engine::Time::SetTimeScale(timeScale);
  const double frameGame = Engine::FrameClock::FIXED_STEP_SECONDS * timeScale;
  // A faster scale means fewer, longer frames: 60 s at scale 10 takes 360 frames of 1/6 s game
  // time. Less than half a frame rounds to none, as with 1 s at scale 240.
  const long frames = std::lround(seconds / frameGame);
  for (long i = 0; i < frames; ++i)
    scene->RunFrameInSteps(static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS),
                           static_cast<float>(App::AWAY_STEP_SECONDS));
  Engine::Time::SetTimeScale(scale);
}

Game::SaveGame::SavedGame OpenMinesGame(Engine::Scene& scene, int openMines, int workersPerMine, int managerLevel,
                                        int mineLevel) {
  using Game::SaveGame::SavedCell;
  Game::SaveGame::SavedGame game;
  Game::SaveGame::CaptureGame(scene, game);
  // The cells of the capture come in the level's order; the first ones are the shaft's top.
  std::vector<const Game::WorkCells::WorkingCell*> cells;
  for (const auto& root : scene.Roots())
    for (const auto* cell : root->GetComponentsInChildren<Game::WorkCells::WorkingCell>()) cells.push_back(cell);
  // Cells are paired with the capture by index alone. This catches a different number of cells,
  // but not a different order.
  if (cells.size() != game.cells.size()) throw std::logic_error("the capture and the scene disagree on the cells");
  // Asking for more mines than the level has opens all of them.
  for (int i = 0; i < openMines && i < static_cast<int>(game.cells.size()); ++i) {
    SavedCell& saved = game.cells[static_cast<std::size_t>(i)];
    const auto& cell = *cells[static_cast<std::size_t>(i)];
    // Not shown, elevator shown, dug, tunnel ready (hidden once the mine stands), bridge, built, mining.
    saved.shown = {false, true, false, false, false, false, true};
    saved.completed = {true, false, true, true, false, true, false};
    // Both timers are set to the full time one worker needs, in keeping with the tunnel and mine
    // being marked finished.
    saved.tunnelSeconds = static_cast<float>(cell.SecondsOpeningTunnelByOneWorker());
    saved.tunnelStarted = true;
    saved.mineSeconds = static_cast<float>(cell.SecondsOpeningMineByOneWorker());
    saved.mineStarted = true;
    saved.bought = true;
    saved.readyTunnel = true;
    const Game::WorkCells::MineLevels* levels = cell.Levels();
    // A cell without mine levels has one fixed capacity, and `mineLevel` has no effect on it.
    saved.pile = levels ? levels->PileCapacityAt(mineLevel) : cell.GoldStorageCapacity();
    // Level 1 gets no entry; only higher levels are written down.
    if (levels && mineLevel > 1) game.mineLevels.push_back({saved.index, mineLevel});
    saved.mining = false;
    for (int w = 0; w < workersPerMine; ++w) {
      Game::SaveGame::SavedWorker worker;
      worker.cell = saved.index;
      worker.place = w;
      worker.position = cell.GetTransform().Position();
      game.workers.push_back(worker);
    }
  }
  // Counts the whole list, including any workers that were already in the capture.
  game.workersBought = static_cast<std::int32_t>(game.workers.size());
  // The manager's level is written twice, as text here and as a number below; keep the two in
  // step.
  game.state.push_back({"", "StorehouseCell", "level", std::to_string(managerLevel)});
  game.managerLevel = managerLevel;
  game.gold = 1000;
  return game;
}

}  // namespace Orvane::Testing
