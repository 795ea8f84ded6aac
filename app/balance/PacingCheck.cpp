/*
 * Turns pacing targets into the runs they need, and the reports of those runs into results to
 * show. The table MEASURES drives both: RunsNeededBy calls each target's need function to gather
 * one set of lengths and moments that covers them all, and once those runs are played CheckPacing
 * calls the take function to read the figure from a report. Result then compares that figure with
 * the target's bounds and words it. A figure that could not be taken counts as a missed target.
 */
#include "app/balance/PacingCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Orvane::App::Balance {
namespace {

// Rounds to the nearest second: 1.26 minutes is 75.6 s and gives 76.
int Seconds(double minutes) { return static_cast<int>(std::lround(minutes * 60.0)); }

// Four significant digits, for display only. Bounds are compared with the unrounded value, so
// 0.49996 is shown as 0.5 and still misses a lower bound of 0.5.
std::string Figure(double value) { return fmt::format("{:.4g}", value); }

// A bound left at its default is not mentioned: atLeast 0.5 alone gives "at least 0.5", and with
// atMost 2 it gives "from 0.5 to 2". The last line relies on the load check, which turns away
// targets with neither bound.
std::string Expected(const PacingTarget& target) {
  const bool low = target.atLeast > 0.0f, high = target.atMost != NO_UPPER_BOUND;
  if (low && high) return fmt::format("from {} to {}", Figure(target.atLeast), Figure(target.atMost));
  if (high) return "at most " + Figure(target.atMost);
  return "at least " + Figure(target.atLeast);
}

// An empty value leaves whenNone as the measured text and met false, even for a target that has
// only an upper bound. Both bounds are inclusive.
PacingResult Result(const PacingTarget& target, std::string what, std::optional<double> value, const std::string& unit,
                    std::string whenNone) {
  PacingResult result{std::move(what), Expected(target) + unit, std::move(whenNone), false};
  if (!value) return result;
  result.measured = Figure(*value) + unit;
  result.met = *value >= target.atLeast && *value <= target.atMost;
  return result;
}

// One entry a measure: what it needs played, and how it is taken from the runs' reports.
struct MeasureKind {
  PacingMeasure measure;
  // Must only raise or add to what the runs already ask for, since several targets share one
  // PacingRuns and may come in any order.
  void (*need)(const PacingTarget&, PacingRuns&);
  // Appends its results to out. Neither report is null here, because CheckPacing puts an empty one
  // in place of a null.
  void (*take)(const PacingTarget&, const StrategyReport* greedy, const StrategyReport* returning,
               std::vector<PacingResult>& out);
};

// The longest stretch wins: targets within 30 and 60 minutes share one greedy run of 3600 s.
void NeedGreedy(const PacingTarget& target, PacingRuns& runs) {
  runs.greedySeconds = std::max(runs.greedySeconds, Seconds(target.withinMinutes));
}

// The functions are stored as plain pointers, so the lambdas here cannot capture anything; what
// they need comes in through their parameters.
const MeasureKind MEASURES[] = {
    {PacingMeasure::FirstGoldSeconds, NeedGreedy,
     [](const PacingTarget& target, const StrategyReport* greedy, const StrategyReport*,
        std::vector<PacingResult>& out) {
       std::optional<double> value;
       // Second 0 is a real moment; only the negative "never" leaves the value empty.
       if (greedy->firstIncomeAt >= 0) value = greedy->firstIncomeAt;
       out.push_back(
           Result(target, "first gold earned", value, " s", fmt::format("never in {} minutes", greedy->seconds / 60)));
     }},
    {PacingMeasure::EveryMineProducingMinutes, NeedGreedy,
     [](const PacingTarget& target, const StrategyReport* greedy, const StrategyReport*,
        std::vector<PacingResult>& out) {
       std::optional<double> value;
       if (const auto at = greedy->EveryMineProducingAt()) value = *at / 60.0;
       out.push_back(Result(target, "every mine producing", value, " min",
                            fmt::format("not in {} minutes", greedy->seconds / 60)));
     }},
    {PacingMeasure::LongestWaitMinutes, NeedGreedy,
     [](const PacingTarget& target, const StrategyReport* greedy, const StrategyReport*,
        std::vector<PacingResult>& out) {
       const int within = Seconds(target.withinMinutes);
       out.push_back(Result(
           target, fmt::format("longest wait between purchases in the first {} min", Figure(target.withinMinutes)),
           greedy->LongestWait(0, within) / 60.0, " min", ""));
     }},
    {PacingMeasure::AwayShare,
     [](const PacingTarget& target, PacingRuns& runs) {
       for (float minute : target.atMinutes) {
         const int at = static_cast<int>(std::lround(minute));
         // The share compares ten minutes away with ten played, so greedy play must go on ten
         // minutes past the moment: minute 40 needs (40 + 10) * 60 = 3000 s.
         runs.greedySeconds = std::max(runs.greedySeconds, (at + 10) * 60);
         // Moments are compared after rounding, so 9.6 and 10.2 both become minute 10 and are
         // asked for once.
         if (std::find(runs.awayShareMinutes.begin(), runs.awayShareMinutes.end(), at) == runs.awayShareMinutes.end())
           runs.awayShareMinutes.push_back(at);
       }
     },
     [](const PacingTarget& target, const StrategyReport* greedy, const StrategyReport*,
        std::vector<PacingResult>& out) {
       for (float minute : target.atMinutes) {
         // Rounded just as in the need function above, or the share recorded for that minute would
         // not be found.
         const int at = static_cast<int>(std::lround(minute));
         std::optional<double> value;
         for (const AwayShare& share : greedy->awayShares)
           if (share.minute == at) value = share.Share();
         out.push_back(Result(target, fmt::format("away share from minute {}", at), value, "", "not measured"));
       }
     }},
    {PacingMeasure::ReturningBuysForDays,
     [](const PacingTarget& target, PacingRuns& runs) {
       runs.returningDays = std::max(runs.returningDays, static_cast<double>(target.days));
     },
     [](const PacingTarget& target, const StrategyReport*, const StrategyReport* returning,
        std::vector<PacingResult>& out) {
       // Until the first return that found nothing to buy; the whole run when there was none.
       double days = returning->seconds / 86400.0;
       for (const Return& back : returning->returns)
         if (back.purchases == 0) {
           // The empty-handed return itself marks the end: at second 172800 the figure is 2 days.
           days = back.second / 86400.0;
           break;
         }
       out.push_back(Result(
           target, fmt::format("days a returning player finds a purchase at every return (of {})", Figure(target.days)),
           days, " d", ""));
     }},
    {PacingMeasure::ReturningMostGold,
     [](const PacingTarget& target, PacingRuns& runs) {
       runs.returningDays = std::max(runs.returningDays, static_cast<double>(target.days));
     },
     [](const PacingTarget& target, const StrategyReport*, const StrategyReport* returning,
        std::vector<PacingResult>& out) {
       // Starts from the opening balance, so a report without minute rows still yields a figure.
       std::int64_t most = returning->startGold;
       for (const MinuteRow& row : returning->minutes) most = std::max(most, row.gold);
       out.push_back(Result(target,
                            fmt::format("the returning player's highest balance in {} days", Figure(target.days)),
                            static_cast<double>(most), " gold", ""));
     }},
    {PacingMeasure::ReturningAwayShare,
     [](const PacingTarget& target, PacingRuns& runs) {
       runs.returningDays = std::max(runs.returningDays, static_cast<double>(target.days));
     },
     [](const PacingTarget& target, const StrategyReport*, const StrategyReport* returning,
        std::vector<PacingResult>& out) {
       // Each whole hour away, against what the minutes of the play before it earned at their rate.
       std::optional<double> lowest;
       // Stays -1, and is shown so in the text, when no hour qualified.
       int lowestHour = -1;
       const std::vector<MinuteRow>& rows = returning->minutes;
       double playRate = 0.0;  // gold a minute over the last stretch of play
       std::size_t stretchStart = 0;
       for (std::size_t i = 1; i < rows.size(); ++i) {
         // The last away row is the baseline: its earned total already holds the away income, so
         // the rate below counts only what play added.
         if (!rows[i].away && rows[i - 1].away) stretchStart = i - 1;
         if (!rows[i].away && i > stretchStart)
           playRate = static_cast<double>(rows[i].earned - rows[stretchStart].earned) /
                      static_cast<double>(rows[i].minute - rows[stretchStart].minute);
         // The hour must end on a multiple of 60 minutes, with away rows at both ends exactly 60
         // minutes apart. Testing i first keeps the index i - 60 in range, and a play rate above
         // zero keeps the division defined.
         if (rows[i].away && i >= 60 && playRate > 0.0 && rows[i - 60].away && rows[i].minute % 60 == 0 &&
             rows[i].minute - rows[i - 60].minute == 60) {
           // With play at 100 gold a minute, an hour would bring 6000; 3000 earned over the hour
           // gives a share of 0.5.
           const double share = static_cast<double>(rows[i].earned - rows[i - 60].earned) / (60.0 * playRate);
           if (!lowest || share < *lowest) {
             lowest = share;
             // Names the hour by its end: minute 180 is hour 3. Among equal shares the earliest
             // hour is kept.
             lowestHour = rows[i].minute / 60;
           }
         }
       }
       out.push_back(Result(target,
                            fmt::format("the returning player's lowest away share of an hour in {} days (hour {})",
                                        Figure(target.days), lowestHour),
                            lowest, "", "not measured"));
     }},
    {PacingMeasure::FreshStartWorthMinutes, NeedGreedy,
     [](const PacingTarget& target, const StrategyReport* greedy, const StrategyReport*,
        std::vector<PacingResult>& out) {
       std::optional<double> value;
       // The offer is looked up in whole percent, 1.5 being 150. Rounding matters because 1.15 as
       // a float lies just below 1.15, and cutting off would give 114.
       const auto percent = static_cast<std::int64_t>(std::lround(static_cast<double>(target.multiplier) * 100.0));
       if (const auto at = greedy->FreshStartOfferedAt(percent)) value = *at / 60.0;
       out.push_back(Result(target, fmt::format("a fresh start offered at x{} or more", Figure(target.multiplier)),
                            value, " min", fmt::format("not in {} minutes", greedy->seconds / 60)));
     }},
    {PacingMeasure::SecondRunLastMineShare, NeedGreedy,
     [](const PacingTarget& target, const StrategyReport* greedy, const StrategyReport*,
        std::vector<PacingResult>& out) {
       std::optional<double> value;
       // The first run's time is the divisor, so it must be above zero, while the second's may be
       // zero. Times of 1200 s and then 900 s give 0.75.
       if (greedy->runs.size() >= 2 && greedy->runs[0].everyMineProducingAt > 0 &&
           greedy->runs[1].everyMineProducingAt >= 0)
         value = static_cast<double>(greedy->runs[1].everyMineProducingAt) / greedy->runs[0].everyMineProducingAt;
       out.push_back(Result(target, "the second run's time to every mine producing, over the first run's", value, "",
                            greedy->runs.size() < 2 ? fmt::format("no fresh start in {} minutes", greedy->seconds / 60)
                                                    : std::string("the second run did not open every mine")));
     }},
};

// Compares only the counts, so two entries must not name the same measure: one would then hide the
// lack of another.
static_assert(std::size(MEASURES) == std::size(Engine::EnumTraits<PacingMeasure>::VALUES),
              "every measure is taken by an entry of MEASURES");

// The fallback to the first entry serves only a value that no entry names.
const MeasureKind& KindOf(PacingMeasure measure) {
  for (const MeasureKind& kind : MEASURES)
    if (kind.measure == measure) return kind;
  return MEASURES[0];
}

}  // namespace

// The moments come out in ascending order whatever the order of the targets: 30, 10 and 20 become
// 10, 20, 30. With no targets the lengths stay 0 and nothing needs playing.
PacingRuns RunsNeededBy(const std::vector<PacingTarget>& targets) {
  PacingRuns runs;
  for (const PacingTarget& target : targets) KindOf(target.measure).need(target, runs);
  std::sort(runs.awayShareMinutes.begin(), runs.awayShareMinutes.end());
  return runs;
}

// Results follow the order of the targets, with one per moment for AwayShare. A null report is
// read as an empty one, so first gold, for example, comes out as "never in 0 minutes".
std::vector<PacingResult> CheckPacing(const std::vector<PacingTarget>& targets, const StrategyReport* greedy,
                                      const StrategyReport* returning) {
  static const StrategyReport none;
  std::vector<PacingResult> results;
  for (const PacingTarget& target : targets)
    KindOf(target.measure).take(target, greedy ? greedy : &none, returning ? returning : &none, results);
  return results;
}

}  // namespace Orvane::App::Balance
