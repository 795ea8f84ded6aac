/*
 * Registers UiMask under its name with no fields to set.
 */
#include "engine/ui/UiMask.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiMask, "UiMask") {}
