#pragma once

namespace Orvane::App {

// Registers the classes of every layer, in the order of the layers (engine, utils, game, ui,
// app), and the dump's sections, the first time it is called; later calls do nothing. Every program made of the game
// calls it at start, before any level is read: the game, the tests' and the benchmarks' mains,
// the fuzzers.
void RegisterProgramTypes();

}  // namespace Orvane::App
