#pragma once

namespace Orvane::Utils {

// Registers every component class of the helpers above the engine. Called once, at the program's start
// (app/ProgramTypes.h); a second call is refused: the registry names the class registered twice.
void RegisterUtilsTypes();

}  // namespace Orvane::Utils
