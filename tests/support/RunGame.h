#pragma once
// Runs the real executable (its path comes from ctest's ORVANE_BINARY) and collects what it said.
// Other programs (a display server, an input tool) run through the same calls.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace Orvane::Testing {

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Environment variables set in the child on top of the test's own.
using Environment = std::vector<std::pair<std::string, std::string>>;

// `arguments` are passed as they are, each one argument (no shell involved). The game runs
// headless-capable: SDL's video and audio drivers are the dummy ones. Its default data folder is
// a fresh one for this run alone (removed afterwards); --data-dir chooses another.
GameRun RunGame(const std::vector<std::string>& arguments);
// ORVANE_BINARY in the environment overrides the executable built with the tests.
std::string GameBinary();

// Runs `program` (looked up on PATH when it has no '/') and waits for it.
GameRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const Environment& environment = {});
// Starts `program` without waiting; its output goes to `logFile`. Returns its process id.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const Environment& environment, const std::string& logFile);
// Waits for a started program; the exit code, or 128 + the signal that ended it.
int WaitProgram(pid_t child);

}  // namespace Orvane::Testing
