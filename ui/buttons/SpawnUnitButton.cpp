#include "ui/buttons/SpawnUnitButton.h"

#include <cmath>
#include <limits>

#include "engine/Awaitables.h"
#include "engine/Registration.h"
#include "engine/text/Format.h"
#include "game/workers/WorkersSpawner.h"

using Orvane::UI::Buttons::SpawnUnitButton;

ORVANE_REGISTER_COMPONENT(SpawnUnitButton, "SpawnUnitButton") {
  r.Field("spawner", &SpawnUnitButton::spawner);
  r.Field("spawnCostText", &SpawnUnitButton::spawnCostText);
  r.Field("button", &SpawnUnitButton::button);
  r.Field("disabledOverlay", &SpawnUnitButton::disabledOverlay);
  r.Field("successAnimation", &SpawnUnitButton::successAnimation);
  r.Field("failAnimation", &SpawnUnitButton::failAnimation);
  r.Field("animationDelay", &SpawnUnitButton::animationDelay).Tooltip("seconds between a purchase and its punch");
}

namespace Orvane::UI::Buttons {

void SpawnUnitButton::Configure(const Settings& settings) {
  spawner = settings.spawner;
  spawnCostText = settings.spawnCostText;
  button = settings.button;
  disabledOverlay = settings.disabledOverlay;
  successAnimation = settings.successAnimation;
  failAnimation = settings.failAnimation;
  animationDelay = settings.animationDelay;
}

std::int32_t SpawnUnitButton::DelayMilliseconds(float seconds) {
  const float milliseconds = std::trunc(seconds * 1000.0f);
  if (!(milliseconds > 0.0f)) return 0;  // also NaN
  // Converting a float beyond the target's range is undefined, so the top is taken here.
  if (milliseconds >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(milliseconds);
}

void SpawnUnitButton::OnEnable() {
  availabilitySubscription = spawner->SpawnAvailabilityChanged.Subscribe([this] { UpdateSpawnAvailability(); });
  clickSubscription = button->OnClick.Subscribe([this] { ButtonOnClicked(); });
  UpdateSpawnAvailability();
}

void SpawnUnitButton::OnDisable() {
  // Either may be gone first when the whole scene ends.
  if (auto* source = spawner.TryGet()) source->SpawnAvailabilityChanged.Unsubscribe(availabilitySubscription);
  if (auto* pressed = button.TryGet()) pressed->OnClick.Unsubscribe(clickSubscription);
  availabilitySubscription = 0;
  clickSubscription = 0;
}

void SpawnUnitButton::UpdateSpawnAvailability() {
  spawnCostText->SetText(Engine::Text::FormatNumber(spawner->SpawnCost(), "n0"));
  disabledOverlay->SetActive(!spawner->CanSpawn());
}

void SpawnUnitButton::ButtonOnClicked() { ButtonOnClickedAsync().Forget(); }

Engine::Task<> SpawnUnitButton::ButtonOnClickedAsync() {
  if (!spawner->TrySpawnUnit()) {
    successAnimation.ForceComplete();
    failAnimation.Play(GetTransform());
    co_return;
  }
  const Engine::Handle<SpawnUnitButton> self(this);
  if (animationDelay > 0.0f) {
    co_await Engine::Delay(static_cast<float>(DelayMilliseconds(animationDelay)) / 1000.0f, Engine::Timing::Early);
  }
  // Reached through the handle: a button destroyed meanwhile raises a missing-object error here
  // instead of touching freed memory.
  SpawnUnitButton& owner = self.Get();
  owner.failAnimation.ForceComplete();
  owner.successAnimation.Play(owner.GetTransform());
}

}  // namespace Orvane::UI::Buttons
