#include "ui/widgets/WorkingCellUi.h"

#include "engine/Registration.h"

#include <memory>

#include "engine/text/Format.h"

using Orvane::UI::Widgets::WorkingCellUi;

ORVANE_REGISTER_COMPONENT(WorkingCellUi, "WorkingCellUi") {
  r.Base<Orvane::Game::WorkCells::WorkingCellView>();
  r.Header("Mining state view").Field("miningStateViewRoot", &WorkingCellUi::miningStateViewRoot);
  r.Field("storageCapacityText", &WorkingCellUi::storageCapacityText).Tooltip("empty: the amount is not drawn");
  r.Field("storageCapacityTextFormat", &WorkingCellUi::storageCapacityTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the pile, {1} its capacity");
  r.Field("storageFill", &WorkingCellUi::storageFill).Tooltip("empty: the fill is not drawn");
  r.Field("fullPileBadge", &WorkingCellUi::fullPileBadge).Tooltip("shown while the pile is full; empty: none");
  r.Field("fullFillColor", &WorkingCellUi::fullFillColor).Tooltip("the fill's colour while the pile is full");
  r.Header("Tunnel state view").Field("tunnelStateViewRoot", &WorkingCellUi::tunnelStateViewRoot);
  r.Field("labelPriceBuildMine", &WorkingCellUi::labelPriceBuildMine).Tooltip("empty: the price is not drawn");
  r.Field("labelRateBuildMine", &WorkingCellUi::labelRateBuildMine).Tooltip("empty: the rate is not drawn");
  r.Field("rateBuildMineTextFormat", &WorkingCellUi::rateBuildMineTextFormat)
      .TextFormat(1)
      .Tooltip("{0} the gold a second for each miner");
  r.Field("buildMineButton", &WorkingCellUi::buildMineButton).Tooltip("empty: the button is pressed only from code");
}

namespace Orvane::UI::Widgets {

void WorkingCellUi::Awake() {
  if (Engine::UI::UiSlider* slider = storageFill.TryGet()) normalFillColor = slider->GetColor();
  if (Engine::UI::UiButton* button = buildMineButton.TryGet())
    buildMineButtonSubscription = button->OnClick.Subscribe([this] { PressBuildMineButton(); });
}

void WorkingCellUi::OnDestroy() {
  if (Engine::UI::UiButton* button = buildMineButton.TryGet()) button->OnClick.Unsubscribe(buildMineButtonSubscription);
}

void WorkingCellUi::ResetStateView() {
  GetGameObject().SetActive(true);
  miningStateViewRoot->SetActive(false);
  tunnelStateViewRoot->SetActive(false);
}

void WorkingCellUi::UpdateStorageCapacityView(std::int32_t currentAmount, std::int32_t maxCapacity) {
  miningStateViewRoot->SetActive(true);
  // The loader has checked the format against two arguments.
  storageCapacityValue = Engine::Text::FormatComposite(storageCapacityTextFormat, currentAmount, maxCapacity);
  storageFillValue = static_cast<float>(currentAmount) / static_cast<float>(maxCapacity);
  if (Engine::UI::UiText* label = storageCapacityText.TryGet()) label->SetText(storageCapacityValue);
  pileFull = currentAmount >= maxCapacity;
  if (Engine::UI::UiSlider* slider = storageFill.TryGet()) {
    slider->SetValue(storageFillValue);
    slider->SetColor(pileFull ? fullFillColor : normalFillColor);
  }
  if (Engine::GameObject* badge = fullPileBadge.TryGet()) badge->SetActive(pileFull);
}

bool WorkingCellUi::IsBuildMineButtonShown() const { return tunnelStateViewRoot->ActiveSelf(); }

void WorkingCellUi::ShowBuildMineButton(std::function<void()> onClickCallback, std::int32_t priceBuildMine,
                                        std::int32_t goldIncomePerSecond) {
  // The first request stands, with its callback and price.
  if (tunnelStateViewRoot->ActiveSelf()) return;
  tunnelStateViewRoot->SetActive(true);
  GetGameObject().SetActive(true);
  // One-shot: the handler removes itself before anything else, so a callback that shows the
  // button again attaches a fresh handler.
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = buildMineButtonClicked.Subscribe([this, id, callback = std::move(onClickCallback)] {
    buildMineButtonClicked.Unsubscribe(*id);
    tunnelStateViewRoot->SetActive(false);
    if (callback) callback();
  });
  priceBuildMineValue = Engine::Text::FormatNumber(priceBuildMine, "");
  if (Engine::UI::UiText* label = labelPriceBuildMine.TryGet()) label->SetText(priceBuildMineValue);
  // The loader has checked the format against one argument.
  rateBuildMineValue = Engine::Text::FormatComposite(rateBuildMineTextFormat, goldIncomePerSecond);
  if (Engine::UI::UiText* label = labelRateBuildMine.TryGet()) label->SetText(rateBuildMineValue);
}

}  // namespace Orvane::UI::Widgets
