#pragma once
// The interface's checks on a whole loaded level (engine/level/LevelChecks.h), each added by the
// function of its own source. RegisterUiTypes (ui/UiTypes.h) calls them all, in this order.

namespace Orvane::UI::Buttons {
void RegisterSpawnUnitButtonChecks();
}
