#pragma once
// `orvane validate DIR`: checks a level without running it.
#include <string>

namespace Orvane::App {

// Prints "DIR: ok" and returns 0, or prints every error and returns 1; warnings come first, each
// on a line of its own ("warning: ..."), and never change the result.
int ValidateLevelCommand(const std::string& folder);

}  // namespace Orvane::App
