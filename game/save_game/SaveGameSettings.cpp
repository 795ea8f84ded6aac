/*
 * Registers the settings component and the ranges of its two fields: half a second to an hour
 * between saves, zero to seven days away.
 */
#include "game/save_game/SaveGameSettings.h"

#include "engine/reflect/Registration.h"

using Orvane::Game::SaveGame::SaveGameSettings;

ORVANE_REGISTER_COMPONENT(SaveGameSettings, "SaveGameSettings") {
  r.Settings(&SaveGameSettings::settings)
      .Field("saveIntervalSeconds", &SaveGameSettings::Settings::saveIntervalSeconds)
      .Range(0.5, 3600.0)
      .Field("maxAwaySeconds", &SaveGameSettings::Settings::maxAwaySeconds)
      .Range(0.0, 7.0 * 24.0 * 60.0 * 60.0);
}
