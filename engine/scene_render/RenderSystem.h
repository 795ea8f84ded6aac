#pragma once
// Draws a scene's frame onto a canvas. Wiring, in the app (after creating the window and its
// canvas):
//
//   RenderSystem renderSystem;
//   scene.drawPhase = [&] { renderSystem.Draw(scene, canvas); window.Present(); };
//
// Order of one frame:
//   1. every active camera, lower depth first: clears its viewport (when it clears), then draws
//      the active renderers on its layers through its view (DrawList: order, then depth);
//   2. world-space canvases, each through its world-interface camera;
//   3. screen-space canvases, by sort order (higher on top);
//   4. the debug overlay (DebugDraw's commands through the first camera), only while DebugDraw
//      is enabled.
// Screen::Size() becomes the canvas's output size first. The lists are kept between frames, so
// a steady frame allocates nothing once warm.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiTree.h"

namespace Orvane::Engine {

class Camera;
class GameObject;
class Renderer;
class Scene;

namespace Render {
class Canvas;
}

class RenderSystem {
 public:
  static constexpr Color NO_CAMERA_COLOR = Color::BLACK;

  void Draw(Scene& scene, Render::Canvas& canvas);

  // What the last frame drew: commands of the last camera's list, interface nodes.
  std::size_t LastCommandCount() const { return list.Size(); }
  const UI::UiTree& Interface() const { return tree; }

 private:
  void Collect(GameObject& object);
  void DrawDebug(Render::Canvas& canvas, const Camera& camera, glm::vec2 screenSize);

  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  Render::DrawList list;
  UI::UiTree tree;
};

}  // namespace Orvane::Engine
