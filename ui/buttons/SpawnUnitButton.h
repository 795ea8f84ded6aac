#pragma once
// The button that buys workers. It shows the spawner's price ("n0": whole number, thousands
// grouped by the current locale) and an overlay while the player cannot pay; the button stays
// pressable. A press buys at once if the spawner allows it and answers with the success punch
// (after animationDelay) or, when refused, with the failure punch.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "engine/ui/PunchScaleAnimation.h"

namespace Orvane::Game::Workers {
class WorkersSpawner;
}

namespace Orvane::UI::Buttons {

class SpawnUnitButton : public Engine::Behaviour {
 public:
  SpawnUnitButton() = default;
  // A copy takes the settings; it listens to nothing until enabled.

  struct Settings {
    Engine::Handle<Game::Workers::WorkersSpawner> spawner;
    Engine::Handle<Engine::UI::UiText> spawnCostText;
    Engine::Handle<Engine::UI::UiButton> button;
    Engine::Handle<Engine::GameObject> disabledOverlay;
    Engine::UI::PunchScaleAnimation successAnimation;
    Engine::UI::PunchScaleAnimation failAnimation;
    float animationDelay = 0.0f;
  };
  Settings settings;

  const Engine::UI::PunchScaleAnimation& SuccessAnimation() const { return settings.successAnimation; }
  const Engine::UI::PunchScaleAnimation& FailAnimation() const { return settings.failAnimation; }

  // The delay before the success punch in whole milliseconds, the fraction dropped; 0 for none.
  // A delay too long to count in 32-bit milliseconds waits the longest that can be counted.
  static std::int32_t DelayMilliseconds(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void ButtonOnClicked();
  // Not cancelled: a button destroyed during the delay fails when it resumes, and the failure
  // goes to the task system's handler for unobserved errors.
  Engine::Task<> ButtonOnClickedAsync();
  void UpdateSpawnAvailability();

  Engine::SubscriptionId availabilitySubscription = 0;
  Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Orvane::UI::Buttons
