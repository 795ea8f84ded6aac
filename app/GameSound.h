#pragma once
// The game's sound for one run: the audio device with the game's sound set, set as the output
// of every sound cue while this object lives. Headless runs open no device and play nothing.
// Muted at start when the player's switch in the settings says so or when asked for the run.
#include <memory>

namespace Orvane::Engine {
class SettingsStore;
namespace Audio {
class MixerOutput;
}
}  // namespace Orvane::Engine

namespace Orvane::App {

class GameSound {
 public:
  GameSound(bool headless, bool muteThisRun, const Engine::SettingsStore& settings);
  ~GameSound();
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;

 private:
  std::unique_ptr<Engine::Audio::MixerOutput> output;
};

}  // namespace Orvane::App
