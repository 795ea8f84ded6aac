#pragma once
// Editor aid: highlights one cell of a grid, chosen by index or by a marker object's position,
// and reports (through its editor button) when nothing stands on it.
#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"

namespace Orvane::Game::Grids {

class Grid2D;

class DebugGridComponent : public Engine::Behaviour {
 public:
  // The cell the drawing picks now: by the marker's position, else by index, else (0, 0).
  glm::ivec2 ChosenIndex() const;
  glm::ivec2 IndexReadOnly() const { return indexReadOnly; }

  void OnDrawGizmos() override;
  // Editor button: warns when no object stands on the highlighted cell.
  void HighLightObjectByIndex();

  // The tool's level data; a copy takes these, not the cell it last drew.
  struct Settings {
    Engine::Handle<Grid2D> grid;
    bool isByIndex = true;
    glm::ivec2 index{0, 0};
    bool isByPosition = false;
    Engine::Handle<Engine::Transform> currentPos;
    Engine::Color indexColorHighlight{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  bool IsIndexOutBorder() const;

  glm::ivec2 indexReadOnly{0, 0};
};

}  // namespace Orvane::Game::Grids
