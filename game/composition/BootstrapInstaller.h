#pragma once
#include "engine/container/Installer.h"

namespace Orvane::Composition {

// Binds what the game needs before anything else: the frame-rate object, created at start.
class BootstrapInstaller : public Engine::MonoInstaller {
 public:
  void InstallBindings(Engine::Container& container) override;
};

}  // namespace Orvane::Composition
