#pragma once
// What a working cell shows of itself: the mine's pile against its capacity and, once the tunnel
// is ready, the offer to buy the mine. The cell and its mining stage drive it; the UI implements
// it as a component on the cell's widget object, which the level data name as the cell's
// `uiWidget`. The game knows only this contract, never the widget.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"

namespace Orvane::Game::WorkCells {

class WorkingCellView : public Engine::Behaviour {
 public:
  ~WorkingCellView() override = 0;

  // Shown, with neither the pile nor the offer.
  virtual void ResetStateView() = 0;
  // Shows the pile: `currentAmount` of `maxCapacity`.
  virtual void UpdateStorageCapacityView(std::int64_t currentAmount, std::int64_t maxCapacity) = 0;
  // Offers the mine at `priceBuildMine`, naming the gold it brings each second for every miner in
  // the cell (with the income multiplier applied). When the player takes the offer, the view
  // hides it and then calls `onClickCallback`, once. While the offer shows, a further request changes nothing.
  virtual void ShowBuildMineButton(std::function<void()> onClickCallback, std::int64_t priceBuildMine,
                                   std::int64_t goldIncomePerSecond) = 0;
  // Whether the offer of the mine is showing.
  virtual bool IsBuildMineButtonShown() const = 0;
  // Whether the gold covers the offer's price, told when the offer is made and whenever the gold
  // changes. While it does not, the offer is greyed out and a press of it is refused: the view
  // plays its refusal, keeps the offer and does not call back.
  virtual void SetBuildMineAffordable(bool affordable) = 0;
};

inline WorkingCellView::~WorkingCellView() = default;

}  // namespace Orvane::Game::WorkCells
