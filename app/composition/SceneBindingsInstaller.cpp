/*
 * Registers the installer with its two settings by name, then binds the objects those settings
 * point at to the container.
 */
#include "app/composition/SceneBindingsInstaller.h"

#include "engine/container/Container.h"
#include "engine/reflect/Registration.h"
#include "game/IGameScreenOpener.h"
#include "game/cameras/input_drag/ICameraDragListener.h"
#include "game/player_consent/IPlayerConsentPrompt.h"
#include "game/workers/common/IUnitScreenOpener.h"

ORVANE_REGISTER_COMPONENT(Orvane::Composition::SceneBindingsInstaller, "SceneBindingsInstaller") {
  using Orvane::Composition::SceneBindingsInstaller;
  auto s = r.Settings(&SceneBindingsInstaller::settings);
  s.Field("screenSwitcher", &SceneBindingsInstaller::Settings::screenSwitcher);
  s.Field("cameraDragHandler", &SceneBindingsInstaller::Settings::cameraDragHandler);
}

namespace Orvane::Composition {

// Both objects already exist, so they are bound as instances and the container creates neither.
void SceneBindingsInstaller::InstallBindings(Engine::Container& container) {
  using Game::Cameras::InputDrag::CameraDragHandler;
  using UI::ScreensSystem::ScreenSwitcher;
  // A single binding covers the three interfaces and the class itself, so everyone who asks shares
  // the same switcher.
  if (ScreenSwitcher* switcher = settings.screenSwitcher.TryGet())
    container
        .BindInterfacesAndSelfTo<ScreenSwitcher, Game::IGameScreenOpener, Game::Workers::Common::IUnitScreenOpener,
                                 Game::PlayerConsent::IPlayerConsentPrompt>()
        .FromInstance(*switcher);
  // Unlike the switcher, the handler is bound under its interface alone and can't be requested by
  // its own class through this binding.
  if (CameraDragHandler* handler = settings.cameraDragHandler.TryGet())
    container.BindInterfacesTo<CameraDragHandler, Game::Cameras::InputDrag::ICameraDragListener>().FromInstance(
        *handler);
}

}  // namespace Orvane::Composition
