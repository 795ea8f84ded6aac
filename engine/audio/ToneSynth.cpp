/*
 * Renders a tone into one buffer, note by note: the swept pitch advances a phase counted in turns,
 * the phase picks a wave value, and envelope and gain scale it before it is rounded to 16 bits.
 * Phase and noise state live outside the note loop and carry over between notes.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane::Engine::Audio {

namespace {

float Sanitized(float value, float high) {
  if (std::isnan(value) || value < 0.0f) return 0.0f;
  return std::min(value, high);
}

float Wave(Waveform wave, double phase, std::uint32_t& noiseState) {
  const double turn = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * turn));
    // Rises from -1 at turn 0 to 1 at 0.5, then falls back: 0.25 and 0.75 both give 0.
    case Waveform::Triangle: return static_cast<float>(turn < 0.5 ? 4.0 * turn - 1.0 : 3.0 - 4.0 * turn);
    case Waveform::Square: return turn < 0.5 ? 0.6f : -0.6f;  // softened: a full square is harsh
    case Waveform::Noise:
      noiseState = noiseState * 1664525u + 1013904223u;
      // The top 24 bits divided by 2^23 lie in 0 to just under 2, so the result lies in -1 to just
      // under 1.
      return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0.0f;
}

}  // namespace

std::vector<std::int16_t> SynthesizeTone(const Tone& tone, int sampleRate) {
  std::vector<std::int16_t> samples;
  if (sampleRate <= 0) return samples;
  constexpr float LONGEST_NOTE_SECONDS = 5.0f;
  const double rate = static_cast<double>(sampleRate);
  std::uint32_t noiseState = 0x2545f491u;
  double phase = 0.0;
  for (const ToneNote& note : tone.notes) {
    const float seconds = Sanitized(note.seconds, LONGEST_NOTE_SECONDS);
    const float gain = Sanitized(note.gain, 1.0f);
    const auto count = static_cast<std::size_t>(seconds * rate);
    // A note shorter than one sample adds nothing, and `count` is never zero in the divisions
    // below.
    if (count == 0) continue;
    // Half the note is the limit for each fade. At 22050 Hz a 0.01 s note has 220 samples, so a
    // 0.03 s release is cut to 110.
    const double attack = std::min<double>(Sanitized(tone.attackSeconds, seconds) * rate, count / 2.0);
    const double release = std::min<double>(Sanitized(tone.releaseSeconds, seconds) * rate, count / 2.0);
    const double startHz = Sanitized(note.startHz, 20000.0f);
    const double endHz = Sanitized(note.endHz, 20000.0f);
    samples.reserve(samples.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(count);
      phase += (startHz + (endHz - startHz) * t) / rate;
      double envelope = 1.0;
      if (attack > 0.0 && static_cast<double>(i) < attack) envelope = static_cast<double>(i) / attack;
      const double fromEnd = static_cast<double>(count - 1 - i);
      if (release > 0.0 && fromEnd < release) envelope = std::min(envelope, fromEnd / release);
      const double value = Wave(tone.wave, phase, noiseState) * envelope * gain;
      samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0)));
    }
  }
  return samples;
}

}  // namespace Orvane::Engine::Audio
