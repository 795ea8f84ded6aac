#pragma once
// One level of the storehouse: its number (at least 1) and the model shown while it is the
// current level. Several entries may share a level; their models then show together.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ValueTraits.h"

namespace Orvane::Game::WorkCells::StorehouseCell {

struct StoreHouseCellUpgradeInfo {
  std::int32_t level = 1;
  Engine::Handle<Engine::GameObject> model;

  std::int32_t Level() const { return level; }
  // The model is active exactly when this entry's level is `currenLevel`; an entry without a
  // model shows nothing.
  void UpdateModel(std::int32_t currenLevel) const;
};

}  // namespace Orvane::Game::WorkCells::StorehouseCell

namespace Orvane::Engine {
// The model is a reference into the storehouse's own tree, so a copied storehouse points at
// its own copy of the model.
template <>
struct ValueTraits<Game::WorkCells::StorehouseCell::StoreHouseCellUpgradeInfo> {
  static std::string Describe() { return "StoreHouseCellUpgradeInfo"; }
  static void Remap(Game::WorkCells::StorehouseCell::StoreHouseCellUpgradeInfo& value, const RemapTable& table) {
    ValueTraits<Handle<GameObject>>::Remap(value.model, table);
  }
};
}  // namespace Orvane::Engine
