/*
 * Keeps a running sum over a ring of one-second buckets, so closing a second costs one addition
 * and one subtraction.
 */
#include "ui/widgets/IncomeRateWindow.h"

namespace Orvane::UI::Widgets {

void IncomeRateWindow::AddGain(std::int64_t amount) {
  if (amount <= 0) return;
  buckets[current] += amount;
}

void IncomeRateWindow::Advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  secondsInCurrent += seconds;
  // A long pause empties the whole ring at most once.
  constexpr int RING = WINDOW_SECONDS + 1;
  int steps = 0;
  while (secondsInCurrent >= 1.0f && steps < RING) {
    secondsInCurrent -= 1.0f;
    windowGain += buckets[current];
    // The next slot holds the oldest closed second; it leaves the sum before being cleared for
    // reuse.
    current = (current + 1) % RING;
    windowGain -= buckets[current];
    buckets[current] = 0;
    ++steps;
  }
  if (secondsInCurrent >= 1.0f) secondsInCurrent = 0.0f;
}

}  // namespace Orvane::UI::Widgets
