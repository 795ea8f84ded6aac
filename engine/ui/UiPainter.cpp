/*
 * Carries layout rectangles through toScreen and draws them on the canvas. The drawing methods
 * first multiply their colour by the group alpha and return early when it leaves nothing visible,
 * then use AxisAligned to choose between the canvas's upright calls and its polygon, quad or
 * transformed-text calls. FittedTextSize only measures; its result is meant as the style size for
 * a later DrawText.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/ReadableText.h"

namespace Orvane::Engine::UI {

UiPainter::UiPainter(Render::Canvas& canvas, const glm::mat3& toScreen, float alpha, float unitScale)
    : canvas(canvas), toScreen(toScreen), alpha(alpha), unitScale(unitScale) {}

// glm indexes columns first, so these are the two off-diagonal terms. Mirroring passes the test,
// while a quarter turn fails it even though its boxes stay upright.
bool UiPainter::AxisAligned() const { return std::abs(toScreen[0][1]) < 1e-6f && std::abs(toScreen[1][0]) < 1e-6f; }

glm::vec2 UiPainter::ToScreen(glm::vec2 p) const {
  const glm::vec3 s = toScreen * glm::vec3(p, 1.0f);
  return {s.x, s.y};
}

Rect UiPainter::ToScreen(const Rect& r) const {
  const glm::vec2 a = ToScreen(glm::vec2(r.x, r.y));
  const glm::vec2 b = ToScreen(glm::vec2(r.Right(), r.y));
  const glm::vec2 c = ToScreen(glm::vec2(r.Right(), r.Bottom()));
  const glm::vec2 d = ToScreen(glm::vec2(r.x, r.Bottom()));
  // All four corners take part because rotation or mirroring can make any of them the outermost
  // one.
  const glm::vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
  const glm::vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UiPainter::FillRect(const Rect& r, Color color, float cornerRadius) {
  color = color.MultipliedAlpha(alpha);
  if (color.a <= 0.0f || r.IsEmpty()) return;
  if (AxisAligned()) {
    const Rect screen = ToScreen(r);
    // Only the vertical scale counts: radius 8 with unitScale 2 and a y factor of 1.5 gives 24
    // pixels.
    const float radius = cornerRadius * unitScale * std::abs(toScreen[1][1]);
    if (radius > 0.0f)
      canvas.FillRoundedRect(screen, radius, color);
    else
      canvas.FillRect(screen, color);
    return;
  }
  // The corners go round the rectangle in order, so the outline does not cross itself.
  const std::array<glm::vec2, 4> corners = {ToScreen(glm::vec2(r.x, r.y)), ToScreen(glm::vec2(r.Right(), r.y)),
                                            ToScreen(glm::vec2(r.Right(), r.Bottom())),
                                            ToScreen(glm::vec2(r.x, r.Bottom()))};
  canvas.FillPolygon(corners, color);
}

void UiPainter::DrawImage(std::string_view path, const Rect& r, Color tint) {
  tint = tint.MultipliedAlpha(alpha);
  if (tint.a <= 0.0f || r.IsEmpty()) return;
  if (AxisAligned()) {
    canvas.DrawImage(path, ToScreen(r), tint);
    return;
  }
  canvas.DrawImageQuad(path,
                       {ToScreen(glm::vec2(r.x, r.y)), ToScreen(glm::vec2(r.Right(), r.y)),
                        ToScreen(glm::vec2(r.Right(), r.Bottom())), ToScreen(glm::vec2(r.x, r.Bottom()))},
                       tint);
}

float UiPainter::TextScale() const {
  // The second column is where the map sends the layout's y axis; its length is the vertical scale
  // even when the text is rotated.
  const float axis = AxisAligned() ? std::abs(toScreen[1][1]) : glm::length(glm::vec2(toScreen[1]));
  return unitScale * axis;
}

float UiPainter::FittedTextSize(std::string_view text, const Rect& r, const Render::TextStyle& style) {
  const float scale = TextScale();
  // The negated comparison also catches a NaN scale, which would otherwise reach the division at
  // the end.
  if (text.empty() || !(scale > 0.0f)) return style.size;
  const glm::ivec2 output = canvas.OutputSize();
  const float readable = Render::ReadablePixels(glm::vec2(output));
  const float natural = style.size * scale;
  // The box in screen pixels along the text's own axes.
  const glm::vec2 box{r.width * glm::length(glm::vec2(toScreen[0])), r.height * glm::length(glm::vec2(toScreen[1]))};
  const auto fits = [&](float pixels) {
    const glm::vec2 size = canvas.MeasureText(text, pixels, style.bold, style.lineSpacing);
    // Half a pixel of overflow is tolerated, and a box side of zero or less sets no limit.
    return (box.x <= 0.0f || size.x <= box.x + 0.5f) && (box.y <= 0.0f || size.y <= box.y + 0.5f);
  };
  // Small text is raised to the readable size: natural 9 with readable 12 starts at 12.
  float pixels = std::round(std::max(natural, readable));
  if (!fits(pixels)) {
    // Text grows about in proportion to its size: one guess, then whole pixels down.
    const glm::vec2 size = canvas.MeasureText(text, pixels, style.bold, style.lineSpacing);
    float ratio = 1.0f;
    if (box.x > 0.0f && size.x > 0.0f) ratio = std::min(ratio, box.x / size.x);
    if (box.y > 0.0f && size.y > 0.0f) ratio = std::min(ratio, box.y / size.y);
    // The side that overflows more sets the ratio. Text at 40 pixels measuring 300 wide in a box
    // of 200 drops to floor(26.67) = 26. The loop then steps down until the text fits or reaches
    // the readable size, where it stops even if the text still overflows.
    pixels = std::max(readable, std::floor(pixels * ratio));
    while (pixels > readable && !fits(pixels)) pixels = std::max(readable, pixels - 1.0f);
  }
  // Back to reference units, because DrawText applies the same scale again.
  return pixels / scale;
}

Render::DrawnText UiPainter::DrawText(std::string_view text, const Rect& r, Render::TextStyle style) {
  style.color = style.color.MultipliedAlpha(alpha);
  if (text.empty() || style.color.a <= 0.0f) return {};
  if (AxisAligned()) {
    style.size *= unitScale * std::abs(toScreen[1][1]);
    // Below one pixel nothing is drawn, and the empty result tells the caller so.
    if (style.size < 1.0f) return {};
    canvas.DrawText(text, ToScreen(r), style);
    return canvas.LastText();
  }
  // Laid out about the alignment point of the box, carried by the whole map.
  glm::vec2 anchor{r.x, r.y};
  if (style.horizontal == Render::HorizontalAlignment::Center) anchor.x += r.width * 0.5f;
  if (style.horizontal == Render::HorizontalAlignment::Right) anchor.x += r.width;
  if (style.vertical == Render::VerticalAlignment::Middle) anchor.y += r.height * 0.5f;
  if (style.vertical == Render::VerticalAlignment::Bottom) anchor.y += r.height;
  style.size *= unitScale;
  glm::mat3 layoutToScreen = toScreen;
  // Only the translation column changes: the origin moves to the alignment point while the map
  // keeps its rotation and scale. That is why style.size takes unitScale alone above; including
  // the map's scale there would apply it twice.
  layoutToScreen[2] = toScreen * glm::vec3(anchor, 1.0f);
  canvas.DrawTextTransformed(text, style, layoutToScreen);
  return canvas.LastText();
}

}  // namespace Orvane::Engine::UI
