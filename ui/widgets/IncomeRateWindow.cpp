#include "ui/widgets/IncomeRateWindow.h"

#include "engine/base/SaturatingMath.h"

namespace Orvane::UI::Widgets {

void IncomeRateWindow::AddGain(std::int64_t amount) {
  if (amount <= 0) return;
  buckets[current] = Engine::SaturatingAdd(buckets[current], amount);
}

void IncomeRateWindow::Advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  secondsInCurrent += seconds;
  // A long pause empties the whole ring at most once.
  constexpr int RING = WINDOW_SECONDS + 1;
  int steps = 0;
  while (secondsInCurrent >= 1.0f && steps < RING) {
    secondsInCurrent -= 1.0f;
    current = (current + 1) % RING;
    buckets[current] = 0;
    ++steps;
  }
  if (secondsInCurrent >= 1.0f) secondsInCurrent = 0.0f;
  if (steps == 0) return;
  // Summed afresh rather than kept by adding and taking away: a sum that stopped at the top of
  // the range would otherwise drift once its oldest second is taken away.
  windowGain = 0;
  for (int i = 0; i < RING; ++i)
    if (i != current) windowGain = Engine::SaturatingAdd(windowGain, buckets[static_cast<std::size_t>(i)]);
}

}  // namespace Orvane::UI::Widgets
