/*
 * Exercises the view of one mine cell: its offer to buy a mine, its pile text and fill, and its
 * full-pile signs. Most checks build a bare widget with two empty state roots and call it
 * directly; those that need a drawn slider, badge or button wire these in while the object is
 * inactive. An offer holds one handler until a successful press uses it up. Amounts are formatted
 * through the process-wide number convention, which tests that read grouped numbers set first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/level/LevelLoader.h"
#include "engine/text/NumberConvention.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "support/Settings.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::UI::Widgets {
namespace {

// The smallest usable widget: both state roots are set before ResetStateView, which switches them.
// No slider, badge or button is wired, so tests use the Press and Show methods directly.
struct Widget {
  Widget() {
    Engine::GameObject& object = scene.CreateObject("Widget");
    ui = &object.AddComponent<WorkingCellUi>();
    ui->settings.miningStateViewRoot = object.CreateChild("MiningStateView");
    ui->settings.tunnelStateViewRoot = object.CreateChild("TunnelStateView");
    ui->ResetStateView();
  }
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  WorkingCellUi* ui = nullptr;
};

TEST(WorkingCellUi, KeepsTheFirstBuyRequestUntilThePressWhichHidesTheViewBeforeItsCallback) {
  Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
  Widget widget;
  std::vector<std::string> calls;
  // The handler records whether the offer is still visible at the moment it runs, which is how the
  // order of hiding and calling back is observed.
  widget.ui->ShowBuildMineButton([&] { calls.push_back(widget.ui->IsBuildMineButtonShown() ? "shown" : "hidden"); },
                                 250, 2);
  // A request made while an offer is open changes nothing: the price stays 250 and the handler
  // count 1.
  widget.ui->ShowBuildMineButton([&] { calls.push_back("second"); }, 999, 2);
  EXPECT_EQ(widget.ui->LabelPriceBuildMine(), "250");
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 1u);

  widget.ui->PressBuildMineButton();
  EXPECT_EQ(calls, std::vector<std::string>{"hidden"});
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 0u);
  // With the first handler used up, this press has nothing to call.
  widget.ui->PressBuildMineButton();
  EXPECT_EQ(calls.size(), 1u) << "the handler was one-shot";

  // Once the earlier offer has been bought, a new request is taken again with its own price and
  // handler.
  widget.ui->ShowBuildMineButton([&] { calls.push_back("again"); }, 1234567, 2);
  EXPECT_EQ(widget.ui->LabelPriceBuildMine(), "1,234,567") << "written as every amount on the screen";
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 1u);
  widget.ui->PressBuildMineButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "again"}));
}

TEST(WorkingCellUi, AnOfferTheGoldCannotPayForIsGreyedOutAndAPressOfItIsRefusedWithItsPunch) {
  Widget widget;
  Engine::GameObject& overlay = widget.ui->GetGameObject().CreateChild("Short");
  // Starts hidden, so the check after SetBuildMineAffordable(false) shows that the call itself
  // turned the overlay on.
  overlay.SetActive(false);
  widget.ui->settings.buildMineShortOverlay = overlay;
  widget.ui->settings.buildMineFailAnimation.scalePunch = {-0.1f, 0.0f, 0.0f};
  widget.ui->settings.buildMineFailAnimation.duration = 0.3f;
  int bought = 0;
  widget.ui->ShowBuildMineButton([&] { ++bought; }, 50, 1);
  EXPECT_TRUE(widget.ui->IsBuildMineAffordable()) << "an offer starts affordable";
  widget.ui->SetBuildMineAffordable(false);
  EXPECT_TRUE(overlay.ActiveSelf());

  // A refused press leaves the offer open and its handler in place, so the same offer can be
  // bought once the gold suffices.
  widget.ui->PressBuildMineButton();
  EXPECT_EQ(bought, 0);
  EXPECT_TRUE(widget.ui->IsBuildMineButtonShown());
  // No frame has run since the press, so the 0.3 s punch cannot have finished yet.
  EXPECT_TRUE(widget.ui->settings.buildMineFailAnimation.IsPlaying());
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 1u) << "the offer keeps its handler";

  widget.ui->SetBuildMineAffordable(true);
  EXPECT_FALSE(overlay.ActiveSelf());
  widget.ui->PressBuildMineButton();
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(widget.ui->IsBuildMineButtonShown());
}

TEST(WorkingCellUi, ShowsThePileAgainstItsCapacity) {
  Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
  Widget widget;
  // Short amounts are cut, not rounded: 12,399,999 is 12.3M, where rounding would give 12.4M. The
  // pile therefore never reads as more than it holds.
  widget.ui->UpdateStorageCapacityView(12'399'999, 40'000'000'000);
  EXPECT_EQ(widget.ui->StorageCapacityText(), "12.3M/40.0B");
  widget.ui->UpdateStorageCapacityView(10890, 10890);
  EXPECT_EQ(widget.ui->StorageCapacityText(), "10,890/10,890");
  widget.ui->UpdateStorageCapacityView(25, 100);
  EXPECT_EQ(widget.ui->StorageCapacityText(), "25/100");
  EXPECT_FLOAT_EQ(widget.ui->StorageFill(), 0.25f);
  // A level that keeps its piles short in a narrow cell.
  widget.ui->settings.storageShortFrom = 100'000;
  widget.ui->UpdateStorageCapacityView(57'540, 460'320);
  EXPECT_EQ(widget.ui->StorageCapacityText(), "57,540/460K");
  widget.ui->UpdateStorageCapacityView(99'999, 99'999);
  EXPECT_EQ(widget.ui->StorageCapacityText(), "99,999/99,999");
  EXPECT_TRUE(widget.ui->GetGameObject().FindChild("MiningStateView")->ActiveSelf());
  // Updating the pile left the mining view active; the reset hides it again.
  widget.ui->ResetStateView();
  EXPECT_FALSE(widget.ui->GetGameObject().FindChild("MiningStateView")->ActiveSelf());
}

// The pile text is written by the game's format module, which the loader checked it against.
TEST(WorkingCellUi, WritesThePileTextThroughTheGamesFormatsAndTheLoaderRefusesOneItCannotWrite) {
  Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
  // Loads a scene of one widget from text in memory, with only the pile format varying, so an
  // error can come from that format alone.
  const auto level = [](const std::string& format) {
    Engine::LevelSources sources;
    sources.folder = "levels/x";
    sources.scene = {"levels/x/scene.yaml",
                     "objects:\n  - Widget:\n      components:\n        WorkingCellUi: "
                     "{storageCapacityTextFormat: \"" +
                         format + "\"}\n"};
    return Engine::LoadLevel(sources);
  };
  Engine::LevelLoadResult grouped = level("{0:n0}/{1:n0}");
  // The message is evaluated only on failure, so ErrorLines().front() is not called on the empty
  // list of a good load.
  ASSERT_TRUE(grouped.Ok()) << grouped.ErrorLines().front();
  auto* ui = grouped.level->roots.front()->GetComponent<WorkingCellUi>();
  ASSERT_NE(ui, nullptr);
  // The scene text names no state roots, so they are supplied by hand before the widget is used.
  ui->settings.miningStateViewRoot = ui->GetGameObject().CreateChild("MiningStateView");
  ui->settings.tunnelStateViewRoot = ui->GetGameObject().CreateChild("TunnelStateView");
  ui->UpdateStorageCapacityView(12345, 100000);
  EXPECT_EQ(ui->StorageCapacityText(), "12,345/100,000");

  const struct {
    const char* format;
    const char* error;
  } BAD[] = {
      {"{0}/{2}", "composite format '{0}/{2}': placeholder {2} at position 4 has no argument (given 2)"},
      {"{0:Q}/{1}",
       "number format 'Q' is not supported: expected N, F or D with up to two digits, or a pattern of 0 # . ,"},
      {"{0/{1}", "composite format '{0/{1}': a placeholder that is not closed at position 0"},
  };
  for (const auto& bad : BAD) {
    SCOPED_TRACE(bad.format);
    const std::vector<std::string> lines = level(bad.format).ErrorLines();
    // One bad format must give one error. The line is then compared in two parts, place and
    // reason. Column 52 is the opening quote of the value: 8 spaces, "WorkingCellUi: " and
    // "{storageCapacityTextFormat: " take up the 51 before it.
    ASSERT_EQ(lines.size(), 1u);
    const std::string start =
        "levels/x/scene.yaml:4:52: Widget: WorkingCellUi.storageCapacityTextFormat: expected a "
        "text format of 2 value(s) that the game can write: ";
    EXPECT_EQ(lines.front().substr(0, start.size()), start);
    EXPECT_EQ(lines.front().substr(start.size()), bad.error);
  }
}

TEST(WorkingCellUi, TheOfferNamesTheGoldTheMineBringsEachSecondForEachMiner) {
  Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
  const struct {
    std::int64_t perSecond;
    const char* text;
  } CASES[] = {{2, "+2/s a miner"},
               {15, "+15/s a miner"},
               {1234567, "+1,234,567/s a miner"},
               {45'678'901'234, "+45.6B/s a miner"}};
  for (const auto& c : CASES) {
    // A new widget for each case, since an open offer ignores further requests and would keep the
    // first rate.
    Widget widget;
    widget.ui->ShowBuildMineButton([] {}, 20, c.perSecond);
    EXPECT_EQ(widget.ui->LabelRateBuildMine(), c.text);
  }
}

TEST(WorkingCellUi, AFullPileTintsTheFillAndShowsTheBadgeAndALowerOneUndoesBoth) {
  Engine::World world;
  Engine::GameObject& object = world.GetScene().CreateObject("Widget");
  // Inactive until the slider, badge and colours are set, so the widget is activated with all of
  // them in place.
  object.SetActive(false);
  auto& ui = object.AddComponent<WorkingCellUi>();
  Engine::GameObject& miningView = object.CreateChild("MiningStateView");
  auto& fill = miningView.CreateChild("Fill").AddComponent<Engine::UI::UiSlider>();
  const Engine::Color ownColor = Engine::Color::FromBytes(10, 200, 30);
  const Engine::Color fullColor = Engine::Color::FromBytes(250, 90, 40);
  // Set before activation, as this is the colour the widget has to give back when the pile drops.
  fill.SetColor(ownColor);
  Engine::GameObject& badge = miningView.CreateChild("FullBadge");
  ui.settings.miningStateViewRoot = miningView;
  ui.settings.tunnelStateViewRoot = object.CreateChild("TunnelStateView");
  Orvane::Testing::Setting<Engine::Handle<Engine::UI::UiSlider>>(ui, "storageFill") =
      Engine::Handle<Engine::UI::UiSlider>(fill);
  Orvane::Testing::Setting<Engine::Handle<Engine::GameObject>>(ui, "fullPileBadge") =
      Engine::Handle<Engine::GameObject>(badge);
  Orvane::Testing::Setting<Engine::Color>(ui, "fullFillColor") = fullColor;
  object.SetActive(true);
  ui.ResetStateView();

  const struct {
    std::int32_t amount;
    bool full;
  } STEPS[] = {{0, false}, {99, false}, {100, true}, {100, true}, {40, false}, {250, true}};
  // The order matters. 100 comes twice so that a second full update cannot take the full colour
  // for the slider's own, which the drop to 40 would reveal. 250 of 100 shows that a pile over its
  // capacity also counts as full.
  for (const auto& step : STEPS) {
    SCOPED_TRACE(step.amount);
    ui.UpdateStorageCapacityView(step.amount, 100);
    EXPECT_EQ(ui.IsPileFull(), step.full);
    EXPECT_EQ(badge.ActiveSelf(), step.full);
    const Engine::Color expected = step.full ? fullColor : ownColor;
    // The two colours differ in both red and green, so these channels are enough to tell them
    // apart.
    EXPECT_EQ(fill.GetColor().r, expected.r);
    EXPECT_EQ(fill.GetColor().g, expected.g);
  }
}

TEST(WorkingCellUi, AClickOfItsDrawnButtonPressesTheBuyMineButton) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& object = scene.CreateObject("Widget");
  object.SetActive(false);
  auto& ui = object.AddComponent<WorkingCellUi>();
  Engine::GameObject& tunnelView = object.CreateChild("TunnelStateView");
  auto& button = tunnelView.CreateChild("BuildMineButton").AddComponent<Engine::UI::UiButton>();
  ui.settings.miningStateViewRoot = object.CreateChild("MiningStateView");
  ui.settings.tunnelStateViewRoot = tunnelView;
  // Wired before the object is activated, so the widget finds its button when it starts.
  Orvane::Testing::Setting<Engine::Handle<Engine::UI::UiButton>>(ui, "buildMineButton") =
      Engine::Handle<Engine::UI::UiButton>(button);
  object.SetActive(true);
  ui.ResetStateView();

  int bought = 0;
  ui.ShowBuildMineButton([&] { ++bought; }, 50, 1);
  // Raises the button's own click event, the path a tap takes, instead of calling
  // PressBuildMineButton.
  button.OnClick.Raise();
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(ui.IsBuildMineButtonShown());
}

}  // namespace
}  // namespace Orvane::UI::Widgets
