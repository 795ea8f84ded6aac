#pragma once
// The fresh start of a level: once every mine of the level produces, the player may start the
// level over and keep a permanent income multiplier earned from the gold made since the last
// fresh start. The level's data give the rule: a run that made `earned` gold earns
// floor(sharesFactor × sqrt(earned / earningsScale)) shares, and every share adds sharePercent
// percent to all mine income from then on. A level without this component offers no fresh start
// and its mines earn exactly their income.
//
// The component offers itself to the container, so the mines (which apply the multiplier and
// report what they make) receive it through injection; where the level leaves it out they
// receive nothing. Starting over is not done here: a confirmed fresh start is only requested,
// and the program that runs the scene rebuilds the level between frames (app/FreshStartRebuild.h)
// and hands the new level the progress of ProgressAfterFreshStart().
#include <cstdint>

#include "engine/container/Installer.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "game/fresh_start/FreshStartProgress.h"

namespace Orvane::Game {
class Level;
}

namespace Orvane::Game::FreshStart {

class FreshStart : public Engine::MonoInstaller {
 public:
  static constexpr std::int64_t BASE_PERCENT = 100;

  void InstallBindings(Engine::Container& container) override;

  // The shares a run that made `earned` gold earns by the level's rule; 0 for nothing earned.
  std::int32_t SharesFor(std::int64_t earned) const;
  // The mines' income in percent of their own with `shares` shares: 100 + shares × sharePercent.
  std::int64_t IncomePercentWith(std::int32_t shares) const;
  std::int64_t IncomePercent() const { return IncomePercentWith(progress.shares); }
  // What the player will have after a fresh start now.
  FreshStartProgress ProgressAfterFreshStart() const;

  // `raw` gold made at `percent` percent: whole coins now, the hundredths below a coin carried in
  // `remainder` (kept by the caller between calls, from 0 to 99) so that nothing is lost over time.
  static std::int64_t ScaleIncome(std::int64_t raw, std::int64_t percent, std::int32_t& remainder);

  // A mine made `amount` gold (after the multiplier).
  void RecordEarned(std::int64_t amount);
  const FreshStartProgress& Progress() const { return progress; }
  // A saved game's progress, or the progress a fresh start kept; values below 0 count as 0.
  void RestoreProgress(const FreshStartProgress& value);

  // Whether the fresh start is offered: every working cell of the level has its mine producing.
  // Once it is, it stays offered for the rest of the run (a producing mine never closes).
  bool IsOffered();
  // The player confirmed the fresh start; the program rebuilds the level after this frame. Only
  // an offered fresh start can be requested.
  void Request();
  bool IsRequested() const { return requested; }

  struct Settings {
    float sharesFactor = 1.0f;
    float earningsScale = 1000.0f;
    std::int32_t sharePercent = 2;
  };
  Settings settings;

 private:
  ORVANE_REFLECTED;
  Level* FindLevel();

  FreshStartProgress progress;
  Engine::Handle<Level> level;
  bool offered = false;
  bool requested = false;
};

}  // namespace Orvane::Game::FreshStart
