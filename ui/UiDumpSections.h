#pragma once
// The views' sections of the dump (engine/persist/StateDump.h), each added by the function of its own
// source.

namespace Orvane::UI {
namespace Guide {
void RegisterGuideDumpSections();  // "hint"
}
namespace ScreensSystem {
void RegisterScreensDumpSections();  // "screens", "buttons"
}

// All of the views' sections, in the order the dump writes them. Called once, at the program's
// start (app/ProgramTypes.h).
void RegisterUiDumpSections();

}  // namespace Orvane::UI
