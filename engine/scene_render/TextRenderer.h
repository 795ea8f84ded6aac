#pragma once
// A text label in the world, aligned about its object's origin, `size` world units high per
// line. Reads colour mark-up (<color=#RRGGBB>...</color>) and '\n' line breaks.
#include <string>

#include "engine/render/DrawnText.h"
#include "engine/render/TextStyle.h"
#include "engine/scene_render/Renderer.h"

namespace Orvane::Engine {

class TextRenderer : public Renderer {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string_view value) { text.assign(value); }
  Color TextColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetSize(float value) { size = value; }
  void SetAlignment(Render::HorizontalAlignment h, Render::VerticalAlignment v) {
    horizontal = h;
    vertical = v;
  }
  // Where the last frame drew it (not drawn while inactive, empty or masked away).
  const Render::DrawnText& Drawn() const { return drawn; }

 protected:
  void SubmitShape(Render::DrawList& list, const glm::mat4& model) override;

 private:
  ORVANE_REFLECTED;
  std::string text;
  float size = 0.5f;
  bool bold = false;
  Color color = Color::WHITE;
  Render::HorizontalAlignment horizontal = Render::HorizontalAlignment::Center;
  Render::VerticalAlignment vertical = Render::VerticalAlignment::Middle;
  Render::DrawnText drawn;
};

}  // namespace Orvane::Engine
