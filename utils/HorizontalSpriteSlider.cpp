/*
 * Converts a fraction into the mask's scale and centre and into a world-space handle point. The
 * handle is computed only when the fraction is set, so it does not follow a bar that moves
 * afterwards.
 */
#include "utils/HorizontalSpriteSlider.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"

using Orvane::Utils::HorizontalSpriteSlider;

ORVANE_REGISTER_COMPONENT(HorizontalSpriteSlider, "HorizontalSpriteSlider") {
  auto s = r.Settings(&HorizontalSpriteSlider::settings);
  s.Field("fillSpriteMask", &HorizontalSpriteSlider::Settings::fillSpriteMask);
  s.Field("sliderDirection", &HorizontalSpriteSlider::Settings::sliderDirection);
}

namespace Orvane::Utils {

void HorizontalSpriteSlider::SetCurrentPercent(float value) {
  currentPercent = std::clamp(value, MinValue(), MaxValue());
  Refresh();
}

void HorizontalSpriteSlider::Refresh() {
  const float p = currentPercent;
  float maskCentreX = 0.0f;
  float handleX = 0.0f;
  switch (settings.sliderDirection) {
    case Direction::LeftToRight:
      // With p = 0.25 the mask is centred at -0.375 and covers -0.5 to -0.25, so the handle sits
      // at -0.25.
      maskCentreX = p * 0.5f - 0.5f;
      handleX = p - 0.5f;  // the moving right edge of the fill
      break;
    case Direction::RightToLeft:
      // Mirrored: with p = 0.25 the centre is 0.375 and the mask covers 0.25 to 0.5.
      maskCentreX = 0.5f - p * 0.5f;
      handleX = maskCentreX;  // the centre of the filled part, not its moving edge
      break;
    default:
      throw std::invalid_argument("HorizontalSpriteSlider on " + GetGameObject().Path() + ": slider direction " +
                                  std::to_string(static_cast<std::int32_t>(settings.sliderDirection)) +
                                  " is not supported (expected LeftToRight or RightToLeft)");
  }
  Engine::Transform& mask = settings.fillSpriteMask.Get();
  mask.SetLocalScale(glm::vec3(p, 1.0f, 0.0f));
  mask.SetLocalPosition(glm::vec3(maskCentreX, 0.0f, 0.0f));
  const glm::vec3 handleLocal(handleX, 0.0f, 0.0f);
  // Transformed by the parent, not the mask, whose own scale and offset would distort the point.
  // Without a parent, local and world space coincide.
  handleWorldPosition = mask.Parent() ? mask.Parent()->TransformPoint(handleLocal) : handleLocal;
}

}  // namespace Orvane::Utils
