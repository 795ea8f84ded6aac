#include "game/workers/common/BaseUnit.h"

#include "engine/Awaitables.h"

using Orvane::Game::Workers::Common::BaseUnit;

ORVANE_REGISTER_COMPONENT(BaseUnit, "BaseUnit") { r.Field("upgradeVfx", &BaseUnit::upgradeVfx); }

namespace Orvane::Game::Workers::Common {

void BaseUnit::OnPointerClick(bool isDragging) {
  if (isDragging) return;
  // The unit screen opens here once the screen system is part of the game.
}

void BaseUnit::OnUpgradeScreenClosed(bool wasUpgraded) {
  if (wasUpgraded) PlayUpgradeVfxAsync().Forget();
}

Engine::Task<> BaseUnit::PlayUpgradeVfxAsync() {
  co_await Engine::Delay(UPGRADE_VFX_DELAY_SECONDS, Engine::Timing::Early);
  upgradeVfx->SetActive(true);
}

}  // namespace Orvane::Game::Workers::Common
