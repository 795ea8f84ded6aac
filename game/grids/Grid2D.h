#pragma once
// The level's grid of equal rectangular cells in the world's X-Y plane: converts between cell
// indexes (column, row) and world positions, and finds what stands on a cell by a 2D overlap
// query at the cell's centre. Rows count upward from the grid's origin (its own position);
// columns are centred on it. Single lookups reuse one two-slot result buffer: a result is valid
// only until the next query.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/physics/HitShape2D.h"
#include "game/grids/GridGeometry.h"
#include "game/grids/VerticalGridUtils.h"
#include "game/maps/ICellLookup.h"

namespace Orvane::Game::Grids {

class GridDrawerUtil;

class Grid2D : public Engine::Behaviour, public Maps::ICellLookup {
 public:
  static constexpr int MAX_OBJECTS_ON_CELL = 2;

  glm::vec2 CellSize() const override { return {settings.cellSize.x, settings.cellSize.y}; }
  glm::ivec2 GridSize() const { return settings.gridSize; }
  // The layers the overlap query sees; names that no layer has add nothing.
  std::uint32_t ObjectLayerMask() const;

  bool IsIndexOutBorder(glm::ivec2 index) const { return Geometry().IsIndexOutBorder(index); }
  glm::ivec2 ClampIndexBySize(glm::ivec2 index) const { return Geometry().ClampIndexBySize(index); }
  glm::vec3 GetCellCenterByWorldPosition(const glm::vec3& worldPosition) const;
  glm::ivec2 ConvertWorldPositionToCellIndex(const glm::vec3& position) const override;
  glm::vec3 ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const override;

  bool TryGetColliderByIndex(glm::ivec2 index, Engine::HitShape2D*& collider) const;
  bool TryGetColliderByPosition(const glm::vec3& position, Engine::HitShape2D*& collider) const;
  bool TryGetCollidersByIndex(glm::ivec2 index, std::vector<Engine::HitShape2D*>& colliders) const;
  bool TryGetGamaObjectByIndex(glm::ivec2 index, Engine::GameObject*& object) const;
  bool TryGetGamaObjectByPosition(const glm::vec3& position, Engine::GameObject*& object) const;

  template <class T>
  bool TryGetComponentByIndex(glm::ivec2 index, T*& component) const {
    return ComponentOnFirst(ConvertCellIndexToCellWorldPosition(index), component);
  }
  template <class T>
  bool TryGetComponentByPosition(const glm::vec3& position, T*& component) const {
    return ComponentOnFirst(GetCellCenterByWorldPosition(position), component);
  }
  template <class T>
  bool TryGetComponentsByIndex(glm::ivec2 index, std::vector<T*>& components) const {
    components.clear();
    const int count = UnsafeTryGetCollidersByPosition(ConvertCellIndexToCellWorldPosition(index));
    if (count == 0) return false;
    for (int i = 0; i < count; ++i)
      if (T* found = hitsBuffer[static_cast<std::size_t>(i)]->GetGameObject().GetComponent<T>())
        components.push_back(found);
    return true;
  }

  Engine::GameObject* FindObjectByIndex(glm::ivec2 index) const override;

  // The editor's validation step: keeps the grid drawer in step with this grid.
  void OnValidate() override;

  // The grid's level data; a copy takes these, not the last query's results.
  struct Settings {
    glm::ivec2 gridSize{3, 3};
    glm::vec3 cellSize{1.0f, 1.0f, 1.0f};
    std::vector<std::string> objectLayerMask;  // layer names the query sees
    bool isDrawDebugRaycast = false;
    Engine::Handle<GridDrawerUtil> gridDrawerUtil;
  };
  Settings settings;

 protected:
  // In the editor the drawer is put in step as the grid wakes, not only after an edit.
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  GridGeometry Geometry() const;
  // The overlap query at `point` unchanged; returns how many hit shapes it found (at most 2).
  int UnsafeTryGetCollidersByPosition(const glm::vec3& point) const;
  template <class T>
  bool ComponentOnFirst(const glm::vec3& point, T*& component) const {
    component = nullptr;
    if (UnsafeTryGetCollidersByPosition(point) == 0) return false;
    component = hitsBuffer[0]->GetGameObject().GetComponent<T>();
    return component != nullptr;
  }

  mutable std::array<Engine::HitShape2D*, MAX_OBJECTS_ON_CELL> hitsBuffer{};
  // The mask as last worked out, with the names and the layer table it came from: every query
  // asks for it, and it holds while neither changed.
  struct MaskMemo {
    std::vector<std::string> names;
    std::uint32_t layerChanges = 0;
    std::uint32_t mask = 0;
    bool valid = false;
  };
  mutable MaskMemo maskMemo;
};

}  // namespace Orvane::Game::Grids
