#include "game/GameLayers.h"

#include "engine/physics/Layers.h"

namespace {

// Runs before main: level loading and validation both read the shared table.
[[maybe_unused]] const bool gameLayersDefined = [] {
  Orvane::Engine::Layers::Shared().Define(Orvane::Game::CELLS_LAYER, "Cells");
  Orvane::Engine::Layers::Shared().Define(Orvane::Game::WORLD_UI_LAYER, "WorldUI");
  return true;
}();

}  // namespace
