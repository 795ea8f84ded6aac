/*
 * Turns short tone descriptions into 16-bit samples and checks their count, loudness and pitch
 * movement. Notes are rendered one after another into a single buffer, so a note's length decides
 * where the next one begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/ToneSynth.h"

namespace Orvane::Engine::Audio {
namespace {

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widening to int first lets -32768 give 32768, which a 16-bit value couldn't hold.
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

TEST(ToneSynth, NotesFollowEachOtherAtTheirLengthsStartAndEndSilentAndStayUnderTheirGain) {
  for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Noise}) {
    const Tone tone{wave, {{440.0f, 880.0f, 0.1f, 0.5f}, {660.0f, 660.0f, 0.05f, 0.25f}}, 0.005f, 0.02f};
    const std::vector<std::int16_t> samples = SynthesizeTone(tone, 20000);
    // 0.1 s and 0.05 s at 20000 samples per second.
    ASSERT_EQ(samples.size(), 2000u + 1000u);
    EXPECT_EQ(samples.front(), 0) << "the fade-in starts at silence";
    EXPECT_EQ(samples[1999], 0) << "each note fades out to silence, so the next starts without a click";
    EXPECT_EQ(samples.back(), 0);
    // The louder note has gain 0.5, so the peak is at most about 16383, with one step allowed for
    // rounding.
    EXPECT_LE(Peak(samples), 32767 / 2 + 1);
    EXPECT_GT(Peak(samples), 32767 / 8) << "the note is audible";
    EXPECT_EQ(SynthesizeTone(tone, 20000), samples) << "the same description makes the same sound";
  }
}

TEST(ToneSynth, ARisingSweepCrossesZeroMoreOftenInItsSecondHalf) {
  // Both fades are zero. A linear sweep would average 650 Hz in the first half and 1550 Hz in the
  // second, about 325 crossings against 775, which leaves room above the factor of two.
  const std::vector<std::int16_t> samples =
      SynthesizeTone(Tone{Waveform::Sine, {{200.0f, 2000.0f, 0.5f, 1.0f}}, 0.0f, 0.0f}, 22050);
  const auto crossings = [&](std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += (samples[i - 1] < 0) != (samples[i] < 0);
    return count;
  };
  const std::size_t half = samples.size() / 2;
  EXPECT_GT(crossings(half, samples.size()), 2 * crossings(0, half));
}

TEST(ToneSynth, UnusableLengthsGainsAndRatesGiveSilenceOrClampedSound) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(SynthesizeTone(Tone{Waveform::Sine, {{440.0f, 440.0f, 0.1f, 0.5f}}}, 0).empty());
  EXPECT_TRUE(SynthesizeTone(Tone{Waveform::Sine, {{440.0f, 440.0f, nan, 0.5f}}}, 8000).empty());
  EXPECT_TRUE(SynthesizeTone(Tone{Waveform::Sine, {{440.0f, 440.0f, -1.0f, 0.5f}}}, 8000).empty());
  // At 100 samples per second the five-second limit gives 500 samples and keeps the buffer small.
  EXPECT_EQ(SynthesizeTone(Tone{Waveform::Sine, {{440.0f, 440.0f, inf, 0.5f}}}, 100).size(), 500u)
      << "a note is at most five seconds long";
  // A gain of 7 must be limited, not wrapped round. Peak would report a sample of -32768 as 32768,
  // so that value fails too.
  EXPECT_LE(Peak(SynthesizeTone(Tone{Waveform::Sine, {{440.0f, 440.0f, 0.1f, 7.0f}}}, 8000)), 32767);
  EXPECT_EQ(Peak(SynthesizeTone(Tone{Waveform::Sine, {{nan, inf, 0.1f, nan}}}, 8000)), 0);
}

}  // namespace
}  // namespace Orvane::Engine::Audio
