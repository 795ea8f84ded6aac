/*
 * Registers the canvas settings and works out how many screen pixels one reference unit takes.
 * World canvases keep a factor of 1, because their sizes are already in local units; screen
 * canvases use the smaller side ratio or the blend from CanvasScaler.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/reflect/Registration.h"

#include <algorithm>

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiCanvas, "UiCanvas") {
  using C = Orvane::Engine::UI::UiCanvas;
  auto s = r.Settings(&C::settings);
  s.Field("renderMode", &C::Settings::renderMode);
  s.Field("sortOrder", &C::Settings::sortOrder);
  s.Field("scaleMode", &C::Settings::scaleMode);
  s.Field("referenceResolution", &C::Settings::referenceResolution);
  s.Field("matchWidthOrHeight", &C::Settings::matchWidthOrHeight).Range(0, 1);
  s.Field("worldCamera", &C::Settings::worldCamera);
}

namespace Orvane::Engine::UI {

float UiCanvas::ScaleFactor(glm::vec2 screenSize) const {
  const glm::vec2 referenceResolution = settings.referenceResolution;
  if (settings.renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
  // A side of zero or less gives 1, which keeps the divisions below defined.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return 1.0f;
  // A 1080 x 1440 screen over 540 x 960 gives min(2, 1.5) = 1.5: the height fits exactly and width
  // is left over.
  if (settings.scaleMode == CanvasScaleMode::Expand)
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
  CanvasScaler scaler;
  scaler.referenceResolution = referenceResolution;
  scaler.matchWidthOrHeight = settings.matchWidthOrHeight;
  return scaler.ScaleFactor(screenSize);
}

}  // namespace Orvane::Engine::UI
