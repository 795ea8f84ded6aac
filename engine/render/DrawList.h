#pragma once
// World-space drawing for one camera and one frame. Each command is a shape in its own local
// space (x right, y up, z = 0) with the full model matrix that places it in the world, so
// rotations, scales and mirrorings all show. Draw projects every command through the camera
// and paints far to near: a command with a smaller view-space z (nearer the camera) covers one
// behind it. `order` ranks above depth (a higher order is drawn later, on top, like an overlay);
// commands of equal order and depth keep their submission order. Commands whose origin lies
// outside the camera's near..far range are not drawn, and neither are shapes and images that lie
// wholly off the canvas: their local bounds are mapped to the screen before any vertex is.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/DrawnText.h"
#include "engine/render/TextStyle.h"

namespace Orvane::Engine::Render {

class Canvas;
struct OrthographicCamera;

class DrawList {
 public:
  // A filled simple polygon (convex or concave, either winding).
  void AddPolygon(std::span<const glm::vec2> localVertices, const glm::mat4& model, Color color, int order = 0);
  // The same with its triangles (index triples into `localVertices`, from TriangulatePolygon),
  // which stay valid through the model and camera maps, so a window draws it without cutting it.
  void AddPolygon(std::span<const glm::vec2> localVertices, std::span<const int> triangles, const glm::mat4& model,
                  Color color, int order = 0);
  // Filled triangles given as consecutive vertex triples.
  void AddTriangles(std::span<const glm::vec2> localVertices, const glm::mat4& model, Color color, int order = 0);
  void AddRect(glm::vec2 centre, glm::vec2 size, const glm::mat4& model, Color color, int order = 0);
  void AddCircle(glm::vec2 centre, float radius, const glm::mat4& model, Color color, int order = 0, int segments = 32);
  void AddLine(glm::vec2 from, glm::vec2 to, float width, const glm::mat4& model, Color color, int order = 0);
  // A closed outline of `width` centred on the polygon's edges, with bevelled corners.
  void AddPolygonOutline(std::span<const glm::vec2> localVertices, float width, const glm::mat4& model, Color color,
                         int order = 0);
  // Text aligned about the local origin; `style.size` is the font height in local units. When
  // `drawn` is given, Draw writes there where the glyphs went (it must outlive that Draw).
  void AddText(std::string_view text, const TextStyle& style, const glm::mat4& model, int order = 0,
               DrawnText* drawn = nullptr);
  // An image file over the local rectangle `centre` ± `size` / 2 (its top edge at +y).
  void AddImage(std::string_view path, glm::vec2 centre, glm::vec2 size, const glm::mat4& model,
                Color tint = Color::WHITE, int order = 0);

  std::size_t Size() const { return commands.size(); }
  void Clear();

  // The indices of the commands in painting order (first painted first) for `camera`.
  void PaintingOrder(const OrthographicCamera& camera, std::vector<std::uint32_t>& out) const;
  // A polygon or triangles command's vertices in screen pixels.
  void ProjectVertices(std::size_t command, const OrthographicCamera& camera, std::vector<glm::vec2>& out) const;
  // Paints every command onto `canvas` through `camera`; the list is kept (Clear starts over).
  void Draw(Canvas& canvas, const OrthographicCamera& camera);
  // How many commands the last Draw painted (those in range and on the canvas).
  std::size_t LastPaintedCount() const { return painted; }

 private:
  enum class Kind : std::uint8_t { Polygon, Triangles, Text, Image };
  struct Command {
    Kind kind;
    int order;
    Color color;
    glm::mat4 model;
    std::uint32_t first;  // vertices: into `vertices`; text and image paths: into `strings`
    std::uint32_t count;
    TextStyle style;
    std::uint32_t corners = 0;     // Image: the first of its four local corners in `vertices`
    std::uint32_t firstIndex = 0;  // Polygon: its triangles in `triangleIndices`, when given
    std::uint32_t indexCount = 0;
    DrawnText* drawn = nullptr;  // Text: where to tell where it was drawn
    glm::vec2 low{0.0f};         // shapes and images: the local bounds of their vertices
    glm::vec2 high{0.0f};
  };
  // A command's map from local to screen pixels. The model and the camera are affine in x and y
  // (orthographic, z = 0 in local space, nothing divides by w), so two columns and an origin
  // carry every point: four products and four sums a vertex instead of a 4 × 4 product.
  struct Affine2D {
    glm::vec2 x;
    glm::vec2 y;
    glm::vec2 origin;
    // `outer` after `inner`, for points of the local x-y plane.
    static Affine2D Compose(const glm::mat4& outer, const glm::mat4& inner);
    glm::vec2 operator()(glm::vec2 local) const { return origin + x * local.x + y * local.y; }
  };
  // Whether the command's local bounds, mapped to the screen, miss `area` (screen pixels).
  static bool OffCanvas(const Command& c, const Affine2D& toScreen, const Rect& area);
  // A shape command's vertices in screen pixels.
  void Project(const Command& c, const Affine2D& toScreen, std::vector<glm::vec2>& out) const;
  void AddShape(Kind kind, std::span<const glm::vec2> localVertices, const glm::mat4& model, Color color, int order);
  void AddString(Kind kind, std::string_view text, const glm::mat4& model, Color color, int order, TextStyle style);

  std::vector<Command> commands;
  std::vector<glm::vec2> vertices;
  std::vector<int> triangleIndices;
  std::string strings;
  std::vector<glm::vec2> scratch;
  mutable std::vector<std::uint32_t> paintOrder;
  mutable std::vector<float> depths;
  std::size_t painted = 0;
};

}  // namespace Orvane::Engine::Render
