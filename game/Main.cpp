/*
 * Hands the fixed target frame rate to the engine on initialisation.
 */
#include "game/Main.h"

#include "engine/core/Time.h"

namespace Orvane {

void Main::Initialize() { Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE); }

}  // namespace Orvane
