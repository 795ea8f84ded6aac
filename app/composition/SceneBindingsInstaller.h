#pragma once
// Offers the scene's own single objects to the container under the interfaces their users ask
// for: the screen switcher as itself and as the game's screen opener, unit screen opener and
// consent prompt, the camera drag handler as the drag panel's listener. Either setting may be
// empty; its bindings are then left out. It wires the UI to the game, so it stands above both.
#include "engine/container/Installer.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "game/cameras/input_drag/CameraDragHandler.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::Composition {

class SceneBindingsInstaller : public Engine::MonoInstaller {
 public:
  void InstallBindings(Engine::Container& container) override;

  struct Settings {
    Engine::Handle<UI::ScreensSystem::ScreenSwitcher> screenSwitcher;
    Engine::Handle<Game::Cameras::InputDrag::CameraDragHandler> cameraDragHandler;
  };
  Settings settings;
};

}  // namespace Orvane::Composition
