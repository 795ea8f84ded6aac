#include "engine/ui/UiCanvas.h"

#include "engine/Registration.h"

#include <algorithm>

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiCanvas, "UiCanvas") {
  using C = Orvane::Engine::UI::UiCanvas;
  r.Field("renderMode", &C::renderMode);
  r.Field("sortOrder", &C::sortOrder);
  r.Field("scaleMode", &C::scaleMode);
  r.Field("referenceResolution", &C::referenceResolution);
  r.Field("matchWidthOrHeight", &C::matchWidthOrHeight).Range(0, 1);
  r.Field("worldCamera", &C::worldCamera);
}

namespace Orvane::Engine::UI {

float UiCanvas::ScaleFactor(glm::vec2 screenSize) const {
  if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return 1.0f;
  if (scaleMode == CanvasScaleMode::Expand)
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
  CanvasScaler scaler;
  scaler.referenceResolution = referenceResolution;
  scaler.matchWidthOrHeight = matchWidthOrHeight;
  return scaler.ScaleFactor(screenSize);
}

}  // namespace Orvane::Engine::UI
