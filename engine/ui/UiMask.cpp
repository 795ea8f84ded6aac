#include "engine/ui/UiMask.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiMask, "UiMask") {}
