/*
 * Turns a tap into a request for the unit screen and, if the screen reports an upgrade on closing,
 * switches on the effect after a delay.
 */
#include "game/workers/common/BaseUnit.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"

using Orvane::Game::Workers::Common::BaseUnit;

ORVANE_REGISTER_COMPONENT(BaseUnit, "BaseUnit") {
  r.Settings(&BaseUnit::settings).Field("upgradeVfx", &BaseUnit::Settings::upgradeVfx);
}

namespace Orvane::Game::Workers::Common {

void BaseUnit::Init(IUnitScreenOpener* opener) { unitScreenOpener = opener; }

void BaseUnit::OnPointerClick(bool isDragging) {
  // The end of a drag is no tap: dragging a worker never opens the unit screen.
  if (isDragging || !unitScreenOpener) return;
  // The unit may be gone when the screen closes; the handle then yields null and the callback does
  // nothing, where a captured this would dangle.
  Engine::Handle<BaseUnit> self(this);
  unitScreenOpener->ShowUnitScreen(
      [self](bool wasUpgraded) {
        if (BaseUnit* unit = self.TryGet()) unit->OnUpgradeScreenClosed(wasUpgraded);
      },
      IsManagerUnit());
}

void BaseUnit::OnUpgradeScreenClosed(bool wasUpgraded) {
  // The task runs on by itself, so the screen's close callback does not wait out the delay.
  if (wasUpgraded) PlayUpgradeVfxAsync().Forget();
}

Engine::Task<> BaseUnit::PlayUpgradeVfxAsync() {
  co_await Engine::Delay(UPGRADE_VFX_DELAY_SECONDS, Engine::Timing::Early);
  settings.upgradeVfx->SetActive(true);
}

}  // namespace Orvane::Game::Workers::Common
