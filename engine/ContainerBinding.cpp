/*
 * Exposes the `component` setting to level data and, at install time, has the container bind the
 * component it refers to.
 */
#include "engine/ContainerBinding.h"

#include "engine/Container.h"
#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ContainerBinding, "ContainerBinding") {
  r.Field("component", &ContainerBinding::component);
}

namespace Orvane::Engine {

void ContainerBinding::InstallBindings(Container& container) { container.BindComponentByClass(component.Get()); }

}  // namespace Orvane::Engine
