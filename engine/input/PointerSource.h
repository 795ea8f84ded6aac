#pragma once

namespace Orvane::Engine::Input {

// Where a raw pointer event came from. Mouse and touch both drive the one primary pointer; while
// one of them holds it pressed, the other is ignored.
enum class PointerSource { Mouse, Touch, Script };

}  // namespace Orvane::Engine::Input
