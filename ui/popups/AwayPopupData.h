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
  AwayPopupData(double awaySeconds, std::int64_t goldEarned, bool reachedLimit, std::function<void()> closedCallback)
      : awaySeconds(awaySeconds),
        goldEarned(goldEarned),
        reachedLimit(reachedLimit),
        closedCallback(std::move(closedCallback)) {}

  double AwaySeconds() const { return awaySeconds; }
  // The player was away longer than counts: AwaySeconds is the limit.
  bool ReachedLimit() const { return reachedLimit; }
  std::int64_t GoldEarned() const { return goldEarned; }
  const std::function<void()>& ClosedCallback() const { return closedCallback; }

 private:
  double awaySeconds;
  std::int64_t goldEarned;
  bool reachedLimit;
  std::function<void()> closedCallback;
};

}  // namespace Orvane::UI::Popups
