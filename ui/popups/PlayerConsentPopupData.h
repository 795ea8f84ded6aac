#pragma once
#include <functional>
#include <utility>

#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::Popups {

// What the consent popup is handed: whom to tell when the player accepts.
class PlayerConsentPopupData final : public ScreensSystem::IScreenData {
 public:
  explicit PlayerConsentPopupData(std::function<void()> consentGivenCallback)
      : consentGivenCallback(std::move(consentGivenCallback)) {}

  const std::function<void()>& ConsentGivenCallback() const { return consentGivenCallback; }

 private:
  std::function<void()> consentGivenCallback;
};

}  // namespace Orvane::UI::Popups
