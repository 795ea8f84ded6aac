/*
 * Checks the waiting time text of the next goal display against a table of seconds, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ui/widgets/NextGoalDisplay.h"

namespace Orvane::UI::Widgets {
namespace {

TEST(NextGoalDisplay, WritesTheWaitInItsTwoLargestUnits) {
  const struct {
    double seconds;
    const char* text;
  } CASES[] = {{0.0, "0s"},        {0.2, "1s"},        {59.0, "59s"},
               {80.0, "1m 20s"},   {3599.5, "1h 00m"}, {3725.0, "1h 02m"},
               {90000.0, "1d 1h"}, {-1.0, "—"},        {std::numeric_limits<double>::infinity(), "—"},
               {1.0e12, "—"}};
  // Part seconds round up before the units are chosen, so 3599.5 becomes 3600 and reads "1h 00m".
  // Smaller units are dropped: 3725 s is 1h 2m 5s, written "1h 02m".
  for (const auto& c : CASES) EXPECT_EQ(NextGoalDisplay::WaitText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace Orvane::UI::Widgets
