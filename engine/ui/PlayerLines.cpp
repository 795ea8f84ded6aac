/*
 * Passes each key to the single output held in a file-wide pointer, and drops it when none is set.
 */
#include "engine/ui/PlayerLines.h"

namespace Orvane::Engine::UI {

namespace {
IPlayerLineOutput* currentOutput = nullptr;
}  // namespace

void SetPlayerLineOutput(IPlayerLineOutput* output) { currentOutput = output; }
IPlayerLineOutput* CurrentPlayerLineOutput() { return currentOutput; }

void SayToPlayer(std::string_view key) {
  if (currentOutput != nullptr) currentOutput->Say(key);
}

}  // namespace Orvane::Engine::UI
