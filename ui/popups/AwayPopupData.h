#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::Popups {

// What the away popup is handed: how long the player was away, the gold the mine made meanwhile,
// and whom to tell when the player closes it.
class AwayPopupData final : public ScreensSystem::IScreenData {
 public:
  AwayPopupData(double awaySeconds, std::int64_t goldEarned, std::function<void()> closedCallback)
      : awaySeconds(awaySeconds), goldEarned(goldEarned), closedCallback(std::move(closedCallback)) {}

  double AwaySeconds() const { return awaySeconds; }
  std::int64_t GoldEarned() const { return goldEarned; }
  const std::function<void()>& ClosedCallback() const { return closedCallback; }

 private:
  double awaySeconds;
  std::int64_t goldEarned;
  std::function<void()> closedCallback;
};

}  // namespace Orvane::UI::Popups
