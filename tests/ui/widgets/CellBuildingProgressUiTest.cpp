#include "ui/widgets/CellBuildingProgressUi.h"

#include <string>

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "support/game/CellLevel.h"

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

namespace Orvane::UI::Widgets {
namespace {

TEST(CellBuildingProgressUi, DividesTheTimeLeftAmongTheWorkersAndRoundsUp) {
  Testing::CellLevel level;
  level.AddStorehouse({0, 1});
  Game::WorkCells::WorkingCell& cell =
      level.AddWorkingCell({0, 0}, "{WorkingCell.secondsOpeningTunnelByOneWorker: 60}");
  Engine::GameObject& widgetObject = *cell.GetGameObject().FindChild("Widget");
  Engine::GameObject& view = widgetObject.AdoptChild(std::make_unique<Engine::GameObject>("ProgressView"));
  auto& label = view.AddComponent<Engine::UI::UiText>();
  auto& timer = widgetObject.AddComponent<CellBuildingProgressUi>();
  timer.settings = {.workingCell = cell, .progressStateView = view, .progressText = label};
  level.Compose();
  level.RunFrames(1);
  EXPECT_FALSE(view.ActiveSelf());

  for (int i = 0; i < 7; ++i) ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
  level.RunFrames(2);
  ASSERT_TRUE(cell.BuildTunnelState().IsBuildingInProgress());
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_EQ(label.Text(), "9s");  // 60 s / 7 workers = 8.57 s, less what is already dug
}

}  // namespace
}  // namespace Orvane::UI::Widgets
