#pragma once
#include <functional>
#include <utility>

#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::Screens {

// What a tapped unit hands the unit screen: whom to tell, on closing, whether the unit was
// upgraded while the screen was open, and whether the unit is the manager unit.
class UnitScreenData final : public ScreensSystem::IScreenData {
 public:
  UnitScreenData(std::function<void(bool)> screenClosedCallback, bool isManagerUnit)
      : screenClosedCallback(std::move(screenClosedCallback)), isManagerUnit(isManagerUnit) {}

  const std::function<void(bool)>& ScreenClosedCallback() const { return screenClosedCallback; }
  bool IsManagerUnit() const { return isManagerUnit; }

 private:
  std::function<void(bool)> screenClosedCallback;
  bool isManagerUnit;
};

}  // namespace Orvane::UI::Screens
