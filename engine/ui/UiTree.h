#pragma once
// The laid-out interface of a scene for one moment: every shown element of every active canvas,
// in drawing order (world canvases first in scene order, then screen canvases by sort order,
// each tree parent before children). Drawing walks it forwards; pointer hits walk it backwards,
// so the topmost element is hit first. Rebuilt by its users whenever they need it; its storage
// is kept, so rebuilding a steady interface allocates nothing.
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/base/Rect.h"
#include "engine/ui/RectLayout.h"

namespace Orvane::Engine {
class Camera;
class GameObject;
class Scene;
namespace Render {
class Canvas;
}
}  // namespace Orvane::Engine

namespace Orvane::Engine::UI {

class RectTransform;
class UiCanvas;

struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rectTransform = nullptr;  // null for an object without one (it passes its parent's rect on)
  UiCanvas* canvas = nullptr;
  Rect rect;                 // layout space of the canvas: pixels (screen) or local units (world), y down
  glm::mat3 toScreen{1.0f};  // layout space to screen pixels, the element's scale included
  float unitScale = 1.0f;    // layout units per reference unit
  float alpha = 1.0f;        // canvas groups multiplied down
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;  // `clip` limits it (a mask above)
  Rect clip;             // screen pixels
  bool worldSpace = false;
  bool insidePanel = false;  // under the scene's input panel
};

class UiTree {
 public:
  // Lays out every active canvas of `scene` for a screen of `screenSize` pixels; world canvases
  // use their camera among `cameras` (active cameras in depth order). `measure`, when given,
  // measures the texts that boxes fit to (FitToText); without it those boxes keep their size.
  void Build(Scene& scene, glm::vec2 screenSize, std::span<Camera* const> cameras, Render::Canvas* measure = nullptr);

  std::span<const UiNode> Nodes() const { return nodes; }

  // Draws every graphic of the nodes from `first` to `last` (exclusive), masks clipping.
  void Draw(Render::Canvas& canvas, std::size_t first, std::size_t last) const;
  // The index past the last world canvas node: world canvases draw before screen ones.
  std::size_t WorldNodeCount() const { return worldNodeCount; }

  // Whether the node's shown rectangle (and its clip) covers the screen point.
  static bool Contains(const UiNode& node, glm::vec2 screen);
  // The node at `screen` that takes pointer events (a raycast target graphic that blocks
  // raycasts), topmost first, written into `out` (cleared first). Skips the input panel's subtree
  // unless `includePanel`.
  void HitAll(glm::vec2 screen, bool includePanel, std::vector<const UiNode*>& out) const;

 private:
  void Walk(GameObject& object, const UiNode& parent, int panelDepth);
  RectLayout LayoutOf(const GameObject& object, const RectTransform& rect, const UiNode& parent) const;

  std::vector<UiNode> nodes;
  std::vector<UiCanvas*> canvases;
  std::size_t worldNodeCount = 0;
  std::vector<Handle<RectTransform>> shownBefore;
  std::vector<Handle<RectTransform>> shownNow;
  GameObject* panel = nullptr;
  Render::Canvas* measurer = nullptr;
  bool landscape = false;
};

}  // namespace Orvane::Engine::UI
