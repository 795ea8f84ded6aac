#include "game/save_game/SaveGameSettings.h"

using Orvane::Game::SaveGame::SaveGameSettings;

ORVANE_REGISTER_COMPONENT(SaveGameSettings, "SaveGameSettings") {
  r.Field("saveIntervalSeconds", &SaveGameSettings::saveIntervalSeconds).Range(0.5, 3600.0);
  r.Field("maxAwaySeconds", &SaveGameSettings::maxAwaySeconds).Range(0.0, 7.0 * 24.0 * 60.0 * 60.0);
}
