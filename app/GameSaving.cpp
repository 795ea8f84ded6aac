#include "app/GameSaving.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "app/AwayPlay.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/base/SaturatingMath.h"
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

GameSaving::GameSaving(Engine::Scene& scene, const Options& options, std::filesystem::path dataFolder,
                       std::optional<std::string> notKept)
    : scene(scene),
      extraAway(options.away),
      interval(SaveGameSettings::DEFAULT_SAVE_INTERVAL_SECONDS),
      maxAway(SaveGameSettings::DEFAULT_MAX_AWAY_SECONDS) {
  if (const SaveGameSettings* settings = FindFirst<SaveGameSettings>(scene, false)) {
    interval = settings->SaveIntervalSeconds();
    maxAway = settings->MaxAwaySeconds();
  }
  saver =
      std::make_unique<Game::SaveGame::GameSaver>(std::move(dataFolder), Game::SaveGame::IdentifyLevel(options.level));
  if (notKept) saver->SetReadOnly(*notKept);
  newGame = options.newGame;
  // Another game's save is never moved: this run's new game is simply not restored from it.
  if (newGame && !saver->IsReadOnly()) saver->StartOver();
}

std::optional<AwayReport> GameSaving::Resume(std::int64_t now, const std::function<bool()>& stop) {
  if (newGame && saver->IsReadOnly()) {
    if (extraAway) Engine::Log::Warning("--away: a new game has no time away to play");
    return std::nullopt;
  }
  std::optional<Game::SaveGame::SavedGame> saved = saver->Load();
  if (!saved) {
    if (extraAway) Engine::Log::Warning("--away: there is no saved game of this level to come back to");
    return std::nullopt;
  }
  RunSetUpFrame(scene);
  Game::SaveGame::RestoreReport restored;
  if (const auto problem = Game::SaveGame::RestoreGame(scene, *saved, &restored)) {
    saver->Reject(*problem);
    return std::nullopt;
  }
  if (saver->LoadedFromChangedLevel()) {
    Engine::Log::Info(
        "saved game '{}' was kept for an earlier version of this level; restored what the level "
        "still has{}{}",
        saver->FilePath().string(), restored.Changed() ? ": " : "", restored.Summary());
    saver->Notify(restored.Changed() ? "The level has changed since your last game: " + restored.Summary() + "."
                                     : "The level has changed since your last game; your game is restored.");
  }
  // A clock set back since the save counts as no time away; a time far before any clock, as forged.
  double away = static_cast<double>(std::max<std::int64_t>(0, Engine::SaturatingSub(now, saved->savedAt)));
  if (extraAway) away += *extraAway;
  // The save as restored, still stamped with its own time: when even that cannot be written, the
  // time away would be credited again at every start, so none is played.
  if (!saver->Save(scene, saved->savedAt)) {
    // A folder this run must not write said so already; a refused write is told here.
    if (!saver->IsReadOnly()) {
      saver->NotKept("the game cannot be saved");
      Engine::Log::Warning("the time away is not played: a save recording it cannot be written");
    }
    return std::nullopt;
  }
  return PlayThrough(away, stop);
}

AwayReport GameSaving::PlayThrough(double seconds, const std::function<bool()>& stop) {
  AwayReport report;
  const double wanted = std::clamp(seconds, 0.0, static_cast<double>(maxAway));
  report.reachedLimit = seconds > static_cast<double>(maxAway);
  report.goldBefore = Game::SaveGame::GoldBalance(scene);
  report.seconds = PlayAwayTime(scene, wanted, AWAY_STEP_SECONDS, AwayPresentation::Paused, stop);
  report.goldEarned = Engine::SaturatingSub(Game::SaveGame::GoldBalance(scene), report.goldBefore);
  if (auto* income = FindFirst<UI::Widgets::IncomeRateDisplay>(scene, true)) income->CountFromNow();
  // The time away is now part of the save: a crash right after does not play it twice. A stop
  // half-way leaves the rest for the next start: the save is stamped as if made that much earlier.
  unplayedAway = static_cast<std::int64_t>(std::max(0.0, wanted - report.seconds));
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
  return saver->Save(scene, Engine::SaturatingSub(WallClockSeconds(), unplayedAway));
}

void ShowAwayPopup(Engine::Scene& scene, const AwayReport& report) {
  if (report.seconds < POPUP_MIN_AWAY_SECONDS) return;
  auto* switcher = FindFirst<UI::ScreensSystem::ScreenSwitcher>(scene, true);
  if (!switcher) return;
  Engine::Handle<UI::ScreensSystem::ScreenSwitcher> handle(switcher);
  switcher->ShowScreen<UI::Popups::AwayPopup>(
      UI::Popups::AwayPopupData(report.seconds, report.goldEarned, report.reachedLimit, [handle] {
        if (auto* live = handle.TryGet()) live->HideScreen<UI::Popups::AwayPopup>();
      }));
  if (auto* display = FindFirst<UI::Widgets::GoldAmountDisplay>(scene, true))
    display->CountUpFrom(report.goldBefore, COUNT_UP_SECONDS);
}

}  // namespace Orvane::App
