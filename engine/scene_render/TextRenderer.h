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
  struct TextSettings {
    std::string text;
    float size = 0.5f;
    bool bold = false;
    Color color = Color::WHITE;
    Render::HorizontalAlignment horizontal = Render::HorizontalAlignment::Center;
    Render::VerticalAlignment vertical = Render::VerticalAlignment::Middle;
  };
  TextSettings textSettings;

  const std::string& Text() const { return textSettings.text; }
  // Reuses the label's storage, so rewriting a number every frame does not allocate.
  void SetText(std::string_view value) { textSettings.text.assign(value); }
  Color TextColor() const { return textSettings.color; }
  // Where the last frame drew it (not drawn while inactive, empty or masked away).
  const Render::DrawnText& Drawn() const { return drawn; }

 protected:
  void SubmitShape(Render::DrawList& list, const glm::mat4& model) override;

 private:
  Render::DrawnText drawn;
};

}  // namespace Orvane::Engine
