#include "app/AppTypes.h"

#include "app/balance/PacingTargets.h"
#include "app/composition/SceneBindingsInstaller.h"
#include "engine/reflect/ModuleTypes.h"

// Every class a source of this layer registers with ORVANE_REGISTER_COMPONENT, in the order of
// the sources' paths.
#define ORVANE_APP_COMPONENTS(X)         \
  X(Orvane::App::Balance::PacingTargets) \
  X(Orvane::Composition::SceneBindingsInstaller)

ORVANE_DECLARE_COMPONENT_TYPES(ORVANE_APP_COMPONENTS)

void Orvane::App::RegisterAppTypes() { ORVANE_REGISTER_COMPONENT_TYPES(ORVANE_APP_COMPONENTS) }
