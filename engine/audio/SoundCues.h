#pragma once
// Sound cues: the game names a moment ("coin", "purchase"), and whatever output the program set
// up plays the sound it has for that name. Code that raises a cue never knows whether sound is
// on: with no output (headless runs, tests), while muted, or for a name the output has no sound
// for, a cue does nothing. Main thread only; one output at a time, owned by whoever set it.
#include <string_view>

namespace Orvane::Engine::Audio {

// The cue every interface button raises when it is clicked.
inline constexpr std::string_view BUTTON_CLICK_CUE = "tap";

class ISoundOutput {
 public:
  virtual ~ISoundOutput() = default;
  virtual void Play(std::string_view cue) = 0;
};

// Sets the output cues go to; null for none. The caller keeps the output alive until it sets
// another or null.
void SetSoundOutput(ISoundOutput* output);
ISoundOutput* CurrentSoundOutput();

// Muting drops every cue until unmuted, whatever the output.
void SetMuted(bool muted);
bool IsMuted();

void PlayCue(std::string_view cue);

// Sets an output for a scope and restores the previous one at its end (tests, tools).
class ScopedSoundOutput {
 public:
  explicit ScopedSoundOutput(ISoundOutput& output) : previous(CurrentSoundOutput()) { SetSoundOutput(&output); }
  ~ScopedSoundOutput() { SetSoundOutput(previous); }
  ScopedSoundOutput(const ScopedSoundOutput&) = delete;
  ScopedSoundOutput& operator=(const ScopedSoundOutput&) = delete;

 private:
  ISoundOutput* previous;
};

}  // namespace Orvane::Engine::Audio
