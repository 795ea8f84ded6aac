#pragma once
// Where the game finds what it ships with (levels, fonts). The game never looks in the working
// folder for them: an installed game reads <prefix>/share/orvane beside its <prefix>/bin, a game
// run from its build tree reads the source tree it was built from, and the browser build reads the
// folder its data was packed into. A `--level` folder given on the command line is the player's
// own path and is taken as it is.
#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane::Engine::Platform {

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

// The first of the candidate folders that holds a "levels" folder: <exe>/../share/orvane, then
// the source tree of a build run in place. Empty when none does.
std::filesystem::path ShippedDataFolder();

// The shipped level `name` (e.g. "default"): ShippedDataFolder()/levels/name. When no data folder
// is found, the path where the installed level belongs, so that loading it fails naming that path.
std::string ShippedLevel(std::string_view name);

// The shipped copy of the font file `fileName` when there is one, else the system's DejaVu path.
std::string FontPath(std::string_view fileName);

}  // namespace Orvane::Engine::Platform
