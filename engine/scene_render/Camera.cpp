/*
 * Keeps a process-wide list of the enabled cameras and turns a camera's settings and transform
 * into an orthographic view. OnEnable and OnDisable maintain the list; CollectActive filters it to
 * one scene and sorts it for drawing. The point conversions build a new view on each call, so they
 * follow the current transform, settings and screen size with no cached state to refresh.
 */
#include "engine/scene_render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/base/InsertionSort.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/base/Log.h"
#include "engine/physics/Layers.h"
#include "engine/scene_render/Screen.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Camera, "Camera") {
  using C = Orvane::Engine::Camera;
  auto s = r.Settings(&C::settings);
  s.Field("orthographicSize", &C::Settings::orthographicSize).Min(0.0001);
  s.Field("depth", &C::Settings::depth);
  s.Field("clearScreen", &C::Settings::clearScreen);
  s.Field("clearColor", &C::Settings::clearColor);
  s.Field("layers", &C::Settings::layers).Tooltip("names of the layers drawn; empty draws every layer");
  s.Field("viewport", &C::Settings::viewport)
      .Tooltip("x, y, width, height as fractions of the screen from its top-left");
  s.Field("nearClip", &C::Settings::nearClip);
  s.Field("farClip", &C::Settings::farClip);
}

namespace Orvane::Engine {

namespace {

// The enabled cameras of every scene, in the order they were enabled. Handles, so a camera that
// went without its OnDisable (a process ending mid-frame) is skipped, never read.
std::vector<Handle<Camera>>& EnabledCameras() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}

}  // namespace

void Camera::OnEnable() { EnabledCameras().emplace_back(*this); }

// Also drops entries whose camera is already gone, so handles left by a missed OnDisable go the
// next time any camera is disabled.
void Camera::OnDisable() {
  std::erase_if(EnabledCameras(), [this](const Handle<Camera>& camera) {
    const Camera* target = camera.TryGet();
    return !target || target == this;
  });
}

void Camera::CollectActive(const Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  for (const Handle<Camera>& handle : EnabledCameras()) {
    Camera* camera = handle.TryGet();
    // The list spans scenes, so the scene test is what keeps another scene's cameras out. The null
    // test must come first.
    if (camera && camera->IsActiveAndEnabled() && camera->GetGameObject().GetScene() == &scene) out.push_back(camera);
  }
  InsertionSort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    // Equal depths fall back to scene order, so the result does not depend on which camera was
    // enabled first: depths 1, 0, 1 come out as 0, then the two 1s in scene order.
    if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
    return ComesFirstInScene(*a, *b);
  });
}

std::uint32_t Camera::CullingMask() const {
  // Only an empty list means all layers. A list of nothing but unknown names leaves the mask at 0,
  // and the camera draws no layer.
  if (settings.layers.empty()) return Layers::ALL_LAYERS;
  std::uint32_t mask = 0;
  for (const std::string& name : settings.layers) {
    if (const auto index = Layers::Shared().IndexOf(name)) {
      mask |= Layers::Bit(*index);
    } else {
      // One flag serves all cameras, so just the first unknown name met in the process is logged.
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
  view.orthographicSize = settings.orthographicSize;
  const glm::vec4& viewport = settings.viewport;
  // Fractions become pixels: (0.5, 0, 0.5, 1) on 540 x 960 gives x 270, y 0, width 270, height
  // 960, the right half.
  view.viewport =
      Rect{viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z * screenSize.x, viewport.w * screenSize.y};
  view.nearClip = settings.nearClip;
  view.farClip = settings.farClip;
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
