/*
 * Offers two components placed in the scene to the container: the screen switcher as itself and as
 * the screen opener, the drag handler only as a drag listener. Both references come from the
 * registered fields, so they must be filled before InstallBindings runs.
 */
#include "game/composition/SceneBindingsInstaller.h"

#include "engine/Container.h"
#include "engine/Registration.h"
#include "game/IGameScreenOpener.h"
#include "game/cameras/input_drag/ICameraDragListener.h"

ORVANE_REGISTER_COMPONENT(Orvane::Composition::SceneBindingsInstaller, "SceneBindingsInstaller") {
  r.Field("screenSwitcher", &Orvane::Composition::SceneBindingsInstaller::screenSwitcher);
  r.Field("cameraDragHandler", &Orvane::Composition::SceneBindingsInstaller::cameraDragHandler);
}

namespace Orvane::Composition {

void SceneBindingsInstaller::InstallBindings(Engine::Container& container) {
  using UI::ScreensSystem::ScreenSwitcher;
  using Game::Cameras::InputDrag::CameraDragHandler;
  // An unset reference skips its own binding without an error here, and the other is still bound.
  if (ScreenSwitcher* switcher = screenSwitcher.TryGet())
    container.BindInterfacesAndSelfTo<ScreenSwitcher, Game::IGameScreenOpener>().FromInstance(*switcher);
  if (CameraDragHandler* handler = cameraDragHandler.TryGet())
    container.BindInterfacesTo<CameraDragHandler, Game::Cameras::InputDrag::ICameraDragListener>().FromInstance(*handler);
}

}  // namespace Orvane::Composition
