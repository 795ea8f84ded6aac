#include "ui/widgets/CellBuildingProgressUi.h"

#include <string>

#include <gtest/gtest.h>

namespace Orvane::UI::Widgets {
namespace {

struct TimeCase {
  int seconds;
  const char* text;
};

class CellBuildingProgressUiFormat : public ::testing::TestWithParam<TimeCase> {};

TEST_P(CellBuildingProgressUiFormat, WritesOnlyThePartsAboveZero) {
  std::string out = "stale";
  CellBuildingProgressUi::FormatTimeLeft(GetParam().seconds, out);
  EXPECT_EQ(out, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, CellBuildingProgressUiFormat,
                         ::testing::Values(TimeCase{0, ""}, TimeCase{9, "9s"}, TimeCase{60, "1m "},
                                           TimeCase{3600, "1h "}, TimeCase{3605, "1h 5s"},
                                           TimeCase{90061, "1d 1h 1m 1s"}, TimeCase{2 * 86400 + 190, "2d 3m 10s"}));

}  // namespace
}  // namespace Orvane::UI::Widgets
