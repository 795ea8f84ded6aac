#pragma once
// `orvane validate DIR`: checks a level without playing it: the level's checks, then a start
// headless as a game starts it (nothing is drawn, played or kept), so validate and a start agree.
#include <string>

namespace Orvane::App {

// Prints "DIR: ok" and returns 0, or prints every error and returns 1; warnings come first, each
// on a line of its own ("warning: ..."), and never change the result.
int ValidateLevelCommand(const std::string& folder);

}  // namespace Orvane::App
