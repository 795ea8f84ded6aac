/*
 * Turns the command line into one action and returns its result as the exit code: help, an error,
 * a level check, a balance run or the game itself.
 */
#include <cstdio>

#include "app/BalanceRun.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/LevelCheck.h"
#include "app/ProgramTypes.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserRun.h"
#endif

int main(int argc, char** argv) {
  using namespace Orvane::App;
  // Types are registered first, ahead of every command that may load a level.
  RegisterProgramTypes();
  const ParseResult parsed = ParseCommandLine(argc, argv);
  switch (parsed.outcome) {
    case ParseOutcome::Help: std::fputs(UsageText().c_str(), stdout); return 0;
    case ParseOutcome::Error: std::fprintf(stderr, "%s\n", parsed.error.c_str()); return parsed.exitCode;
    case ParseOutcome::Run: break;
  }
  if (parsed.options.command == Command::Validate) return ValidateLevelCommand(parsed.options.level);
  if (parsed.options.command == Command::Balance) return BalanceCommand(parsed.options);
#ifdef __EMSCRIPTEN__
  // In a browser build this return ends main, so GameApp below is never reached.
  return RunInBrowser(parsed.options);
#endif
  GameApp app(parsed.options);
  return app.Run();
}
