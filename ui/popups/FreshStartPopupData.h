#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::Popups {

// What the fresh start's confirmation is handed: the income in percent now and after the fresh
// start, the gold made in this run and over every run, and whom to tell of the player's answer.
class FreshStartPopupData final : public ScreensSystem::IScreenData {
 public:
  struct Figures {
    std::int64_t incomePercentNow = 100;
    std::int64_t incomePercentAfter = 100;
    std::int64_t earnedThisRun = 0;
    std::int64_t lifetimeEarnings = 0;
  };

  FreshStartPopupData(Figures figures, std::function<void()> confirmedCallback, std::function<void()> cancelledCallback)
      : figures(figures),
        confirmedCallback(std::move(confirmedCallback)),
        cancelledCallback(std::move(cancelledCallback)) {}

  const Figures& Values() const { return figures; }
  const std::function<void()>& ConfirmedCallback() const { return confirmedCallback; }
  const std::function<void()>& CancelledCallback() const { return cancelledCallback; }

 private:
  Figures figures;
  std::function<void()> confirmedCallback;
  std::function<void()> cancelledCallback;
};

}  // namespace Orvane::UI::Popups
