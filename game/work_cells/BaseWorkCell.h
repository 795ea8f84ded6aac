#pragma once
// The common base of every cell of a level: the working cells and the storehouse. It adds
// nothing of its own; the level gathers its cells by this class, and the map finds them by it.
#include "engine/core/Behaviour.h"

namespace Orvane::Game::WorkCells {

class BaseWorkCell : public Engine::Behaviour {
 public:
  ~BaseWorkCell() override = 0;
};

inline BaseWorkCell::~BaseWorkCell() = default;

}  // namespace Orvane::Game::WorkCells
