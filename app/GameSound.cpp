/*
 * Sets the mute state, then, unless headless, fills a mixer with one synthesized tone per entry of
 * the sound set and makes it the current output.
 */
#include "app/GameSound.h"

#include "engine/persist/SettingsStore.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"

namespace Orvane::App {

GameSound::GameSound(bool headless, bool muteThisRun, const Engine::SettingsStore& settings) {
  Engine::Audio::SetMuted(muteThisRun || settings.GetInt(Game::Sounds::MUTED_SETTING_KEY, 0) != 0);
  if (headless) return;
  output = std::make_unique<Engine::Audio::MixerOutput>();
  for (const Game::Sounds::CueSound& sound : Game::Sounds::SoundSet())
    output->AddSound(sound.cue, Engine::Audio::SynthesizeTone(sound.tone, Engine::Audio::MixerOutput::SAMPLE_RATE));
  Engine::Audio::SetSoundOutput(output.get());
}

GameSound::~GameSound() {
  // Withdrawn before `output` is freed, and only while still current, so an output set later stays
  // in place.
  if (output && Engine::Audio::CurrentSoundOutput() == output.get()) Engine::Audio::SetSoundOutput(nullptr);
}

}  // namespace Orvane::App
