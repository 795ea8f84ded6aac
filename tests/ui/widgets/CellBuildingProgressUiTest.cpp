/*
 * Checks the text and the visibility of the widget that shows how long a cell's tunnel still
 * takes. The parameterised test covers the formatter alone. The second test plays situations on a
 * small level in which the widget updates before the cell, so what it shows reflects the state at
 * the end of the previous frame. The expected times are the digging left divided by the workers
 * present.
 */
#include "ui/widgets/CellBuildingProgressUi.h"

#include <functional>
#include <string>
#include <vector>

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
  // Starts with old content to show that the formatter replaces the string and does not append; 0
  // seconds must leave it empty.
  std::string out = "stale";
  CellBuildingProgressUi::FormatTimeLeft(GetParam().seconds, out);
  EXPECT_EQ(out, GetParam().text);
}

// Days, hours and minutes each end in a space and seconds do not, hence "1m " for 60. 90061 =
// 86400 + 3600 + 60 + 1 uses every part, while 2 * 86400 + 190 has no whole hour and skips from
// days to minutes.
INSTANTIATE_TEST_SUITE_P(Times, CellBuildingProgressUiFormat,
                         ::testing::Values(TimeCase{0, ""}, TimeCase{9, "9s"}, TimeCase{60, "1m "},
                                           TimeCase{3600, "1h "}, TimeCase{3605, "1h 5s"},
                                           TimeCase{90061, "1d 1h 1m 1s"}, TimeCase{2 * 86400 + 190, "2d 3m 10s"}));

}  // namespace
}  // namespace Orvane::UI::Widgets

namespace Orvane::UI::Widgets {
namespace {

// A cell below the storehouse with a 60 s tunnel, timed by a widget that updates before the
// cell's stages in each frame, so that it reads them as the frames before left them.
struct Timer {
  Timer() {
    Engine::GameObject& widgetObject = level.GetScene().CreateObject("Timer");
    view = &widgetObject.CreateChild("ProgressView");
    // The label sits on the view object itself, so hiding the view hides the text with it.
    label = &view->AddComponent<Engine::UI::UiText>();
    auto& timer = widgetObject.AddComponent<CellBuildingProgressUi>();
    level.AddStorehouse({0, 1});
    cell = &level.AddWorkingCell({0, 0}, "{WorkingCell.secondsOpeningTunnelByOneWorker: 60}");
    // Filled in before the level is composed and runs its first frame, so the widget's first
    // update already has its cell and its view.
    timer.settings = {.workingCell = *cell, .progressStateView = *view, .progressText = *label};
    level.Compose();
    level.RunFrames(1);
  }
  void Place(int workers) {
    // A failed ASSERT leaves only this helper and not the calling test, though it still marks the
    // test as failed.
    for (int i = 0; i < workers; ++i) ASSERT_TRUE(cell->TryPlaceWorker(level.AddWorker()));
  }
  Testing::CellLevel level;
  Game::WorkCells::WorkingCell* cell = nullptr;
  Engine::GameObject* view = nullptr;
  Engine::UI::UiText* label = nullptr;
};

TEST(CellBuildingProgressUi, ShowsTheTimeLeftAtThePresentWorkersWhileTheyWork) {
  struct Case {
    const char* situation;
    std::function<void(Timer&)> play;
    bool shown;
    const char* text;
  };
  const std::vector<Case> cases{
      {"nobody digs yet", [](Timer&) {}, false, ""},
      {"seven workers, nothing dug yet",  // 60 s / 7 = 8.57 s, rounded up
       [](Timer& timer) {
         timer.Place(7);
         // One frame is enough for the widget to see the workers, but it updates before any
         // digging is counted, so the full 60 s is shared among the seven.
         timer.level.RunFrames(1);
       },
       true, "9s"},
      {"one worker, a quarter dug",  // 45 s left
       [](Timer& timer) {
         timer.Place(1);
         // The extra frame makes up for the widget reading the frame before: it then sees 15 of
         // the 60 s dug, and one worker needs 45 s more.
         timer.level.RunSeconds(15.0f + Testing::CellLevel::FRAME);
       },
       true, "45s"},
      {"digging with no worker left, no mine being built",
       [](Timer& timer) {
         timer.Place(1);
         timer.level.RunFrames(2);
         // With no workers there is nothing to divide the remaining time by, so the view is hidden
         // although the tunnel is still in progress.
         timer.cell->RemovePlaceWorker(timer.cell->Workers().front().Get());
         timer.level.RunFrames(1);
         ASSERT_TRUE(timer.cell->BuildTunnelState().IsBuildingInProgress());
       },
       false, ""},
      {"all dug before the tunnel tells it is done",
       [](Timer& timer) {
         timer.Place(1);
         timer.level.RunFrames(2);
         // Sets the full 60 s as dug. In the next frame the widget sees nothing left while the
         // stage is still active, so the view shows with empty text, and only then does the stage
         // complete.
         timer.cell->BuildTunnelState().RestoreProgress(60.0f, true);
         timer.level.RunFrames(1);
         ASSERT_FALSE(timer.cell->BuildTunnelState().IsActive()) << "it completed after the timer's update";
       },
       true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    // Each case gets a fresh level, so workers and progress do not carry over.
    Timer timer;
    c.play(timer);
    EXPECT_EQ(timer.view->ActiveSelf(), c.shown);
    // The label's text is checked only while it can be seen, so hidden cases say nothing about
    // what it holds.
    if (c.shown) {
      EXPECT_EQ(timer.label->Text(), c.text);
    }
  }
}

}  // namespace
}  // namespace Orvane::UI::Widgets
