#pragma once
// How a level keeps the player's game: how often it is saved while playing, and how much time
// away is played through when the player comes back. A level without this component keeps its
// game with the defaults.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Game::SaveGame {

class SaveGameSettings : public Engine::Behaviour {
 public:
  static constexpr float DEFAULT_SAVE_INTERVAL_SECONDS = 5.0f;
  static constexpr float DEFAULT_MAX_AWAY_SECONDS = 8.0f * 60.0f * 60.0f;

  float SaveIntervalSeconds() const { return settings.saveIntervalSeconds; }
  float MaxAwaySeconds() const { return settings.maxAwaySeconds; }

  struct Settings {
    float saveIntervalSeconds = DEFAULT_SAVE_INTERVAL_SECONDS;
    float maxAwaySeconds = DEFAULT_MAX_AWAY_SECONDS;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::Game::SaveGame
