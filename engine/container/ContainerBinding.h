#pragma once
// Makes one component of the scene known to the container by its own class, the way a scene
// offers an object that no installer names (the scene's single screen switcher, say). It is a
// scene installer, so it binds in the scene's installer order.
#include "engine/container/Installer.h"
#include "engine/core/Object.h"

namespace Orvane::Engine {

class ContainerBinding : public MonoInstaller {
 public:
  struct Settings {
    Handle<Component> component;
  };
  Settings settings;

  void SetComponent(Component& value) { settings.component = Handle<Component>(value); }
  // Throws MissingObjectError when the setting is empty or its component is gone.
  void InstallBindings(Container& container) override;
};

}  // namespace Orvane::Engine
