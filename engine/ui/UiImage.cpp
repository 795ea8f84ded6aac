/*
 * Paints a rectangle or an image, whole or cut to a horizontal share. Paint takes the visible part
 * from FilledRect, then follows one of three paths: image, rounded partial bar or plain fill. A
 * clip is used only when the painter's map is axis-aligned, and it is popped again before Paint
 * returns, so later drawing is not cut by it.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiPainter.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiImage, "UiImage") {
  using C = Orvane::Engine::UI::UiImage;
  // The colour and pointer flag live in the base's own record, apart from imageSettings.
  r.Base<Orvane::Engine::UI::UiGraphic>();
  auto s = r.Settings(&C::imageSettings);
  s.Field("imagePath", &C::ImageSettings::imagePath)
      .LevelImage()
      .Tooltip("a PNG inside the level folder, relative to it");
  s.Field("cornerRadius", &C::ImageSettings::cornerRadius).Min(0);
  s.Field("fillMethod", &C::ImageSettings::fillMethod);
  s.Field("fillOrigin", &C::ImageSettings::fillOrigin);
  s.Field("fillAmount", &C::ImageSettings::fillAmount).Range(0, 1);
}

namespace Orvane::Engine::UI {

void UiImage::SetFillAmount(float value) { imageSettings.fillAmount = std::clamp(value, 0.0f, 1.0f); }

Rect UiImage::FilledRect(const Rect& rect) const {
  if (imageSettings.fillMethod != ImageFillMethod::Horizontal) return rect;
  // Clamped here as well because fillAmount is a public field and can be written without
  // SetFillAmount.
  const float width = rect.width * std::clamp(imageSettings.fillAmount, 0.0f, 1.0f);
  if (imageSettings.fillOrigin == ImageFillOrigin::Left) return {rect.x, rect.y, width, rect.height};
  // With x 10, width 200 and amount 0.25 the fill is 50 wide and starts at 210 - 50 = 160.
  return {rect.Right() - width, rect.y, width, rect.height};
}

void UiImage::Paint(UiPainter& painter, const Rect& rect) {
  const Rect filled = FilledRect(rect);
  if (filled.IsEmpty()) return;
  const std::string& imagePath = imageSettings.imagePath;
  const float cornerRadius = imageSettings.cornerRadius;
  const bool partial = imageSettings.fillMethod == ImageFillMethod::Horizontal && filled.width < rect.width;
  if (!imagePath.empty()) {
    // An image is cut, not squeezed: the full image is drawn under a clip of the filled part.
    if (partial && painter.AxisAligned()) painter.Target().PushClip(painter.ToScreen(filled));
    // Under a map that is not axis-aligned no clip was pushed, so the image is drawn into the
    // filled part itself.
    painter.DrawImage(imagePath, partial && !painter.AxisAligned() ? filled : rect, DrawColor());
    if (partial && painter.AxisAligned()) painter.Target().PopClip();
    return;
  }
  if (partial && cornerRadius > 0.0f && painter.AxisAligned()) {
    // A rounded bar keeps its rounded ends: the whole shape, clipped to the filled part.
    painter.Target().PushClip(painter.ToScreen(filled));
    painter.FillRect(rect, DrawColor(), cornerRadius);
    painter.Target().PopClip();
    return;
  }
  // A partial bar with square corners needs no clip: filling the cut rectangle gives the same
  // shape.
  painter.FillRect(filled, DrawColor(), cornerRadius);
}

}  // namespace Orvane::Engine::UI
