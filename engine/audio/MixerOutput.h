#pragma once
// Plays cues through SDL_mixer. Opening the device may fail (no sound card, a server that
// refuses): the output then stays silent for the whole run and says why once, in a warning;
// the game plays on. Sounds are handed over as 16-bit mono samples at `SAMPLE_RATE` and
// converted by the mixer to whatever the device took.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundCues.h"

struct Mix_Chunk;

namespace Orvane::Engine::Audio {

class MixerOutput final : public ISoundOutput {
 public:
  static constexpr int SAMPLE_RATE = 22050;

  MixerOutput();
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  bool IsOpen() const { return open; }
  // Adds or replaces the sound of `cue`. Does nothing while the device is closed.
  void AddSound(std::string_view cue, const std::vector<std::int16_t>& samples);
  // Starts the cue's sound on a free channel; a cue without a sound is ignored.
  void Play(std::string_view cue) override;
  // Sounds started since the device opened.
  std::uint64_t StartedCount() const { return started; }

 private:
  struct Sound {
    std::string cue;
    Mix_Chunk* chunk = nullptr;
  };
  std::vector<Sound> sounds;
  std::uint64_t started = 0;
  bool open = false;
  bool startedAudioSubsystem = false;
};

}  // namespace Orvane::Engine::Audio
