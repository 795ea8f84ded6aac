#pragma once
// A flat shape in its object's local X-Y plane: a rectangle, a rounded rectangle, a circle, a
// polygon through `points`, or a line through `points`. Filled with `fillColor` (unless
// `filled` is off) and outlined with `outlineColor` when `outlineWidth` is above 0 (the outline
// is centred on the edge). Rectangles use `size` about `offset`; circles `radius` about
// `offset`; rounded rectangles round their corners by `cornerRadius`; lines are `lineWidth`
// wide. All lengths are local units.
#include "engine/reflect/EnumTraits.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene_render/Renderer.h"

namespace Orvane::Engine {

enum class ShapeKind : std::int32_t { Rect = 0, RoundedRect = 1, Circle = 2, Polygon = 3, Line = 4 };

class ShapeRenderer : public Renderer {
 public:
  // The most points a polygon or a line may have in level data (levels/README.md): enough for
  // any drawn outline, few enough that drawing one stays well inside a frame.
  static constexpr std::size_t MAX_POINTS = 1024;

  struct ShapeSettings {
    ShapeKind shape = ShapeKind::Rect;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
    float radius = 0.5f;
    float cornerRadius = 0.1f;
    std::vector<glm::vec2> points;
    float lineWidth = 0.05f;
    bool filled = true;
    Color fillColor = Color::WHITE;
    Color outlineColor = Color::BLACK;
    float outlineWidth = 0.0f;
    int segments = 32;
  };
  ShapeSettings shapeSettings;

  ShapeKind Kind() const { return shapeSettings.shape; }
  glm::vec2 Size() const { return shapeSettings.size; }
  glm::vec2 Offset() const { return shapeSettings.offset; }
  float Radius() const { return shapeSettings.radius; }
  const std::vector<glm::vec2>& Points() const { return shapeSettings.points; }
  Color FillColor() const { return shapeSettings.fillColor; }
  // Poses recolour a shape while the game runs (a worker's upgrade flash, say).
  void SetFillColor(Color value) { shapeSettings.fillColor = value; }

  // The shape's outline in local space (empty for lines).
  void BuildPath(std::vector<glm::vec2>& out) const;

 protected:
  void SubmitShape(Render::DrawList& list, const glm::mat4& model) override;

 private:
  std::vector<glm::vec2> path;  // scratch, reused every frame
  // A polygon's triangles, cut once for the outline they were cut from: a frame compares the
  // outline it draws with that one (linear) and cuts again only when the points have changed,
  // however they were changed (the level, the inspector, the game).
  std::vector<glm::vec2> triangulatedPath;
  std::vector<int> triangles;
  std::vector<int> triangulationScratch;
};

}  // namespace Orvane::Engine

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::ShapeKind> {
  using E = Orvane::Engine::ShapeKind;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::Rect, "Rect"},
                                                              {E::RoundedRect, "RoundedRect"},
                                                              {E::Circle, "Circle"},
                                                              {E::Polygon, "Polygon"},
                                                              {E::Line, "Line"}};
};
