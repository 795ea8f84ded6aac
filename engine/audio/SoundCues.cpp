/*
 * Forwards each cue to the one registered output, held here as a plain pointer; muting is a
 * separate flag, so changing the output leaves it as it was.
 */
#include "engine/audio/SoundCues.h"

namespace Orvane::Engine::Audio {

namespace {
ISoundOutput* currentOutput = nullptr;
bool muted = false;
}  // namespace

void SetSoundOutput(ISoundOutput* output) { currentOutput = output; }
ISoundOutput* CurrentSoundOutput() { return currentOutput; }
void SetMuted(bool value) { muted = value; }
bool IsMuted() { return muted; }

void PlayCue(std::string_view cue) {
  if (muted || currentOutput == nullptr) return;
  currentOutput->Play(cue);
}

}  // namespace Orvane::Engine::Audio
