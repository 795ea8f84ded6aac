/*
 * Turns the amounts and offers that the cell hands over into texts, a fill and visible roots. Pile
 * updates and the buy-mine offer run independently, each with its own root. An offer attaches one
 * handler to an internal click event, and a press, whether drawn or called from code, raises that
 * event. The handler then reads the affordable flag, which can change while the offer stands, and
 * either refuses the press or closes the offer and calls back. Computed values are kept in members
 * even where no label or slider is set.
 */
#include "ui/widgets/WorkingCellUi.h"

#include "engine/reflect/Registration.h"

#include <memory>

#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

using Orvane::UI::Widgets::WorkingCellUi;

// The argument counts given to TextFormat must match what the code below passes to
// FormatComposite, two for the pile and one for the rate, because those calls rely on the loader's
// check.
ORVANE_REGISTER_COMPONENT(WorkingCellUi, "WorkingCellUi") {
  r.Base<Orvane::Game::WorkCells::WorkingCellView>();
  auto s = r.Settings(&WorkingCellUi::settings);
  s.Header("Mining state view").Field("miningStateViewRoot", &WorkingCellUi::Settings::miningStateViewRoot);
  s.Field("storageCapacityText", &WorkingCellUi::Settings::storageCapacityText)
      .Tooltip("empty: the amount is not drawn");
  s.Field("storageCapacityTextFormat", &WorkingCellUi::Settings::storageCapacityTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the pile, {1} its capacity, each written as the screen writes amounts");
  s.Field("storageShortFrom", &WorkingCellUi::Settings::storageShortFrom)
      .Range(1'000.0, static_cast<double>(Orvane::Engine::Text::AMOUNT_SUFFIX_FROM))
      .Tooltip("from this amount on the pile's figures are written with a suffix (460K)");
  s.Field("storageFill", &WorkingCellUi::Settings::storageFill).Tooltip("empty: the fill is not drawn");
  s.Field("fullPileBadge", &WorkingCellUi::Settings::fullPileBadge)
      .Tooltip("shown while the pile is full; empty: none");
  s.Field("fullFillColor", &WorkingCellUi::Settings::fullFillColor).Tooltip("the fill's colour while the pile is full");
  s.Header("Tunnel state view").Field("tunnelStateViewRoot", &WorkingCellUi::Settings::tunnelStateViewRoot);
  s.Field("labelPriceBuildMine", &WorkingCellUi::Settings::labelPriceBuildMine)
      .Tooltip("empty: the price is not drawn");
  s.Field("labelRateBuildMine", &WorkingCellUi::Settings::labelRateBuildMine).Tooltip("empty: the rate is not drawn");
  s.Field("rateBuildMineTextFormat", &WorkingCellUi::Settings::rateBuildMineTextFormat)
      .TextFormat(1)
      .Tooltip("{0} the gold a second for each miner, written as the screen writes amounts");
  s.Field("buildMineButton", &WorkingCellUi::Settings::buildMineButton)
      .Tooltip("empty: the button is pressed only from code");
  s.Field("buildMineShortOverlay", &WorkingCellUi::Settings::buildMineShortOverlay)
      .Tooltip("shown over the offer while the gold cannot pay for it; empty: none");
  s.Field("buildMineFailAnimation", &WorkingCellUi::Settings::buildMineFailAnimation)
      .Tooltip("played on the button when a press is refused");
}

namespace Orvane::UI::Widgets {

void WorkingCellUi::Awake() {
  // Read before this widget first recolours the fill: once a full pile has been painted, the
  // slider would return fullFillColor and the normal colour would be lost.
  if (Engine::UI::UiSlider* slider = settings.storageFill.TryGet()) normalFillColor = slider->GetColor();
  if (Engine::UI::UiButton* button = settings.buildMineButton.TryGet())
    buildMineButtonSubscription = button->OnClick.Subscribe([this] { PressBuildMineButton(); });
}

// The click listener captures a bare `this`, so it has to be detached here; a button that outlived
// the widget would otherwise call into a destroyed object.
void WorkingCellUi::OnDestroy() {
  if (Engine::UI::UiButton* button = settings.buildMineButton.TryGet())
    button->OnClick.Unsubscribe(buildMineButtonSubscription);
}

void WorkingCellUi::ResetStateView() {
  GetGameObject().SetActive(true);
  settings.miningStateViewRoot->SetActive(false);
  settings.tunnelStateViewRoot->SetActive(false);
}

void WorkingCellUi::UpdateStorageCapacityView(std::int64_t currentAmount, std::int64_t maxCapacity) {
  settings.miningStateViewRoot->SetActive(true);
  // The loader has checked the format against two arguments.
  storageCapacityValue = Engine::Text::FormatComposite(
      settings.storageCapacityTextFormat, Engine::Text::FormatAmountShort(currentAmount, settings.storageShortFrom),
      Engine::Text::FormatAmountShort(maxCapacity, settings.storageShortFrom));
  // Divided as floating point, since integer division would give 0 for a partly filled pile: 150
  // of 600 gives 0.25. The ratio is not clamped here, so 900 of 600 is stored as 1.5.
  storageFillValue = static_cast<float>(static_cast<double>(currentAmount) / static_cast<double>(maxCapacity));
  if (Engine::UI::UiText* label = settings.storageCapacityText.TryGet()) label->SetText(storageCapacityValue);
  // An amount above the capacity counts as full too, not only an exact match.
  pileFull = currentAmount >= maxCapacity;
  if (Engine::UI::UiSlider* slider = settings.storageFill.TryGet()) {
    slider->SetValue(storageFillValue);
    // Set on every update, so that a pile that has been emptied returns to its normal colour.
    slider->SetColor(pileFull ? settings.fullFillColor : normalFillColor);
  }
  if (Engine::GameObject* badge = settings.fullPileBadge.TryGet()) badge->SetActive(pileFull);
}

bool WorkingCellUi::IsBuildMineButtonShown() const { return settings.tunnelStateViewRoot->ActiveSelf(); }

// The flag is stored even without an overlay, because the press handler decides by it. The overlay
// is switched only when its state differs: with an unaffordable offer and a hidden overlay, false
// differs from true and it is shown; a repeated call then leaves it alone.
void WorkingCellUi::SetBuildMineAffordable(bool affordable) {
  buildMineAffordable = affordable;
  if (Engine::GameObject* overlay = settings.buildMineShortOverlay.TryGet();
      overlay && overlay->ActiveSelf() != !affordable)
    overlay->SetActive(!affordable);
}

void WorkingCellUi::ShowBuildMineButton(std::function<void()> onClickCallback, std::int64_t priceBuildMine,
                                        std::int64_t goldIncomePerSecond) {
  // The first request stands, with its callback and price.
  if (settings.tunnelStateViewRoot->ActiveSelf()) return;
  // The root's active flag doubles as the record that an offer stands, which the check above and
  // IsBuildMineButtonShown both read.
  settings.tunnelStateViewRoot->SetActive(true);
  GetGameObject().SetActive(true);
  // Clears a refusal left over from an earlier offer, which would otherwise grey out this one and
  // block its presses.
  SetBuildMineAffordable(true);
  // One-shot once accepted: the handler removes itself before anything else, so a callback that
  // shows the button again attaches a fresh handler.
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = buildMineButtonClicked.Subscribe([this, id, callback = std::move(onClickCallback)] {
    // Read at press time, not captured when the offer was made, so the latest
    // SetBuildMineAffordable decides. Returning before the unsubscribe keeps the handler for the
    // next press.
    if (!buildMineAffordable) {
      Engine::Transform& punched = settings.buildMineButton ? settings.buildMineButton->GetTransform() : GetTransform();
      settings.buildMineFailAnimation.Play(punched);
      return;
    }
    // The id is known only after Subscribe has returned, when the lambda already exists, so both
    // share it through a heap cell that is filled in before a later press reads it.
    buildMineButtonClicked.Unsubscribe(*id);
    // Hidden before the callback runs: a callback that makes a new offer would otherwise be turned
    // away by the check for a shown view.
    settings.tunnelStateViewRoot->SetActive(false);
    // Calling an empty std::function would throw, so an offer without a callback just closes.
    if (callback) callback();
  });
  priceBuildMineValue = Engine::Text::FormatAmount(priceBuildMine);
  if (Engine::UI::UiText* label = settings.labelPriceBuildMine.TryGet()) label->SetText(priceBuildMineValue);
  // The loader has checked the format against one argument.
  rateBuildMineValue =
      Engine::Text::FormatComposite(settings.rateBuildMineTextFormat, Engine::Text::FormatAmount(goldIncomePerSecond));
  if (Engine::UI::UiText* label = settings.labelRateBuildMine.TryGet()) label->SetText(rateBuildMineValue);
}

}  // namespace Orvane::UI::Widgets
