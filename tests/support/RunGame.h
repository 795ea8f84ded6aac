#pragma once
// Runs the real executable (its path comes from ctest's ORVANE_BINARY) and collects what it said.
#include <string>
#include <vector>

namespace Orvane::Testing {

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `arguments` are passed as they are, each one argument (no shell involved).
GameRun RunGame(const std::vector<std::string>& arguments);
// ORVANE_BINARY in the environment overrides the executable built with the tests.
std::string GameBinary();

}  // namespace Orvane::Testing
