#pragma once
// The game's sounds are made, not recorded: each is a short run of notes rendered into 16-bit
// mono samples. Rendering is deterministic (the noise comes from a fixed-seed generator), so the
// same description always gives the same samples.
//
// A note sweeps its pitch from `startHz` to `endHz` over its length; the phase runs on across
// the sweep and from note to note, so a change of pitch never clicks. Every note fades in over
// `attackSeconds` and out over `releaseSeconds` (both clamped to half the note), so each starts
// and ends at silence.
#include <cstdint>
#include <vector>

namespace Orvane::Engine::Audio {

enum class Waveform { Sine, Triangle, Square, Noise };

struct ToneNote {
  float startHz = 440.0f;
  float endHz = 440.0f;
  float seconds = 0.1f;
  float gain = 0.5f;  // 0..1 of full scale
};

struct Tone {
  Waveform wave = Waveform::Sine;
  std::vector<ToneNote> notes;
  float attackSeconds = 0.004f;
  float releaseSeconds = 0.03f;
};

// The samples of `tone` at `sampleRate` samples a second. NaN or negative lengths, gains and
// pitches count as zero; gains above 1 as 1, notes longer than five seconds as five seconds.
std::vector<std::int16_t> SynthesizeTone(const Tone& tone, int sampleRate);

}  // namespace Orvane::Engine::Audio
