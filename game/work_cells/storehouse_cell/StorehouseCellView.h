#pragma once
// What the storehouse shows of itself: the offer to upgrade it. The storehouse drives it; the UI
// implements it as a component on the storehouse's widget object, which the level data name as
// the storehouse's `uiWidget`. The game knows only this contract, never the widget.
#include <functional>

#include "engine/core/Behaviour.h"

namespace Orvane::Game::WorkCells::StorehouseCell {

class StorehouseCellView : public Engine::Behaviour {
 public:
  ~StorehouseCellView() override = 0;

  // Shown, without the offer.
  virtual void ResetStateView() = 0;
  // Offers the upgrade. When the player takes the offer, the view hides it and then calls
  // `onClickCallback`, once. While the offer shows, a further request changes nothing.
  virtual void ShowUpgradeButton(std::function<void()> onClickCallback) = 0;
};

inline StorehouseCellView::~StorehouseCellView() = default;

}  // namespace Orvane::Game::WorkCells::StorehouseCell
