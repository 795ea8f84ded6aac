#include "app/FreshStartRebuild.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/level/LevelLoader.h"
#include "game/fresh_start/FreshStart.h"
#include "ui/guide/FirstRunGuide.h"
#include "ui/widgets/NoticeLine.h"

namespace Orvane::App {

bool FreshStartRequested(const LevelSession& session) {
  const Game::FreshStart::FreshStart* freshStart = session.FreshStart();
  return freshStart && freshStart->IsRequested();
}

std::optional<std::string> StartLevelOver(Engine::Scene& scene, const Options& options, SceneServices& services,
                                          std::unique_ptr<LevelSession>& session) {
  const Game::FreshStart::FreshStart* freshStart = session ? session->FreshStart() : nullptr;
  if (!freshStart) return std::string("the level has no fresh start");
  const Game::FreshStart::FreshStartProgress kept = freshStart->ProgressAfterFreshStart();

  // Loaded before anything is taken down: a level that no longer loads leaves the game running.
  Engine::LevelLoadResult loaded = Engine::LoadCheckedLevel(options.level);
  if (!loaded.Ok()) {
    const std::vector<std::string> lines = loaded.ErrorLines();
    return fmt::format("{}: the level cannot be loaded again: {}", options.level,
                       lines.empty() ? std::string("it has faults") : lines.front());
  }

  // What the player was told still holds in the new run (that its progress will not be kept,
  // where a set-aside save lies).
  const std::vector<UI::Widgets::ShownNotice> notices = UI::Widgets::ShownNotices(scene);
  // The phases refer to the old session's systems; they go with it.
  scene.inputPhase = nullptr;
  scene.drawPhase = nullptr;
  scene.Clear();
  session.reset();

  // Set before the new level starts, so its guide starts with the road walked.
  services.settings.SetInt(UI::Guide::FirstRunGuide::GUIDE_DONE_KEY, 1);
  services.settings.Save();

  session = StartLoadedLevel(scene, std::move(loaded), options, services);
  if (!session) {
    scene.Clear();
    return fmt::format("{}: the level cannot start again", options.level);
  }
  if (Game::FreshStart::FreshStart* started = session->FreshStart()) started->RestoreProgress(kept);
  for (const UI::Widgets::ShownNotice& notice : notices)
    UI::Widgets::ShowNotice(scene, notice.line, notice.secondsLeft);
  return std::nullopt;
}

}  // namespace Orvane::App
