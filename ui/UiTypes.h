#pragma once

namespace Orvane::UI {

// Registers every component class of the UI. Called once, at the program's start
// (app/ProgramTypes.h); a second call is refused: the registry names the class registered twice.
void RegisterUiTypes();

}  // namespace Orvane::UI
