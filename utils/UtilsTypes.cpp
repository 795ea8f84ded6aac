/*
 * Keeps the layer's component classes in one macro list and expands it twice, once to declare
 * their types and once to register them.
 */
#include "utils/UtilsTypes.h"

#include "engine/reflect/ModuleTypes.h"
#include "utils/DelayToShowObject.h"
#include "utils/HorizontalSpriteSlider.h"
#include "utils/PileOfGoldSlider.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"
#include "utils/placing_objects/PlacementPoints.h"
#include "utils/placing_objects/StretchPlacementPoints.h"

// Every class a source of this layer registers with ORVANE_REGISTER_COMPONENT, in the order of
// the sources' paths.
#define ORVANE_UTILS_COMPONENTS(X)                                       \
  X(Orvane::Utils::DelayToShowObject)                                    \
  X(Orvane::Utils::HorizontalSpriteSlider)                               \
  X(Orvane::Utils::PileOfGoldSlider)                                     \
  X(Orvane::Utils::PlacingObjects::HorizontalPlacementPointsWithPercent) \
  X(Orvane::Utils::PlacingObjects::PlacementPoints)                      \
  X(Orvane::Utils::PlacingObjects::StretchPlacementPoints)

// Both expansions read the same list, so a class added there is declared and registered together.
// Its header must be included above as well, and a class missing from the list is not registered
// by RegisterUtilsTypes.
ORVANE_DECLARE_COMPONENT_TYPES(ORVANE_UTILS_COMPONENTS)

void Orvane::Utils::RegisterUtilsTypes() { ORVANE_REGISTER_COMPONENT_TYPES(ORVANE_UTILS_COMPONENTS) }
