#pragma once
// The names of the game's sound cues (see engine/audio/SoundCues.h): the game raises them at
// the moment they name, and the program's sound set gives each its sound.
#include <string_view>
#include <vector>

#include "engine/audio/ToneSynth.h"

namespace Orvane::Game::Sounds {

inline constexpr std::string_view TAP = "tap";                // a tap on a cell of the shaft
inline constexpr std::string_view COIN = "coin";              // a pile emptied into the gold by a tap
inline constexpr std::string_view PURCHASE = "purchase";      // a worker, a mine or an upgrade bought
inline constexpr std::string_view REFUSAL = "refusal";        // a dragged worker refused by a cell
inline constexpr std::string_view STAGE_DONE = "stage_done";  // a tunnel dug through
inline constexpr std::string_view MINE_DONE = "mine_done";    // a mine built

// The settings entry of the player's mute switch: 1 muted, 0 or absent sound on.
inline constexpr std::string_view MUTED_SETTING_KEY = "SoundMuted";

struct CueSound {
  std::string_view cue;
  Engine::Audio::Tone tone;
};

// Every cue above with its sound, made by the tone generator.
const std::vector<CueSound>& SoundSet();

}  // namespace Orvane::Game::Sounds
