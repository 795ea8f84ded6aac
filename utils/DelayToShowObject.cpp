/*
 * Hides its object at start and leaves a detached coroutine to show it again after the delay.
 */
#include "utils/DelayToShowObject.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Utils::DelayToShowObject, "DelayToShowObject") {
  using Orvane::Utils::DelayToShowObject;
  auto s = r.Settings(&DelayToShowObject::settings);
  s.Field("delaySecond", &DelayToShowObject::Settings::delaySecond);
}

namespace Orvane::Utils {

void DelayToShowObject::Start() {
  GetGameObject().SetActive(false);
  ShowAfterDelay().Forget();
}

Engine::Task<> DelayToShowObject::ShowAfterDelay() {
  // The token ties the wait to this component's life; without it the coroutine could resume after
  // destruction and touch a dead object.
  co_await Engine::Delay(settings.delaySecond, Engine::Timing::Early, GetCancellationTokenOnDestroy());
  GetGameObject().SetActive(true);
}

}  // namespace Orvane::Utils
