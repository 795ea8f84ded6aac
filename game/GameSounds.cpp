#include "game/GameSounds.h"

namespace Orvane::Game::Sounds {

using Engine::Audio::Tone;
using Engine::Audio::Waveform;

const std::vector<CueSound>& SoundSet() {
  // Short and soft: taps happen constantly, so only the rewards (a coin, a finished mine) ring
  // out. Pitches are notes of C major, so sounds that overlap stay in tune with each other.
  static const std::vector<CueSound> set{
      {TAP, Tone{Waveform::Sine, {{1400.0f, 900.0f, 0.035f, 0.25f}}, 0.002f, 0.02f}},
      {COIN,
       Tone{Waveform::Triangle, {{987.8f, 987.8f, 0.06f, 0.45f}, {1318.5f, 1318.5f, 0.16f, 0.45f}}, 0.003f, 0.08f}},
      {PURCHASE, Tone{Waveform::Triangle,
                      {{523.3f, 523.3f, 0.06f, 0.4f}, {659.3f, 659.3f, 0.06f, 0.4f}, {784.0f, 784.0f, 0.12f, 0.4f}},
                      0.003f,
                      0.05f}},
      {REFUSAL, Tone{Waveform::Square, {{220.0f, 150.0f, 0.18f, 0.3f}}, 0.005f, 0.06f}},
      {STAGE_DONE, Tone{Waveform::Sine, {{392.0f, 392.0f, 0.09f, 0.45f}, {523.3f, 523.3f, 0.2f, 0.45f}}, 0.004f, 0.1f}},
      {MINE_DONE, Tone{Waveform::Triangle,
                       {{523.3f, 523.3f, 0.08f, 0.45f},
                        {659.3f, 659.3f, 0.08f, 0.45f},
                        {784.0f, 784.0f, 0.08f, 0.45f},
                        {1046.5f, 1046.5f, 0.3f, 0.5f}},
                       0.003f,
                       0.15f}},
  };
  return set;
}

}  // namespace Orvane::Game::Sounds
