#pragma once
// One level of the storehouse: its number (at least 1) and the model shown while it is the
// current level. Several entries may share a level; their models then show together.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Game::WorkCells::StorehouseCell {

struct StoreHouseCellUpgradeInfo {
  std::int32_t level = 1;
  Engine::Handle<Engine::GameObject> model;

  std::int32_t Level() const { return level; }
  // The model is active exactly when this entry's level is `currenLevel`; an entry without a
  // model shows nothing.
  void UpdateModel(std::int32_t currenLevel) const;
};

// Level data: `{level: 2, model: "@Models/Level2"}`, the level at least 1 (1 when left out).
void DescribeRecord(Engine::RecordFields<StoreHouseCellUpgradeInfo>& r);

}  // namespace Orvane::Game::WorkCells::StorehouseCell
