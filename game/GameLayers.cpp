/*
 * Enters layer 8 as "Cells" and layer 10 as "WorldUI" in the shared layer table.
 */
#include "game/GameLayers.h"

#include "engine/physics/Layers.h"

namespace Orvane::Game {

void DefineGameLayers() {
  Engine::Layers::Shared().Define(CELLS_LAYER, "Cells");
  Engine::Layers::Shared().Define(WORLD_UI_LAYER, "WorldUI");
}

}  // namespace Orvane::Game
