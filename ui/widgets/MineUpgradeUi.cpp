/*
 * Runs a mine's badge and the view that sells levels one at a time, ten at a time or as many as
 * the gold buys. Awake listens to the buttons and the level, Init to the gold, and Update polls
 * the cell for production and miners. Their handlers lead to Refresh, which works out the offer
 * and writes it to the labels and buttons. Buy acts on the offer Refresh stored, so whatever
 * changes the level, the gold or the mode must be followed by a Refresh.
 */
#include "ui/widgets/MineUpgradeUi.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"

using Orvane::UI::Widgets::MineUpgradeUi;

ORVANE_REGISTER_COMPONENT(MineUpgradeUi, "MineUpgradeUi") {
  auto s = r.Settings(&MineUpgradeUi::settings);
  s.Field("mineLevels", &MineUpgradeUi::Settings::mineLevels);
  s.Header("Badge").Field("badgeRoot", &MineUpgradeUi::Settings::badgeRoot).Tooltip("shown while the mine produces");
  s.Field("badgeButton", &MineUpgradeUi::Settings::badgeButton).Tooltip("opens and closes the upgrade view");
  s.Field("levelText", &MineUpgradeUi::Settings::levelText);
  s.Field("levelTextFormat", &MineUpgradeUi::Settings::levelTextFormat).TextFormat(1).Tooltip("{0} the level");
  s.Header("Upgrade view").Field("viewRoot", &MineUpgradeUi::Settings::viewRoot);
  s.Field("titleText", &MineUpgradeUi::Settings::titleText);
  // The number given to TextFormat has to match the arguments Refresh passes, because the loader
  // checks the format text against it and Refresh does not.
  s.Field("titleTextFormat", &MineUpgradeUi::Settings::titleTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the level now, {1} after the purchase");
  s.Field("maxLevelText", &MineUpgradeUi::Settings::maxLevelText).Tooltip("the title at the highest level");
  s.Field("oneButton", &MineUpgradeUi::Settings::oneButton).Tooltip("offers one level");
  s.Field("tenButton", &MineUpgradeUi::Settings::tenButton).Tooltip("offers ten levels");
  s.Field("mostButton", &MineUpgradeUi::Settings::mostButton).Tooltip("offers as many levels as the gold buys");
  s.Field("selectedModeColor", &MineUpgradeUi::Settings::selectedModeColor);
  s.Field("modeColor", &MineUpgradeUi::Settings::modeColor);
  s.Field("buyButton", &MineUpgradeUi::Settings::buyButton);
  s.Field("priceText", &MineUpgradeUi::Settings::priceText);
  s.Field("gainText", &MineUpgradeUi::Settings::gainText);
  s.Field("gainTextFormat", &MineUpgradeUi::Settings::gainTextFormat)
      .TextFormat(1)
      .Tooltip("{0} the gold a second the levels add for the cell's miners");
  s.Field("gainPerMinerTextFormat", &MineUpgradeUi::Settings::gainPerMinerTextFormat)
      .TextFormat(1)
      .Tooltip("the same, for a mine without miners: {0} for each miner");
}

namespace Orvane::UI::Widgets {

namespace {
// A label that is not set is skipped, so a scene can leave out any of the texts.
void SetText(Engine::Handle<Engine::UI::UiText>& label, const std::string& text) {
  if (Engine::UI::UiText* found = label.TryGet()) found->SetText(text);
}
}  // namespace

void MineUpgradeUi::Init(Game::ResourcesSystem::ResourcesStorage& storage) {
  resourcesStorage = storage;
  subscriptions.Listen(resourcesStorage, &Game::ResourcesSystem::ResourcesStorage::GoldValueChanged,
                       [this](const Game::ResourcesSystem::ResourceChangeInfo&) {
                         // Gold changes are ignored while the mine does not produce, as the view
                         // cannot be opened then. When production starts, Update calls Refresh,
                         // which reads the gold of that moment.
                         if (producing) Refresh();
                       });
}

void MineUpgradeUi::Awake() {
  using Engine::UI::UiButton;
  subscriptions.Listen(settings.badgeButton, &UiButton::OnClick, [this] { ToggleView(); });
  subscriptions.Listen(settings.oneButton, &UiButton::OnClick, [this] { SelectMode(Mode::One); });
  subscriptions.Listen(settings.tenButton, &UiButton::OnClick, [this] { SelectMode(Mode::Ten); });
  subscriptions.Listen(settings.mostButton, &UiButton::OnClick, [this] { SelectMode(Mode::Most); });
  subscriptions.Listen(settings.buyButton, &UiButton::OnClick, [this] { Buy(); });
  // Levels can change without a purchase in this view, so the level has its own listener, which
  // refreshes whether or not the mine produces.
  subscriptions.Listen(settings.mineLevels, &Game::WorkCells::MineLevels::LevelChanged, [this] { Refresh(); });
  // Update touches the badge only when something changes, so the hidden state has to be set here
  // and not left to the scene.
  if (Engine::GameObject* badge = settings.badgeRoot.TryGet()) badge->SetActive(false);
  if (Engine::GameObject* view = settings.viewRoot.TryGet()) view->SetActive(false);
}

// The handlers capture this, so they must all be dropped before the widget goes.
void MineUpgradeUi::OnDestroy() { subscriptions.StopAll(); }

void MineUpgradeUi::Update() {
  const Game::WorkCells::MineLevels* levels = settings.mineLevels.TryGet();
  if (!levels) return;
  const Game::WorkCells::WorkingCell* cell = levels->GetComponent<Game::WorkCells::WorkingCell>();
  // The mine must be bought and its mining state active. The cell is tested first because the
  // later calls go through it.
  const bool nowProducing = cell && cell->IsBuyMine() && cell->MiningState().IsActive();
  const std::size_t miners = cell ? cell->Workers().size() : 0;
  // The miner count is compared too because the gain text is multiplied by it; without it, a newly
  // arrived miner would leave an old figure on the view.
  if (nowProducing == producing && miners == minersSeen) return;
  producing = nowProducing;
  minersSeen = miners;
  if (Engine::GameObject* badge = settings.badgeRoot.TryGet()) badge->SetActive(producing);
  // The view is closed along with the badge, since ToggleView refuses to act while the mine does
  // not produce and could not close it.
  if (!producing)
    if (Engine::GameObject* view = settings.viewRoot.TryGet()) view->SetActive(false);
  Refresh();
}

bool MineUpgradeUi::IsBadgeShown() const {
  const Engine::GameObject* badge = settings.badgeRoot.TryGet();
  return badge && badge->ActiveSelf();
}

bool MineUpgradeUi::IsViewOpen() const {
  const Engine::GameObject* view = settings.viewRoot.TryGet();
  return view && view->ActiveSelf();
}

void MineUpgradeUi::ToggleView() {
  Engine::GameObject* view = settings.viewRoot.TryGet();
  // The view can be toggled only during production, so a call from elsewhere cannot open it over a
  // mine that is not working.
  if (!view || !producing) return;
  view->SetActive(!view->ActiveSelf());
  Refresh();
}

void MineUpgradeUi::SelectMode(Mode value) {
  mode = value;
  Refresh();
}

bool MineUpgradeUi::Buy() {
  Game::WorkCells::MineLevels* levels = settings.mineLevels.TryGet();
  // Buys the number of steps last worked out by Refresh, which is what the view shows.
  // TryBuyLevels has the final say, and its answer is the result.
  const bool bought = levels && canBuy && levels->TryBuyLevels(stepsOffered);
  // Runs after a refusal as well, so the offer is brought up to date either way.
  Refresh();
  return bought;
}

void MineUpgradeUi::Refresh() {
  const Game::WorkCells::MineLevels* levels = settings.mineLevels.TryGet();
  if (!levels) return;
  // Without a storage the gold counts as 0, so an offer with a price above 0 cannot be bought.
  const std::int64_t gold = resourcesStorage.TryGet() ? resourcesStorage->GetGoldValue() : 0;
  const std::int32_t level = levels->Level();
  const std::int32_t left = levels->StepsLeft();
  // Each mode is capped by the steps left: with 3 left, Ten offers 3. At the highest level, where
  // none are left, every mode gives 0, which the code below reads as nothing to sell.
  switch (mode) {
    case Mode::One: stepsOffered = std::min(1, left); break;
    case Mode::Ten: stepsOffered = std::min(10, left); break;
    // As many as the gold buys, and at least the next one, so its price shows what to save for.
    case Mode::Most: stepsOffered = std::min(std::max(1, levels->AffordableSteps(gold)), left); break;
  }
  // With nothing on offer the price is set to GOLD_LIMIT, a value the next test refuses. PriceOf
  // is therefore asked only about one step or more.
  priceOffered = stepsOffered > 0 ? levels->PriceOf(stepsOffered) : Game::WorkCells::GOLD_LIMIT;
  // A price at GOLD_LIMIT is refused even if the gold would cover it. Below that, gold equal to
  // the price is enough: 500 gold buys a price of 500, 499 does not.
  canBuy =
      stepsOffered > 0 && levels->CanLevelUp() && priceOffered < Game::WorkCells::GOLD_LIMIT && priceOffered <= gold;

  levelValue = Engine::Text::FormatComposite(settings.levelTextFormat, level);
  // At level 7 with ten steps on offer the title gets 7 and 17. With no steps the fixed text for
  // the highest level takes its place.
  titleValue = stepsOffered > 0 ? Engine::Text::FormatComposite(settings.titleTextFormat, level, level + stepsOffered)
                                : settings.maxLevelText;
  priceValue = stepsOffered > 0 ? Engine::Text::FormatAmount(priceOffered) : std::string();
  // The gain is the difference between a miner's income after the purchase and now. If that goes
  // from 12 to 15 and the cell has 4 miners, the view shows 3 * 4 = 12; with no miners it shows 3
  // through the per-miner format.
  const std::int64_t perMiner = levels->IncomePerMinerAt(level + stepsOffered) - levels->IncomePerMiner();
  const Game::WorkCells::WorkingCell* cell = levels->GetComponent<Game::WorkCells::WorkingCell>();
  // Counted afresh instead of taken from minersSeen, because Refresh also runs from events between
  // two updates.
  const std::size_t miners = cell ? cell->Workers().size() : 0;
  if (stepsOffered == 0)
    gainValue.clear();
  else if (miners == 0)
    gainValue = Engine::Text::FormatComposite(settings.gainPerMinerTextFormat, Engine::Text::FormatAmount(perMiner));
  else
    gainValue = Engine::Text::FormatComposite(
        settings.gainTextFormat,
        Engine::Text::FormatAmount(Engine::SaturatingMul(perMiner, static_cast<std::int64_t>(miners))));

  // The values are written to the labels even while the view is closed, so it is current when it
  // opens.
  SetText(settings.levelText, levelValue);
  SetText(settings.titleText, titleValue);
  SetText(settings.priceText, priceValue);
  SetText(settings.gainText, gainValue);
  // The button follows canBuy, and Buy tests the same flag again, so a direct call is held to the
  // same rule.
  if (Engine::UI::UiButton* buy = settings.buyButton.TryGet()) buy->SetInteractable(canBuy);
  // All three mode buttons are painted on every refresh, so the one that loses the selection gets
  // its plain colour back.
  const auto paint = [this](Engine::Handle<Engine::UI::UiButton>& button, Mode shown) {
    if (Engine::UI::UiButton* found = button.TryGet())
      found->settings.normalColor = mode == shown ? settings.selectedModeColor : settings.modeColor;
  };
  paint(settings.oneButton, Mode::One);
  paint(settings.tenButton, Mode::Ten);
  paint(settings.mostButton, Mode::Most);
}

}  // namespace Orvane::UI::Widgets
