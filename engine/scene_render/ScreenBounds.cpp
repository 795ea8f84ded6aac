/*
 * Finds the screen rectangle of an object's shapes or of a hit box by projecting points and
 * growing a min/max extent. The scene overloads first pick the topmost camera for the object's
 * layer and return an empty rectangle without one. That one camera serves the whole subtree,
 * whatever layers the descendants are on.
 */
#include "engine/scene_render/ScreenBounds.h"

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/persist/JsonWriter.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/ShapeRenderer.h"

namespace Orvane::Engine {

namespace {

// Starts inside out, so the first point sets both corners and low.x > high.x stays true only while
// no point was added. A single point gives a zero size but is not Empty.
struct Extent {
  glm::vec2 low{std::numeric_limits<float>::max()};
  glm::vec2 high{std::numeric_limits<float>::lowest()};
  bool Empty() const { return low.x > high.x; }
};

// path is a scratch buffer shared through the recursion to save allocations; it is refilled for
// each shape.
void Add(const GameObject& object, const glm::mat4& worldToScreen, BoundsScope scope, std::vector<glm::vec2>& path,
         Extent& extent) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    const auto* shape = dynamic_cast<const ShapeRenderer*>(component.get());
    if (!shape || !shape->IsAlive() || !shape->IsActiveAndEnabled()) continue;
    path.clear();
    shape->BuildPath(path);
    if (path.empty()) path = shape->Points();  // a line: its points
    const glm::mat4 toScreen = worldToScreen * object.GetTransform().LocalToWorldMatrix();
    for (const glm::vec2 local : path) {
      // x and y are taken without dividing by w, which suits an orthographic projection.
      const glm::vec2 p(toScreen * glm::vec4(local, 0.0f, 1.0f));
      extent.low = glm::min(extent.low, p);
      extent.high = glm::max(extent.high, p);
    }
  }
  if (scope == BoundsScope::Own) return;
  for (const auto& child : object.Children()) Add(*child, worldToScreen, scope, path, extent);
}

}  // namespace

Rect ScreenBounds(const GameObject& object, const Render::OrthographicCamera& camera, BoundsScope scope) {
  Extent extent;
  std::vector<glm::vec2> path;
  Add(object, camera.WorldToScreenMatrix(), scope, path, extent);
  if (extent.Empty()) return {};
  return Rect{extent.low.x, extent.low.y, extent.high.x - extent.low.x, extent.high.y - extent.low.y};
}

// Cameras come lowest depth first, so searching from the back finds the topmost: if depths 0 and 5
// both draw the layer, 5 wins. The result outlives the local list, which holds only pointers.
static const Camera* TopCameraFor(const Scene& scene, int layer) {
  std::vector<Camera*> cameras;
  Camera::CollectActive(scene, cameras);
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->DrawsLayer(layer)) return *it;
  return nullptr;
}

Rect ScreenBounds(const Scene& scene, const GameObject& object, BoundsScope scope) {
  const Camera* camera = TopCameraFor(scene, object.Layer());
  return camera ? ScreenBounds(object, camera->View(), scope) : Rect{};
}

Rect ScreenBounds(const Scene& scene, const BoxHitShape3D& box) {
  const Camera* camera = TopCameraFor(scene, box.GetGameObject().Layer());
  if (!camera) return {};
  const Render::OrthographicCamera view = camera->View();
  const OrientedBox world = box.WorldBox();
  Extent extent;
  // Rotation can make any corner the outermost, so all eight are projected. Corner 6 (binary 110)
  // has the signs (-1, 1, 1).
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
    const glm::vec2 p = view.WorldToScreen(world.center + world.rotation * (sign * world.halfExtents));
    extent.low = glm::min(extent.low, p);
    extent.high = glm::max(extent.high, p);
  }
  return Rect{extent.low.x, extent.low.y, extent.high.x - extent.low.x, extent.high.y - extent.low.y};
}

void WriteRect(JsonWriter& json, const Rect& rect) {
  json.BeginArray().Number(rect.x).Number(rect.y).Number(rect.width).Number(rect.height).EndArray();
}

}  // namespace Orvane::Engine
