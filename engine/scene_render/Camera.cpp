#include "engine/scene_render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/InsertionSort.h"
#include "engine/Registration.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/physics/Layers.h"
#include "engine/scene_render/Screen.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Camera, "Camera") {
  using C = Orvane::Engine::Camera;
  r.Field("orthographicSize", &C::orthographicSize).Min(0.0001);
  r.Field("depth", &C::depth);
  r.Field("clearScreen", &C::clearScreen);
  r.Field("clearColor", &C::clearColor);
  r.Field("layers", &C::layers).Tooltip("names of the layers drawn; empty draws every layer");
  r.Field("viewport", &C::viewport).Tooltip("x, y, width, height as fractions of the screen from its top-left");
  r.Field("nearClip", &C::nearClip);
  r.Field("farClip", &C::farClip);
}

namespace Orvane::Engine {

namespace {
void Collect(const GameObject& object, std::vector<Camera*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components())
    if (auto* camera = dynamic_cast<Camera*>(component.get()))
      if (camera->IsAlive() && camera->IsActiveAndEnabled()) out.push_back(camera);
  for (const auto& child : object.Children()) Collect(*child, out);
}
}  // namespace

void Camera::CollectActive(const Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  for (const auto& root : scene.Roots()) Collect(*root, out);
  InsertionSort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

std::uint32_t Camera::CullingMask() const {
  if (layers.empty()) return Layers::ALL_LAYERS;
  std::uint32_t mask = 0;
  for (const std::string& name : layers) {
    if (const auto index = Layers::Shared().IndexOf(name)) {
      mask |= Layers::Bit(*index);
    } else {
      static bool warned = false;
      if (!warned) {
        warned = true;
        Log::Warning("camera on {} draws the unknown layer '{}'", OwnerOrNull() ? OwnerOrNull()->Path() : "?", name);
      }
    }
  }
  return mask;
}

bool Camera::DrawsLayer(int layer) const {
  return Layers::IsValidLayer(layer) && (CullingMask() & Layers::Bit(layer)) != 0;
}

Render::OrthographicCamera Camera::View(glm::vec2 screenSize) const {
  Render::OrthographicCamera view;
  const Transform& transform = GetTransform();
  view.position = transform.Position();
  view.rotation = transform.Rotation();
  view.orthographicSize = orthographicSize;
  view.viewport = Rect{viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z * screenSize.x,
                       viewport.w * screenSize.y};
  view.nearClip = nearClip;
  view.farClip = farClip;
  return view;
}

Render::OrthographicCamera Camera::View() const { return View(Screen::Size()); }
float Camera::Aspect() const { return View().Aspect(); }
Render::Ray Camera::ScreenPointToRay(glm::vec2 screen) const { return View().ScreenPointToRay(screen); }
glm::vec2 Camera::ScreenToViewportPoint(glm::vec2 screen) const { return View().ScreenToViewportPoint(screen); }
glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreen(world); }
glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen, float viewDepth) const {
  return View().ScreenToWorld(screen, viewDepth);
}

}  // namespace Orvane::Engine
