#pragma once
// The engine's sections of the dump (engine/persist/StateDump.h), each added by the function of its own
// source.

namespace Orvane::Engine {

void RegisterSchedulingDumpSections();    // "tasks", "tweens"
void RegisterLayoutDumpSections();        // "layout"
void RegisterRuntimeStateDumpSections();  // "state"

// All of the engine's sections, in the order the dump writes them. Called once, at the
// program's start (app/ProgramTypes.h).
void RegisterEngineDumpSections();

}  // namespace Orvane::Engine
