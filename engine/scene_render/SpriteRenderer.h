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
  const std::string& ImagePath() const { return imagePath; }
  void SetImagePath(std::string value) { imagePath = std::move(value); }
  Color SpriteColor() const { return color; }
  void SetColor(Color value) { color = value; }
  glm::vec2 Size() const { return size; }
  void SetSize(glm::vec2 value) { size = value; }

 protected:
  void SubmitShape(Render::DrawList& list, const glm::mat4& model) override;

 private:
  ORVANE_REFLECTED;
  std::string imagePath;
  Color color = Color::WHITE;
  glm::vec2 size{1.0f, 1.0f};
  glm::vec2 offset{0.0f, 0.0f};
};

}  // namespace Orvane::Engine
