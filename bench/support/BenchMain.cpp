// The main of every benchmark program that has none of its own: the game's classes are
// registered before any benchmark reads a level. A program with its own main calls
// RegisterProgramTypes there.
#include <benchmark/benchmark.h>

#include "app/ProgramTypes.h"

int main(int argc, char** argv) {
  Orvane::App::RegisterProgramTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
