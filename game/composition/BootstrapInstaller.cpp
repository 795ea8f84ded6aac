/*
 * Binds Main as one shared instance under IInitializable, with NonLazy so that it is built at
 * start rather than on first request.
 */
#include "game/composition/BootstrapInstaller.h"

#include "engine/container/Container.h"
#include "engine/reflect/Registration.h"
#include "game/Main.h"

ORVANE_REGISTER_COMPONENT(Orvane::Composition::BootstrapInstaller, "BootstrapInstaller") {}

namespace Orvane::Composition {

void BootstrapInstaller::InstallBindings(Engine::Container& container) {
  container.BindInterfacesTo<Main, Engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Orvane::Composition
