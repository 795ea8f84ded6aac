/*
 * Draws one frame of a scene: the renderers once per camera, then the interface, then the debug
 * shapes. Renderers are collected once and filtered by layer for each camera, while the draw list
 * is emptied and refilled per camera. The camera and renderer lists hold raw pointers rebuilt at
 * the start of each Draw, so they must not be used once the scene may have changed.
 */
#include "engine/scene_render/RenderSystem.h"

#include <array>

#include "engine/render/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Renderer.h"
#include "engine/scene_render/Screen.h"

namespace Orvane::Engine {

namespace {
Color ToColor(const glm::vec4& c) { return Color(c.x, c.y, c.z, c.w); }
}  // namespace

void RenderSystem::Collect(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components())
    if (component->HasRole(Component::ROLE_RENDERER)) {
      // Renderer's constructor sets the role, which makes this static cast valid without a
      // dynamic_cast per component.
      auto* renderer = static_cast<Renderer*>(component.get());
      if (renderer->IsAlive() && renderer->IsActiveAndEnabled()) renderers.push_back(renderer);
    }
  for (const auto& child : object.Children()) Collect(*child);
}

void RenderSystem::Draw(Scene& scene, Render::Canvas& canvas) {
  const glm::ivec2 output = canvas.OutputSize();
  const glm::vec2 screenSize(static_cast<float>(output.x), static_cast<float>(output.y));
  // Set before the cameras are used, so that Camera::View() without a size agrees with this
  // frame's canvas.
  Screen::SetSize(screenSize);

  Camera::CollectActive(scene, cameras);
  renderers.clear();
  for (const auto& root : scene.Roots()) Collect(*root);

  // With no camera, the loop below would clear nothing. The interface is still drawn afterwards.
  if (cameras.empty()) canvas.Clear(NO_CAMERA_COLOR);
  for (Camera* camera : cameras) {
    const Render::OrthographicCamera view = camera->View(screenSize);
    // The exact float comparison holds for the default viewport, since multiplying the size by 0
    // and 1 loses no precision.
    const bool fullScreen = view.viewport == Rect{0.0f, 0.0f, screenSize.x, screenSize.y};
    if (!fullScreen) canvas.PushClip(view.viewport);
    if (camera->ClearsScreen()) {
      if (fullScreen)
        canvas.Clear(camera->ClearColor());
      else
        canvas.FillRect(view.viewport, camera->ClearColor());
    }
    list.Clear();
    const std::uint32_t mask = camera->CullingMask();
    for (Renderer* renderer : renderers) {
      const int layer = renderer->GetGameObject().Layer();
      // The range test guards the shift, which is undefined for negative counts and for 32 or
      // more. Layer 3 is the bit worth 8, so a mask of 10 (8 + 2) draws it.
      if (layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0) renderer->Submit(list);
    }
    list.Draw(canvas, view);
    if (!fullScreen) canvas.PopClip();
  }

  tree.Build(scene, screenSize, cameras, &canvas);
  // World nodes occupy the front of the tree's list, so drawing the rest second puts screen
  // canvases on top of them.
  tree.Draw(canvas, 0, tree.WorldNodeCount());
  tree.Draw(canvas, tree.WorldNodeCount(), tree.Nodes().size());

  if (DebugDraw::IsEnabled() && !cameras.empty()) DrawDebug(canvas, *cameras.front(), screenSize);
}

void RenderSystem::DrawDebug(Render::Canvas& canvas, const Camera& camera, glm::vec2 screenSize) {
  const Render::OrthographicCamera view = camera.View(screenSize);
  const float pixelsPerUnit = view.PixelsPerUnit();
  for (const DebugCommand& command : DebugDraw::Commands()) {
    const Color color = ToColor(command.color);
    switch (command.shape) {
      case DebugShape::Line:
      case DebugShape::Ray:
        canvas.DrawLine(view.WorldToScreen(command.from), view.WorldToScreen(command.to), color, 2.0f);
        break;
      case DebugShape::Sphere:
        if (command.solid)
          canvas.FillCircle(view.WorldToScreen(command.from), command.radius * pixelsPerUnit, color);
        else
          canvas.DrawCircle(view.WorldToScreen(command.from), command.radius * pixelsPerUnit, color, 2.0f);
        break;
      case DebugShape::Box: {
        const glm::vec3 h = command.size * 0.5f;
        std::array<glm::vec2, 8> corners;
        // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 (binary 101) is (+h.x, -h.y,
        // +h.z).
        for (int i = 0; i < 8; ++i) {
          const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
          corners[static_cast<std::size_t>(i)] = view.WorldToScreen(command.from + command.rotation * local);
        }
        // The corner numbers of a pair differ in one bit, so each pair is an edge along one axis:
        // 0-1 along x, 0-2 along y, 0-4 along z.
        static constexpr int EDGES[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                             {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& edge : EDGES)
          canvas.DrawLine(corners[static_cast<std::size_t>(edge[0])], corners[static_cast<std::size_t>(edge[1])], color,
                          2.0f);
        break;
      }
      case DebugShape::Label:
        canvas.DrawText(command.text, view.WorldToScreen(command.from),
                        Render::TextStyle{.size = 16.0f, .color = color});
        break;
    }
  }
}

}  // namespace Orvane::Engine
