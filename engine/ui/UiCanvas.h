#pragma once
// The root of an interface tree. Screen space: it covers the whole screen and scales its
// elements from the reference resolution (540 x 960 by default) so that the reference area
// always fits (`Expand`: the smaller of width and height ratio) or by CanvasScaler's blend of
// width and height (`MatchWidthOrHeight`). World space: placed by its object's transform, its
// own RectTransform's size delta (local units) is its rectangle, drawn by `worldCamera` (empty:
// the camera of highest depth that draws the canvas's layer). Screen canvases draw after the
// world, in `sortOrder` (higher on top); world canvases before them.
#include "engine/reflect/EnumTraits.h"
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/scene_render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace Orvane::Engine::UI {

enum class CanvasRenderMode : std::int32_t { ScreenSpace = 0, WorldSpace = 1 };
enum class CanvasScaleMode : std::int32_t { Expand = 0, MatchWidthOrHeight = 1 };

class UiCanvas : public Behaviour {
 public:
  UiCanvas() { AddRole(ROLE_UI_CANVAS); }

  struct Settings {
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    glm::vec2 referenceResolution = CanvasScaler::DEFAULT_REFERENCE_RESOLUTION;
    float matchWidthOrHeight = 0.0f;
    Handle<Camera> worldCamera;
  };
  Settings settings;

  CanvasRenderMode RenderMode() const { return settings.renderMode; }
  int SortOrder() const { return settings.sortOrder; }
  const Handle<Camera>& WorldCamera() const { return settings.worldCamera; }

  // Screen pixels per reference unit for a screen of `screenSize` pixels.
  float ScaleFactor(glm::vec2 screenSize) const;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Engine::UI

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::UI::CanvasRenderMode> {
  using E = Orvane::Engine::UI::CanvasRenderMode;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::ScreenSpace, "ScreenSpace"},
                                                              {E::WorldSpace, "WorldSpace"}};
};

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::UI::CanvasScaleMode> {
  using E = Orvane::Engine::UI::CanvasScaleMode;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::Expand, "Expand"},
                                                              {E::MatchWidthOrHeight, "MatchWidthOrHeight"}};
};
