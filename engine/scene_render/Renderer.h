#pragma once
// The base of everything drawn in the world by cameras: a behaviour whose object's full 3D
// transform places its local shape. Only active and enabled renderers draw, each on its
// object's layer. `order` ranks above depth (see DrawList); `mask`, when set and active, limits
// the drawing to that sprite mask's rectangle.
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/core/Object.h"
#include "engine/scene_render/SpriteMask.h"

namespace Orvane::Engine {

namespace Render {
class DrawList;
}

class Renderer : public Behaviour {
 public:
  struct Settings {
    int order = 0;
    Handle<SpriteMask> mask;
  };
  Settings settings;

  int Order() const { return settings.order; }
  const Handle<SpriteMask>& Mask() const { return settings.mask; }
  void SetMask(Handle<SpriteMask> value) { settings.mask = std::move(value); }

  // Adds this renderer's commands to `list`.
  void Submit(Render::DrawList& list);

 protected:
  Renderer() { AddRole(ROLE_RENDERER); }
  bool WantsUpdate() const override { return false; }

  // What the renderer draws, its object's local-to-world matrix given.
  virtual void SubmitShape(Render::DrawList& list, const glm::mat4& model) = 0;
  // A filled polygon in local space, clipped by the mask when there is one.
  void SubmitPolygon(Render::DrawList& list, std::span<const glm::vec2> local, const glm::mat4& model, Color color);
  // The same with the polygon's triangles (TriangulatePolygon's), passed on while the mask leaves
  // the polygon whole; a polygon the mask cuts is cut into triangles again where it is drawn.
  void SubmitPolygon(Render::DrawList& list, std::span<const glm::vec2> local, std::span<const int> triangles,
                     const glm::mat4& model, Color color);
  // The mask's rectangle in local space; false when there is no active mask.
  bool MaskRect(const glm::mat4& model, glm::vec2& low, glm::vec2& high, bool& hidden) const;

 private:
  std::vector<glm::vec2> clipped;  // scratch, reused every frame
  std::vector<glm::vec2> clipScratch;
};

// Clips a polygon to the axis-aligned rectangle low..high (Sutherland-Hodgman) into `out`.
void ClipPolygonToRect(std::span<const glm::vec2> polygon, glm::vec2 low, glm::vec2 high, std::vector<glm::vec2>& out,
                       std::vector<glm::vec2>& scratch);

}  // namespace Orvane::Engine
