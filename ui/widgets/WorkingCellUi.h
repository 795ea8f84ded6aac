#pragma once
// The working cell's world-space widget: the mine's pile against its capacity (marked full when
// it has reached it) and, once the tunnel is ready, the button that buys the mine with the rate
// the mine brings. It is the cell's view: the cell and its
// mining stage drive it through WorkingCellView.
//
// The widget keeps what its views show (texts, fill, which roots are shown) and the buy-mine
// button's click listeners. Its labels and its slider are optional: when set, the widget writes
// its texts and fill into them; a press of the drawn button calls PressBuildMineButton.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/text/AmountFormat.h"
#include "engine/ui/PunchScaleAnimation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/work_cells/WorkingCellView.h"

namespace Orvane::UI::Widgets {

class WorkingCellUi : public Game::WorkCells::WorkingCellView {
 public:
  WorkingCellUi() = default;

  // A copy takes these; listeners and what the views show stay with the original.
  struct Settings {
    Engine::Handle<Engine::GameObject> miningStateViewRoot;
    Engine::Handle<Engine::UI::UiText> storageCapacityText;
    std::string storageCapacityTextFormat = "{0}/{1}";
    // From this amount on the pile's figures take a suffix (460K), so that a pile fits its cell.
    std::int64_t storageShortFrom = Engine::Text::AMOUNT_SUFFIX_FROM;
    Engine::Handle<Engine::UI::UiSlider> storageFill;
    // Optional: shown while the pile is at its capacity.
    Engine::Handle<Engine::GameObject> fullPileBadge;
    Engine::Color fullFillColor = Engine::Color::FromBytes(0xE8, 0x6A, 0x2C);
    Engine::Handle<Engine::GameObject> tunnelStateViewRoot;
    Engine::Handle<Engine::UI::UiText> labelPriceBuildMine;
    Engine::Handle<Engine::UI::UiText> labelRateBuildMine;
    std::string rateBuildMineTextFormat = "+{0}/s a miner";
    // Optional: the drawn buy-mine button, kept inside the tunnel view so that it can be pressed
    // only while the view shows; its clicks press the buy-mine button.
    Engine::Handle<Engine::UI::UiButton> buildMineButton;
    // Optional: shown over the offer while the gold cannot pay for it.
    Engine::Handle<Engine::GameObject> buildMineShortOverlay;
    // Played on the drawn button (else on the widget) when a press is refused.
    Engine::UI::PunchScaleAnimation buildMineFailAnimation;
  };
  Settings settings;

  // Widget shown, its mining and tunnel views hidden.
  void ResetStateView() override;
  // Shows the mining view with "amount/capacity" (by storageCapacityTextFormat) and the fill; a
  // pile at its capacity shows the full badge and fills in fullFillColor.
  void UpdateStorageCapacityView(std::int64_t currentAmount, std::int64_t maxCapacity) override;
  // Shows the buy-mine view with the price, the rate (by rateBuildMineTextFormat) and a handler
  // that hides the view, then calls `onClickCallback`, once. While the view is shown a further
  // request changes nothing. A press while the offer is not affordable is refused instead: the
  // fail punch plays and the offer stays, with its handler.
  void ShowBuildMineButton(std::function<void()> onClickCallback, std::int64_t priceBuildMine,
                           std::int64_t goldIncomePerSecond) override;

  // The buy-mine button was pressed: runs its click listeners.
  void PressBuildMineButton() { buildMineButtonClicked.Raise(); }

  const std::string& StorageCapacityText() const { return storageCapacityValue; }
  float StorageFill() const { return storageFillValue; }
  const std::string& LabelPriceBuildMine() const { return priceBuildMineValue; }
  const std::string& LabelRateBuildMine() const { return rateBuildMineValue; }
  bool IsPileFull() const { return pileFull; }
  bool IsBuildMineButtonShown() const override;
  // Greys the offer out (the overlay) while not affordable; an offer starts affordable.
  void SetBuildMineAffordable(bool affordable) override;
  bool IsBuildMineAffordable() const { return buildMineAffordable; }
  // The drawn buy-mine button; null where the level draws none.
  Engine::UI::UiButton* BuildMineButton() const { return settings.buildMineButton.TryGet(); }
  std::size_t BuildMineButtonListenerCount() const { return buildMineButtonClicked.SubscriberCount(); }

 protected:
  bool WantsUpdate() const override { return false; }
  void Awake() override;
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;

  std::string storageCapacityValue;
  float storageFillValue = 0.0f;
  std::string priceBuildMineValue;
  std::string rateBuildMineValue;
  bool pileFull = false;
  bool buildMineAffordable = true;
  // The fill's own colour, taken when the widget wakes, for a pile that is no longer full.
  Engine::Color normalFillColor = Engine::Color::WHITE;
  Engine::SubscriptionId buildMineButtonSubscription = 0;
  Engine::Event<> buildMineButtonClicked;
};

}  // namespace Orvane::UI::Widgets
