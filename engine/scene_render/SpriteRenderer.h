#pragma once
// A rectangle of `size` local units about `offset`: the image at `imagePath` tinted by `color`,
// or, with no image, a plain quad of `color`. A mask clips a plain quad exactly; an image is
// stretched over the part of its rectangle that the mask leaves visible.
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene_render/Renderer.h"

namespace Orvane::Engine {

class SpriteRenderer : public Renderer {
 public:
  struct SpriteSettings {
    std::string imagePath;
    Color color = Color::WHITE;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
  };
  SpriteSettings spriteSettings;

  const std::string& ImagePath() const { return spriteSettings.imagePath; }
  Color SpriteColor() const { return spriteSettings.color; }
  void SetColor(Color value) { spriteSettings.color = value; }
  glm::vec2 Size() const { return spriteSettings.size; }

 protected:
  void SubmitShape(Render::DrawList& list, const glm::mat4& model) override;
};

}  // namespace Orvane::Engine
