#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/UiButton.h"
#include "support/Settings.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::UI::Widgets {
namespace {

struct Widget {
  Widget() {
    Engine::GameObject& object = scene.CreateObject("Widget");
    ui = &object.AddComponent<WorkingCellUi>();
    ui->SetViewRoots(object.CreateChild("MiningStateView"), object.CreateChild("TunnelStateView"));
    ui->ResetStateView();
  }
  Engine::Scene scene;
  WorkingCellUi* ui = nullptr;
};

TEST(WorkingCellUi, KeepsTheFirstBuyRequestUntilThePressWhichHidesTheViewBeforeItsCallback) {
  Widget widget;
  std::vector<std::string> calls;
  widget.ui->ShowBuildMineButton([&] { calls.push_back(widget.ui->IsBuildMineButtonShown() ? "shown" : "hidden"); }, 250);
  widget.ui->ShowBuildMineButton([&] { calls.push_back("second"); }, 999);
  EXPECT_EQ(widget.ui->LabelPriceBuildMine(), "250");
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 1u);

  widget.ui->PressBuildMineButton();
  EXPECT_EQ(calls, std::vector<std::string>{"hidden"});
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 0u);
  widget.ui->PressBuildMineButton();
  EXPECT_EQ(calls.size(), 1u) << "the handler was one-shot";

  widget.ui->ShowBuildMineButton([&] { calls.push_back("again"); }, 1234567);
  EXPECT_EQ(widget.ui->LabelPriceBuildMine(), "1234567") << "no grouping";
  EXPECT_EQ(widget.ui->BuildMineButtonListenerCount(), 1u);
  widget.ui->PressBuildMineButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "again"}));
}

TEST(WorkingCellUi, ShowsThePileAgainstItsCapacity) {
  Widget widget;
  widget.ui->UpdateStorageCapacityView(25, 100);
  EXPECT_EQ(widget.ui->StorageCapacityText(), "25/100");
  EXPECT_FLOAT_EQ(widget.ui->StorageFill(), 0.25f);
  EXPECT_TRUE(widget.ui->GetGameObject().FindChild("MiningStateView")->ActiveSelf());
  widget.ui->ResetStateView();
  EXPECT_FALSE(widget.ui->GetGameObject().FindChild("MiningStateView")->ActiveSelf());
}

TEST(WorkingCellUi, AClickOfItsDrawnButtonPressesTheBuyMineButton) {
  Engine::Scene scene;
  Engine::GameObject& object = scene.CreateObject("Widget");
  object.SetActive(false);
  auto& ui = object.AddComponent<WorkingCellUi>();
  Engine::GameObject& tunnelView = object.CreateChild("TunnelStateView");
  auto& button = tunnelView.CreateChild("BuildMineButton").AddComponent<Engine::UI::UiButton>();
  ui.SetViewRoots(object.CreateChild("MiningStateView"), tunnelView);
  Orvane::Testing::Setting<Engine::Handle<Engine::UI::UiButton>>(ui, "buildMineButton") = Engine::Handle<Engine::UI::UiButton>(button);
  object.SetActive(true);
  ui.ResetStateView();

  int bought = 0;
  ui.ShowBuildMineButton([&] { ++bought; }, 50);
  button.OnClick.Raise();
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(ui.IsBuildMineButtonShown());
}

}  // namespace
}  // namespace Orvane::UI::Widgets
