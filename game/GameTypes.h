#pragma once

namespace Orvane::Game {

// Registers every component class of the game, its asset installer and its level checks.
// Called once, at the program's start (app/ProgramTypes.h); a second call is refused: the
// registry names the class registered twice.
void RegisterGameTypes();

}  // namespace Orvane::Game
