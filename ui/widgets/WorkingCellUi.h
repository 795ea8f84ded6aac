#pragma once
// The working cell's world-space widget: the mine's pile against its capacity and, once the
// tunnel is ready, the button that buys the mine. The cell and its mining stage drive it.
//
// The widget keeps what its views show (texts, fill, which roots are shown) and the buy-mine
// button's click listeners; drawing reads that state, and a press of the drawn button calls
// PressBuildMineButton.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/ui/UiButton.h"

namespace Orvane::UI::Widgets {

class WorkingCellUi : public Engine::Behaviour {
 public:
  WorkingCellUi() = default;
  // A copy takes the settings; listeners stay with the original.
  WorkingCellUi(const WorkingCellUi& other)
      : Behaviour(other),
        miningStateViewRoot(other.miningStateViewRoot),
        storageCapacityTextFormat(other.storageCapacityTextFormat),
        tunnelStateViewRoot(other.tunnelStateViewRoot),
        buildMineButton(other.buildMineButton) {}

  // Widget shown, its mining and tunnel views hidden.
  void ResetStateView();
  // Shows the mining view with "amount/capacity" (by storageCapacityTextFormat) and the fill.
  void UpdateStorageCapacityView(std::int32_t currentAmount, std::int32_t maxCapacity);
  // Shows the buy-mine view with the price and a one-shot handler that hides the view, then
  // calls `onClickCallback`. While the view is shown a further request changes nothing.
  void ShowBuildMineButton(std::function<void()> onClickCallback, std::int32_t priceBuildMine);

  // The buy-mine button was pressed: runs its click listeners.
  void PressBuildMineButton() { buildMineButtonClicked.Raise(); }

  const std::string& StorageCapacityText() const { return storageCapacityText; }
  float StorageFill() const { return storageFill; }
  const std::string& LabelPriceBuildMine() const { return labelPriceBuildMine; }
  bool IsBuildMineButtonShown() const;
  std::size_t BuildMineButtonListenerCount() const { return buildMineButtonClicked.SubscriberCount(); }

  void SetViewRoots(Engine::GameObject& miningView, Engine::GameObject& tunnelView) {
    miningStateViewRoot = miningView;
    tunnelStateViewRoot = tunnelView;
  }

 protected:
  bool WantsUpdate() const override { return false; }
  void Awake() override;
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;

  Engine::Handle<Engine::GameObject> miningStateViewRoot;
  std::string storageCapacityText;
  std::string storageCapacityTextFormat = "{0}/{1}";
  float storageFill = 0.0f;
  Engine::Handle<Engine::GameObject> tunnelStateViewRoot;
  std::string labelPriceBuildMine;
  // Optional: the drawn buy-mine button, kept inside the tunnel view so that it can be pressed
  // only while the view shows; its clicks press the buy-mine button.
  Engine::Handle<Engine::UI::UiButton> buildMineButton;
  Engine::SubscriptionId buildMineButtonSubscription = 0;
  Engine::Event<> buildMineButtonClicked;
};

}  // namespace Orvane::UI::Widgets
