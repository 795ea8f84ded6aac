/*
 * Sells a worker on a click and shows the price and whether one can be bought. The spawner drives
 * the display through its availability event, while the click runs a coroutine that buys first and
 * plays a punch afterwards. Both subscriptions last from OnEnable to OnDisable.
 */
#include "ui/buttons/SpawnUnitButton.h"

#include <cmath>
#include <limits>

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"
#include "game/workers/WorkersSpawner.h"

using Orvane::UI::Buttons::SpawnUnitButton;

ORVANE_REGISTER_COMPONENT(SpawnUnitButton, "SpawnUnitButton") {
  auto s = r.Settings(&SpawnUnitButton::settings);
  s.Field("spawner", &SpawnUnitButton::Settings::spawner);
  s.Field("spawnCostText", &SpawnUnitButton::Settings::spawnCostText);
  s.Field("button", &SpawnUnitButton::Settings::button);
  s.Field("disabledOverlay", &SpawnUnitButton::Settings::disabledOverlay);
  s.Field("successAnimation", &SpawnUnitButton::Settings::successAnimation);
  s.Field("failAnimation", &SpawnUnitButton::Settings::failAnimation);
  s.Field("animationDelay", &SpawnUnitButton::Settings::animationDelay)
      .Tooltip("seconds between a purchase and its punch");
}

namespace Orvane::UI::Buttons {

// Drops the fraction before any check, so 1.2345 seconds gives 1234 and 0.0004 gives 0. Negative
// values also give 0.
std::int32_t SpawnUnitButton::DelayMilliseconds(float seconds) {
  const float milliseconds = std::trunc(seconds * 1000.0f);
  if (!(milliseconds > 0.0f)) return 0;  // also NaN
  // Converting a float beyond the target's range is undefined, so the top is taken here.
  if (milliseconds >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(milliseconds);
}

// The spawner, the button, the cost text and the overlay are used unchecked from here on, so a
// level has to set all four. The event tells of changes alone, hence the direct update at the end
// for the state at enabling.
void SpawnUnitButton::OnEnable() {
  availabilitySubscription =
      settings.spawner->SpawnAvailabilityChanged.Subscribe([this] { UpdateSpawnAvailability(); });
  clickSubscription = settings.button->OnClick.Subscribe([this] { ButtonOnClicked(); });
  UpdateSpawnAvailability();
}

void SpawnUnitButton::OnDisable() {
  // Either may be gone first when the whole scene ends.
  if (auto* source = settings.spawner.TryGet()) source->SpawnAvailabilityChanged.Unsubscribe(availabilitySubscription);
  if (auto* pressed = settings.button.TryGet()) pressed->OnClick.Unsubscribe(clickSubscription);
  availabilitySubscription = 0;
  clickSubscription = 0;
}

void SpawnUnitButton::UpdateSpawnAvailability() {
  settings.spawnCostText->SetText(Engine::Text::FormatAmount(settings.spawner->SpawnCost()));
  settings.disabledOverlay->SetActive(!settings.spawner->CanSpawn());
}

void SpawnUnitButton::ButtonOnClicked() { ButtonOnClickedAsync().Forget(); }

Engine::Task<> SpawnUnitButton::ButtonOnClickedAsync() {
  if (!settings.spawner->TrySpawnUnit()) {
    // Both punches act on this object's transform, so the other one is brought to its end before a
    // new one starts. The success path below does the same in reverse.
    settings.successAnimation.ForceComplete();
    settings.failAnimation.Play(GetTransform());
    co_return;
  }
  const Engine::Handle<SpawnUnitButton> self(this);
  if (settings.animationDelay > 0.0f) {
    // The delay is cut to whole milliseconds and turned back into seconds. The purchase is already
    // made by now, so the wait holds back nothing but the punch.
    co_await Engine::Delay(static_cast<float>(DelayMilliseconds(settings.animationDelay)) / 1000.0f,
                           Engine::Timing::Early);
  }
  // Reached through the handle: a button destroyed meanwhile raises a missing-object error here
  // instead of touching freed memory.
  SpawnUnitButton& owner = self.Get();
  owner.settings.failAnimation.ForceComplete();
  owner.settings.successAnimation.Play(owner.GetTransform());
}

}  // namespace Orvane::UI::Buttons
