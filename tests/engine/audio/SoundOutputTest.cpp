/*
 * Checks the way of a sound cue from PlayCue to the output in force, and then the mixer output
 * that plays real samples. The current output and the mute switch are shared by the whole program,
 * so the first test leaves both as it found them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/MixerOutput.h"
#include "engine/audio/SoundCues.h"
#include "engine/audio/ToneSynth.h"
#include "support/ScopedEnvironment.h"

namespace Orvane::Engine::Audio {
namespace {

struct RecordingOutput : ISoundOutput {
  std::vector<std::string> cues;
  // Copies the text, because a string_view does not own it.
  void Play(std::string_view cue) override { cues.emplace_back(cue); }
};

TEST(SoundCues, GoToTheOutputSetForTheScopeAndNowhereWhileMutedOrWithoutOne) {
  PlayCue("before");  // no output: dropped without a word
  RecordingOutput outer;
  {
    ScopedSoundOutput scope(outer);
    PlayCue("coin");
    // A cue played while muted is dropped, not kept for later.
    SetMuted(true);
    PlayCue("muted");
    SetMuted(false);
    {
      RecordingOutput inner;
      // The nested scope takes over from the outer one and gives it back at its end, which is why
      // "tap" reaches the outer output again.
      ScopedSoundOutput nested(inner);
      PlayCue("inner");
      EXPECT_EQ(inner.cues, std::vector<std::string>{"inner"});
    }
    PlayCue("tap");
  }
  PlayCue("after");
  EXPECT_EQ(outer.cues, (std::vector<std::string>{"coin", "tap"}));
  EXPECT_EQ(CurrentSoundOutput(), nullptr);
}

// SDL's dummy audio driver: the real device path, playing into nothing.
TEST(MixerOutput, StartsTheSoundsItHasAndIgnoresCuesItHasNone) {
  // Has to be set before the output is made, since opening the device reads it.
  Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  MixerOutput output;
  ASSERT_TRUE(output.IsOpen());
  output.AddSound("coin",
                  SynthesizeTone(Tone{Waveform::Triangle, {{988.0f, 988.0f, 0.05f, 0.4f}}}, MixerOutput::SAMPLE_RATE));
  output.AddSound("empty", {});
  output.Play("coin");
  output.Play("unknown");
  output.Play("empty");
  // Of three cues only "coin" had samples to start.
  EXPECT_EQ(output.StartedCount(), 1u);
  // A replaced sound keeps its cue.
  output.AddSound("coin",
                  SynthesizeTone(Tone{Waveform::Sine, {{440.0f, 440.0f, 0.05f, 0.4f}}}, MixerOutput::SAMPLE_RATE));
  output.Play("coin");
  EXPECT_EQ(output.StartedCount(), 2u);
}

}  // namespace
}  // namespace Orvane::Engine::Audio
