#pragma once
// What a tapped unit needs of the screen system: open the unit screen for it. The scene's screen
// switcher answers it; the container supplies whichever object the scene binds to this interface.
#include <functional>

namespace Orvane::Game::Workers::Common {

class IUnitScreenOpener {
 public:
  virtual ~IUnitScreenOpener() = default;
  // Opens the unit screen, as the manager's when `isManagerUnit`. On closing, the screen calls
  // `onClosed` with whether the unit was upgraded while it was open.
  virtual void ShowUnitScreen(std::function<void(bool wasUpgraded)> onClosed, bool isManagerUnit) = 0;
};

}  // namespace Orvane::Game::Workers::Common
