/*
 * Registers a scene installer whose one setting is a component handle, and passes the component
 * behind it to the container when the installers run.
 */
#include "engine/container/ContainerBinding.h"

#include "engine/container/Container.h"
#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ContainerBinding, "ContainerBinding") {
  r.Settings(&ContainerBinding::settings).Field("component", &ContainerBinding::Settings::component);
}

namespace Orvane::Engine {

void ContainerBinding::InstallBindings(Container& container) {
  container.BindComponentByClass(settings.component.Get());
}

}  // namespace Orvane::Engine
