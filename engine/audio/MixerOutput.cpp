/*
 * Plays named sounds through SDL_mixer from raw 16-bit mono samples. The constructor opens the
 * device, `AddSound` wraps samples in an in-memory WAV image and has the mixer load it into a
 * chunk stored under its cue, and `Play` looks the cue up and starts it on a free channel. If the
 * device cannot be opened, `open` stays false and both calls return without doing anything.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/base/Log.h"

namespace Orvane::Engine::Audio {

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A RIFF/WAVE image of the samples, so the mixer's own loader converts them to the device's
// rate, format and channel count.
std::vector<std::uint8_t> WaveImage(const std::vector<std::int16_t>& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  const auto text = [&bytes](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
  text("RIFF");
  // The RIFF size leaves out the 8 bytes of tag and size before its contents: 100 samples give 200
  // data bytes, a field of 236 and an image of 244.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, MixerOutput::SAMPLE_RATE, 4);
  PutLittleEndian(bytes, MixerOutput::SAMPLE_RATE * 2, 4);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, 16, 2);
  text("data");
  PutLittleEndian(bytes, dataBytes, 4);
  for (std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace

MixerOutput::MixerOutput() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning("sound is off: the audio device could not be started ({})", SDL_GetError());
      return;
    }
    // Remembered so that the destructor shuts the audio subsystem down only if this object started
    // it, even when opening the device fails next.
    startedAudioSubsystem = true;
  }
  if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, 512) != 0) {
    Log::Warning("sound is off: the audio device could not be opened ({})", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  open = true;
}

MixerOutput::~MixerOutput() {
  if (open) {
    Mix_HaltChannel(-1);
    for (Sound& sound : sounds) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
  }
  if (startedAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::AddSound(std::string_view cue, const std::vector<std::int16_t>& samples) {
  if (!open || samples.empty()) return;
  const std::vector<std::uint8_t> image = WaveImage(samples);
  SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  // The 1 makes the loader close the stream. The chunk holds its own converted samples, so `image`
  // may go when this function returns.
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (chunk == nullptr) {
    Log::Warning("sound '{}' could not be prepared ({})", cue, Mix_GetError());
    return;
  }
  for (Sound& sound : sounds) {
    if (sound.cue == cue) {
      // Replacing a cue stops playback on every channel, not just those using the old chunk,
      // before that chunk is freed.
      Mix_HaltChannel(-1);
      Mix_FreeChunk(sound.chunk);
      sound.chunk = chunk;
      return;
    }
  }
  sounds.push_back(Sound{std::string(cue), chunk});
}

void MixerOutput::Play(std::string_view cue) {
  if (!open) return;
  for (const Sound& sound : sounds) {
    if (sound.cue != cue) continue;
    // With every channel busy the newest sound is dropped rather than cutting one short.
    if (Mix_PlayChannel(-1, sound.chunk, 0) >= 0) ++started;
    return;
  }
}

}  // namespace Orvane::Engine::Audio
