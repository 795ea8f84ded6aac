#pragma once

namespace Orvane::Engine {

// Registers every component class of the engine. Called once, at the program's start
// (app/ProgramTypes.h); a second call is refused: the registry names the class registered twice.
void RegisterEngineTypes();

}  // namespace Orvane::Engine
