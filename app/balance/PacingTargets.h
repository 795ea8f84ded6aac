#pragma once
// What a play of the level must show, as level data: each target names a measure of the
// balance tool's runs and the bounds it must stay within. `orvane balance --check` plays what
// the targets need and reports every target missed; nothing in play reads them.
//
//   PacingTargets:
//     targets:
//       - {measure: FirstGoldSeconds, atMost: 30}
//       - {measure: AwayShare, atMinutes: [10, 20, 30, 40], atLeast: 0.5}
//
// A new measure is one more value of PacingMeasure and one more entry in the table of
// app/balance/PacingCheck.cpp, which says what it needs played and how it is taken.
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/EnumTraits.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::App::Balance {

enum class PacingMeasure {
  FirstGoldSeconds,           // seconds of greedy play (from the consent) to the first gold earned
  EveryMineProducingMinutes,  // minutes of greedy play until every mine produces
  LongestWaitMinutes,         // the longest wait between purchases in the first withinMinutes of greedy play
  AwayShare,                  // from greedy play at each of atMinutes: ten minutes away against ten played
  ReturningBuysForDays,       // days a returning player finds something to buy at every return
  ReturningMostGold,          // the returning player's highest balance in his days
  ReturningAwayShare,         // each away hour of the returning player against his last play's rate
  FreshStartWorthMinutes,     // minutes of greedy play until a fresh start is offered at `multiplier` or more
  SecondRunLastMineShare,     // the greedy player's second run to every mine producing, over his first run's
};

inline constexpr float NO_UPPER_BOUND = std::numeric_limits<float>::max();

struct PacingTarget {
  PacingMeasure measure = PacingMeasure::FirstGoldSeconds;
  // The minutes of greedy play a measure taken at a moment is taken from (AwayShare).
  std::vector<float> atMinutes;
  // How long the greedy play runs for a measure over a stretch of it.
  float withinMinutes = 60.0f;
  // How long the returning player plays.
  float days = 7.0f;
  // The income multiplier at which a fresh start is worth taking (FreshStartWorthMinutes).
  float multiplier = 1.5f;
  // The bounds: every measure is 0 or more, so the default lower bound holds for any.
  float atLeast = 0.0f;
  float atMost = NO_UPPER_BOUND;
};
void DescribeRecord(Engine::RecordFields<PacingTarget>& r);

class PacingTargets : public Engine::Behaviour {
 public:
  const std::vector<PacingTarget>& Targets() const { return settings.targets; }

  struct Settings {
    std::vector<PacingTarget> targets;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::App::Balance

template <>
struct Orvane::Engine::EnumTraits<Orvane::App::Balance::PacingMeasure> {
  using E = Orvane::App::Balance::PacingMeasure;
  static constexpr std::pair<E, std::string_view> VALUES[] = {
      {E::FirstGoldSeconds, "FirstGoldSeconds"},
      {E::EveryMineProducingMinutes, "EveryMineProducingMinutes"},
      {E::LongestWaitMinutes, "LongestWaitMinutes"},
      {E::AwayShare, "AwayShare"},
      {E::ReturningBuysForDays, "ReturningBuysForDays"},
      {E::ReturningMostGold, "ReturningMostGold"},
      {E::ReturningAwayShare, "ReturningAwayShare"},
      {E::FreshStartWorthMinutes, "FreshStartWorthMinutes"},
      {E::SecondRunLastMineShare, "SecondRunLastMineShare"}};
};
