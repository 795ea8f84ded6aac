/*
 * Binds the existing handler instance under its listener interface, so the container creates no
 * handler.
 */
#include "game/cameras/input_drag/CameraDragListenerBinding.h"

#include "engine/Container.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Cameras::InputDrag::CameraDragListenerBinding, "CameraDragListenerBinding") {
  r.Field("listener", &Orvane::Game::Cameras::InputDrag::CameraDragListenerBinding::listener);
}

namespace Orvane::Game::Cameras::InputDrag {

// The handler must be set before this runs, by the level data or by SetListener.
void CameraDragListenerBinding::InstallBindings(Engine::Container& container) {
  container.BindInterfacesTo<CameraDragHandler, ICameraDragListener>().FromInstance(listener.Get()).AsSingle();
}

}  // namespace Orvane::Game::Cameras::InputDrag
