/*
 * Shows the cart's and the boots' levels with their prices and passes purchases on to the
 * transport's levels. Level changes, the badge, the buy buttons and, while the view is open, gold
 * changes end in Refresh, which rebuilds both tracks from the current level, factor, price and
 * gold. The kept strings and flags mirror what was last sent to the labels and buttons. Init
 * connects the gold, Awake the buttons and the levels.
 */
#include "ui/widgets/TransportUpgradeUi.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/reflect/Registration.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

using Orvane::UI::Widgets::TransportUpgradeUi;

ORVANE_REGISTER_COMPONENT(TransportUpgradeUi, "TransportUpgradeUi") {
  auto s = r.Settings(&TransportUpgradeUi::settings);
  s.Field("transportLevels", &TransportUpgradeUi::Settings::transportLevels);
  s.Field("badgeButton", &TransportUpgradeUi::Settings::badgeButton).Tooltip("opens and closes the view");
  s.Field("viewRoot", &TransportUpgradeUi::Settings::viewRoot);
  s.Header("Cart").Field("carryLevelText", &TransportUpgradeUi::Settings::carryLevelText);
  s.Field("carryLevelTextFormat", &TransportUpgradeUi::Settings::carryLevelTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the level, {1} what it multiplies the load by");
  s.Field("carryBuyButton", &TransportUpgradeUi::Settings::carryBuyButton);
  s.Field("carryPriceText", &TransportUpgradeUi::Settings::carryPriceText);
  s.Header("Boots").Field("walkLevelText", &TransportUpgradeUi::Settings::walkLevelText);
  s.Field("walkLevelTextFormat", &TransportUpgradeUi::Settings::walkLevelTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the level, {1} what it multiplies the speed by");
  s.Field("walkBuyButton", &TransportUpgradeUi::Settings::walkBuyButton);
  s.Field("walkPriceText", &TransportUpgradeUi::Settings::walkPriceText);
  s.Field("maxLevelPriceText", &TransportUpgradeUi::Settings::maxLevelPriceText)
      .Tooltip("the price's place at the highest level");
}

namespace Orvane::UI::Widgets {

namespace {
// A factor as the view writes it: 1.25 → "1.25", 3 → "3", 1234.5 → "1,234" (an amount).
std::string Factor(double value) {
  // From 100 up the fraction is dropped. The cap of 9.0e18 lies below the largest 64-bit integer,
  // about 9.22e18, so the cast stays defined for a huge factor.
  if (value >= 100.0) return Engine::Text::FormatAmount(static_cast<std::int64_t>(std::floor(std::min(value, 9.0e18))));
  // Floored to hundredths before printing, so a factor of 1.999 reads "1.99" and is not rounded up
  // to "2".
  std::string text = fmt::format("{:.2f}", std::floor(value * 100.0) / 100.0);
  while (text.back() == '0') text.pop_back();
  // The point stops the loop above, so only decimals lose their zeros: "10.00" shrinks to "10."
  // and then to "10", not to "1".
  if (text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

void TransportUpgradeUi::Init(Game::ResourcesSystem::ResourcesStorage& storage) {
  resourcesStorage = storage;
  subscriptions.Listen(resourcesStorage, &Game::ResourcesSystem::ResourcesStorage::GoldValueChanged,
                       [this](const Game::ResourcesSystem::ResourceChangeInfo&) {
                         // A closed view can skip this work, because ToggleView refreshes when it
                         // opens.
                         if (IsViewOpen()) Refresh();
                       });
}

void TransportUpgradeUi::Awake() {
  using Engine::UI::UiButton;
  subscriptions.Listen(settings.badgeButton, &UiButton::OnClick, [this] { ToggleView(); });
  subscriptions.Listen(settings.carryBuyButton, &UiButton::OnClick, [this] { Buy(Track::Carry); });
  subscriptions.Listen(settings.walkBuyButton, &UiButton::OnClick, [this] { Buy(Track::Walk); });
  subscriptions.Listen(settings.transportLevels, &Game::WorkCells::StorehouseCell::TransportLevels::LevelChanged,
                       [this] { Refresh(); });
  if (Engine::GameObject* view = settings.viewRoot.TryGet()) view->SetActive(false);
}

// The listeners capture this, so they have to end with the component.
void TransportUpgradeUi::OnDestroy() { subscriptions.StopAll(); }

bool TransportUpgradeUi::IsViewOpen() const {
  const Engine::GameObject* view = settings.viewRoot.TryGet();
  return view && view->ActiveSelf();
}

void TransportUpgradeUi::ToggleView() {
  Engine::GameObject* view = settings.viewRoot.TryGet();
  if (!view) return;
  view->SetActive(!view->ActiveSelf());
  Refresh();
}

bool TransportUpgradeUi::Buy(Track track) {
  auto* levels = settings.transportLevels.TryGet();
  const bool bought = levels && levels->TryBuyLevel(track);
  // Refreshed after a refusal too, so that the prices and buttons match the gold and levels as
  // they stand now.
  Refresh();
  return bought;
}

void TransportUpgradeUi::Refresh() {
  const auto* levels = settings.transportLevels.TryGet();
  if (!levels) return;
  // A missing storage counts as no gold, which greys the button for any price above zero.
  const std::int64_t gold = resourcesStorage.TryGet() ? resourcesStorage->GetGoldValue() : 0;
  // One routine serves both tracks; its reference parameters write straight into the members and
  // widgets of the track it is called for.
  const auto show = [&](Track track, const std::string& format, double factor, std::string& levelValue,
                        std::string& priceValue, bool& canBuy, Engine::Handle<Engine::UI::UiText>& levelLabel,
                        Engine::Handle<Engine::UI::UiText>& priceLabel, Engine::Handle<Engine::UI::UiButton>& button) {
    const std::int64_t price = levels->NextPrice(track);
    // A price at or above GOLD_LIMIT is taken to mean no further level: maxLevelPriceText replaces
    // the price, and the button stays off however much gold there is.
    const bool atTop = price >= Game::WorkCells::GOLD_LIMIT;
    // With a price of 500, 500 gold is enough and 499 is not.
    canBuy = !atTop && price <= gold;
    levelValue = Engine::Text::FormatComposite(format, levels->Level(track), Factor(factor));
    priceValue = atTop ? settings.maxLevelPriceText : Engine::Text::FormatAmount(price);
    if (auto* label = levelLabel.TryGet()) label->SetText(levelValue);
    if (auto* label = priceLabel.TryGet()) label->SetText(priceValue);
    if (auto* found = button.TryGet()) found->SetInteractable(canBuy);
  };
  show(Track::Carry, settings.carryLevelTextFormat, levels->CapacityFactor(), carryLevelValue, carryPriceValue,
       canBuyCarry, settings.carryLevelText, settings.carryPriceText, settings.carryBuyButton);
  show(Track::Walk, settings.walkLevelTextFormat, levels->SpeedFactor(), walkLevelValue, walkPriceValue, canBuyWalk,
       settings.walkLevelText, settings.walkPriceText, settings.walkBuyButton);
}

}  // namespace Orvane::UI::Widgets
