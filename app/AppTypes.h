#pragma once

namespace Orvane::App {

// Registers every component class of the app. Called once, at the program's start
// (app/ProgramTypes.h); a second call is refused: the registry names the class registered twice.
void RegisterAppTypes();

}  // namespace Orvane::App
