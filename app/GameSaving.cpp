#include "app/GameSaving.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "app/AwayPlay.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SaturatingMath.h"
#include "game/save_game/GameSnapshot.h"
#include "game/save_game/LevelIdentity.h"
#include "game/save_game/SaveGameSettings.h"
#include "ui/popups/AwayPopup.h"
#include "ui/screens_system/ScreenSwitcher.h"
#include "ui/widgets/GoldAmountDisplay.h"
#include "ui/widgets/IncomeRateDisplay.h"

namespace Orvane::App {
namespace {

using Game::SaveGame::SaveGameSettings;

// How long the gold display takes to count up to the balance after time away.
constexpr float COUNT_UP_SECONDS = 2.0f;
// Time away shorter than this (a quick restart) is played through without a popup.
constexpr double POPUP_MIN_AWAY_SECONDS = 60.0;

template <class T>
T* FindFirst(Engine::Scene& scene, bool activeOnly) {
  std::function<T*(Engine::GameObject&)> find = [&](Engine::GameObject& object) -> T* {
    if (activeOnly && !object.ActiveInHierarchy()) return nullptr;
    if (T* found = object.GetComponent<T>()) return found;
    for (const auto& child : object.Children())
      if (T* found = find(*child)) return found;
    return nullptr;
  };
  for (const auto& root : scene.Roots())
    if (T* found = find(*root)) return found;
  return nullptr;
}

// The level's first frame, unshown and without input: every behaviour has its first update, so
// the save is restored into a level that is set up.
void RunSetUpFrame(Engine::Scene& scene) {
  std::function<void()> input = std::exchange(scene.inputPhase, nullptr);
  std::function<void()> draw = std::exchange(scene.drawPhase, nullptr);
  scene.RunFrame(0.0f);
  scene.inputPhase = std::move(input);
  scene.drawPhase = std::move(draw);
}

}  // namespace

std::int64_t WallClockSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

GameSaving::GameSaving(Engine::Scene& scene, const Options& options, std::filesystem::path dataFolder)
    : scene(scene),
      extraAway(options.away),
      interval(SaveGameSettings::DEFAULT_SAVE_INTERVAL_SECONDS),
      maxAway(SaveGameSettings::DEFAULT_MAX_AWAY_SECONDS) {
  if (const SaveGameSettings* settings = FindFirst<SaveGameSettings>(scene, false)) {
    interval = settings->SaveIntervalSeconds();
    maxAway = settings->MaxAwaySeconds();
  }
  saver = std::make_unique<Game::SaveGame::GameSaver>(std::move(dataFolder),
                                                      Game::SaveGame::IdentifyLevel(options.level));
  if (options.newGame) saver->StartOver();
}

std::optional<AwayReport> GameSaving::Resume(std::int64_t now) {
  std::optional<Game::SaveGame::SavedGame> saved = saver->Load();
  if (!saved) return std::nullopt;
  RunSetUpFrame(scene);
  if (const auto problem = Game::SaveGame::RestoreGame(scene, *saved)) {
    saver->Reject(*problem);
    return std::nullopt;
  }
  // A clock set back since the save counts as no time away.
  double away = static_cast<double>(std::max<std::int64_t>(0, now - saved->savedAt));
  if (extraAway) away += *extraAway;
  return PlayThrough(away);
}

AwayReport GameSaving::PlayThrough(double seconds) {
  AwayReport report;
  report.seconds = std::clamp(seconds, 0.0, static_cast<double>(maxAway));
  report.goldBefore = Game::SaveGame::GoldBalance(scene);
  PlayAwayTime(scene, report.seconds);
  report.goldEarned = Engine::SaturatingSub(Game::SaveGame::GoldBalance(scene), report.goldBefore);
  if (auto* income = FindFirst<UI::Widgets::IncomeRateDisplay>(scene, true)) income->CountFromNow();
  // The time away is now part of the save: a crash right after does not play it twice.
  SaveNow();
  return report;
}

void GameSaving::StartedOver() {
  RunSetUpFrame(scene);
  SaveNow();
}

void GameSaving::AfterFrame(double realSeconds) {
  sinceSave += realSeconds;
  if (!saveRequested && sinceSave < static_cast<double>(interval)) return;
  SaveNow();
}

bool GameSaving::SaveNow() {
  saveRequested = false;
  sinceSave = 0.0;
  return saver->Save(scene, WallClockSeconds());
}

void ShowAwayPopup(Engine::Scene& scene, const AwayReport& report) {
  if (report.seconds < POPUP_MIN_AWAY_SECONDS) return;
  auto* switcher = FindFirst<UI::ScreensSystem::ScreenSwitcher>(scene, true);
  if (!switcher) return;
  Engine::Handle<UI::ScreensSystem::ScreenSwitcher> handle(switcher);
  switcher->ShowScreen<UI::Popups::AwayPopup>(UI::Popups::AwayPopupData(report.seconds, report.goldEarned, [handle] {
    if (auto* live = handle.TryGet()) live->HideScreen<UI::Popups::AwayPopup>();
  }));
  if (auto* display = FindFirst<UI::Widgets::GoldAmountDisplay>(scene, true))
    display->CountUpFrom(report.goldBefore, COUNT_UP_SECONDS);
}

}  // namespace Orvane::App
