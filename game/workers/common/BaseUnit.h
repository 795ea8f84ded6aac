#pragma once
// A unit the player can tap: a worker or the manager unit. Its object also carries the 3D hit
// shape through which taps reach it. After the unit screen closes with an upgrade, the unit
// shows its upgrade effect a quarter of a second later.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceHandle.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "engine/input/IPointerClickHandler.h"
#include "game/workers/common/IUnitScreenOpener.h"

namespace Orvane::Game::Workers::Common {

class BaseUnit : public Engine::Behaviour, public Engine::Input::IPointerClickHandler {
 public:
  static constexpr float UPGRADE_VFX_DELAY_SECONDS = 0.25f;

  // The player tapped the unit. A tap that ends a drag is ignored, so dragging a worker never
  // opens the unit screen.
  void OnPointerClick(bool isDragging);
  void OnPointerClick(const Engine::Input::PointerEventData& eventData) override { OnPointerClick(eventData.dragging); }

  // Without a unit screen opener (levels built for tests), taps open nothing.
  void Init(IUnitScreenOpener* unitScreenOpener);
  // Whether the unit screen shows this unit as the manager.
  virtual bool IsManagerUnit() const { return false; }

  // The unit's level data; a copy takes these, and no unit screen.
  struct Settings {
    Engine::Handle<Engine::GameObject> upgradeVfx;
  };
  Settings settings;

 protected:
  BaseUnit() = default;

  // The unit screen's close callback.
  void OnUpgradeScreenClosed(bool wasUpgraded);

 private:
  ORVANE_REFLECTED;
  // Not cancelled: a unit destroyed during the wait fails here, and the failure goes to the
  // task system's handler for unobserved errors.
  Engine::Task<> PlayUpgradeVfxAsync();

  Engine::InterfaceHandle<IUnitScreenOpener> unitScreenOpener;
};

}  // namespace Orvane::Game::Workers::Common
