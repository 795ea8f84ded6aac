#pragma once
// Offers the scene's drag handler to the container as the drag listener, so that the input
// panel receives it through injection. A scene installer: it binds in the scene's installer order.
#include "engine/Installer.h"
#include "engine/Object.h"
#include "engine/Registration.h"
#include "game/cameras/input_drag/CameraDragHandler.h"

namespace Orvane::Game::Cameras::InputDrag {

class CameraDragListenerBinding : public Engine::MonoInstaller {
 public:
  void SetListener(CameraDragHandler& value) { listener = value; }
  // Throws MissingObjectError when the setting is empty or its handler is gone.
  void InstallBindings(Engine::Container& container) override;

 private:
  ORVANE_REFLECTED;
  Engine::Handle<CameraDragHandler> listener;
};

}  // namespace Orvane::Game::Cameras::InputDrag
