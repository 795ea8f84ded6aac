#pragma once
// Immediate drawing in screen pixels (top-left origin, y down) onto a window's renderer.
//
// Every colour's alpha is honoured; the caller multiplies group alpha into the colours it
// passes. Filled shapes go through SDL_RenderGeometry; polygons may be convex (triangle fan) or
// simple concave ones (ear clipping), but must not cross themselves. Outlines lie inside the
// shape's edge; a polygon drawn often comes with its triangles, cut once (engine/geometry/Triangulate.h).
// Text reads colour mark-up (TextMarkup.h) and '\n' line breaks; its textures are
// cached (TextCache.h). Images are loaded by path once; a missing file is warned about once and
// drawn as a magenta placeholder. Into a frame painted in memory (Window.h), SoftwareRaster paints the clear, every
// untextured shape and the labels laid out on the screen's axes (a transformed label that is only
// moved and scaled counts as one), the same picture to within a few edge pixels and rounding
// shades; images and turned or mirrored labels stay with SDL. The clip
// stack limits all drawing to the intersection of its rectangles (fill bars mask their sprite
// with it).
#include <SDL.h>

#include <array>
#include <functional>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/DrawnText.h"
#include "engine/render/TextStyle.h"

namespace Orvane::Engine::Render {

class Window;

struct CanvasSettings {
  FontSettings fonts;
  std::size_t textCacheCapacity = TextCache::DEFAULT_CAPACITY;
};

class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, CanvasSettings settings = {});
  explicit Canvas(Window& window, CanvasSettings settings = {});
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  // The output's size, or the view's while one is set.
  glm::ivec2 OutputSize() const;
  // Draws into `pixels` of the output only (the editor's game view between its panels): from
  // here on, (0, 0) is the view's corner and OutputSize() its size. Call again each frame (a
  // window's resize resets the renderer's viewport); an empty rectangle draws to the whole output.
  void SetView(const Rect& pixels);

  // Fills the whole output, ignoring the clip.
  void Clear(Color color);

  void FillRect(const Rect& rect, Color color);
  void DrawRect(const Rect& rect, Color color, float thickness = 1.0f);
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  void DrawRoundedRect(const Rect& rect, float radius, Color color, float thickness = 1.0f);
  void FillCircle(glm::vec2 centre, float radius, Color color);
  void DrawCircle(glm::vec2 centre, float radius, Color color, float thickness = 1.0f);
  void DrawLine(glm::vec2 from, glm::vec2 to, Color color, float thickness = 1.0f);
  // A simple polygon, either winding (a concave one is cut into triangles on every call).
  void FillPolygon(std::span<const glm::vec2> points, Color color);
  // The same polygon with its triangles given (index triples into `points`, as
  // TriangulatePolygon makes them): drawn in time linear in its points.
  void FillPolygon(std::span<const glm::vec2> points, std::span<const int> triangles, Color color);
  // Triangles given as consecutive vertex triples.
  void FillTriangles(std::span<const glm::vec2> vertices, Color color);

  // A label is laid out and measured up to this many bytes, each line up to
  // TextCache::MAX_LINE_BYTES: a text as long as a level file allows would otherwise take
  // gigabytes and minutes a frame.
  static constexpr std::size_t MAX_TEXT_BYTES = 4096;
  // Draws `text` aligned inside `box` (a zero-sized box aligns about its corner point).
  void DrawText(std::string_view text, const Rect& box, const TextStyle& style);
  void DrawText(std::string_view text, glm::vec2 point, const TextStyle& style) {
    DrawText(text, Rect{point.x, point.y, 0.0f, 0.0f}, style);
  }
  // Draws `text` laid out about the origin of a pixel space (y down) that `layoutToScreen`
  // (an affine 2D map) carries to the screen; rotated, scaled and mirrored labels use it. A map
  // that only moves and scales uniformly draws as DrawText at the scaled size.
  void DrawTextTransformed(std::string_view text, const TextStyle& style, const glm::mat3& layoutToScreen);
  // Where the last DrawText or DrawTextTransformed put its glyphs; not drawn when that call
  // drew nothing.
  const DrawnText& LastText() const { return lastText; }
  // The size of `text` (mark-up removed, all lines) at a pixel size.
  glm::vec2 MeasureText(std::string_view text, float size, bool bold = false, float lineSpacing = 1.0f);

  // Draws the image file stretched over `destination`, tinted.
  void DrawImage(std::string_view path, const Rect& destination, Color tint = Color::WHITE);
  // Draws the image over a quadrilateral: corners of its top-left, top-right, bottom-right and
  // bottom-left in screen pixels.
  void DrawImageQuad(std::string_view path, const std::array<glm::vec2, 4>& corners, Color tint = Color::WHITE);
  // The image's size in pixels; (0, 0) for a missing file.
  glm::ivec2 ImageSize(std::string_view path);

  // Narrows drawing to `rect` within the current clip, until the matching PopClip.
  void PushClip(const Rect& rect);
  void PopClip();
  std::optional<Rect> CurrentClip() const;

  // The level folder that image paths are relative to; an image is drawn only when it keeps
  // the rules of engine/render/ImageFile.h (checked again here: the files may have changed
  // since the level was loaded). Empty: paths are used as they are, still checked as files.
  void SetImageFolder(std::filesystem::path folder) { imageFolder = std::move(folder); }

  TextCache& Texts() { return texts; }
  // The direct span fills, when the frame is painted through them; null through SDL's renderer.
  SoftwareRaster* Raster() { return raster ? &*raster : nullptr; }

 private:
  struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Piece {
    const TextTexture* texture;
    Color color;
    float x;
    float y;
    int line;
  };

  bool Clipped() const { return clipEmpty; }
  void SubmitGeometry(SDL_Texture* texture, bool opaque);
  void AddVertex(glm::vec2 position, const SDL_Color& color, glm::vec2 uv = glm::vec2(0.0f));
  void FillRing(std::span<const glm::vec2> outer, std::span<const glm::vec2> inner, Color color);
  static void RoundedPath(const Rect& rect, float radius, int segmentsPerCorner, std::vector<glm::vec2>& out);
  void LayoutText(std::string_view text, const TextStyle& style, const Rect& box, int pixelSize);
  // Keeps the box of the pieces just laid out, carried to the screen by `layoutToScreen`.
  void RecordLastText(const glm::mat3& layoutToScreen, float pixelSize);
  const Image& LoadImage(std::string_view path);
  void DrawPlaceholder(const std::array<glm::vec2, 4>& corners, Color tint);
  void ApplyClip();

  // Runs the renderer's queued commands so that a direct write lands after them.
  SoftwareRaster* Direct();
  // Points the direct path at the part of the frame drawn now: the view, or the frame's shown part.
  void AimRaster();

  SDL_Renderer* renderer;
  // Set when drawing into a headless frame: the fast path for span-shaped fills.
  std::optional<SoftwareRaster> raster;
  // The frame painted in memory, the window it belongs to, the size of its shown part that the
  // direct path was aimed at, and the part of it drawn (owned; shares the frame's pixels).
  const Window* source = nullptr;
  SDL_Surface* frame = nullptr;
  glm::ivec2 fitted{0};
  SDL_Surface* viewSurface = nullptr;
  Rect view;
  TextCache texts;
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const noexcept { return std::hash<std::string_view>{}(path); }
  };
  std::unordered_map<std::string, Image, PathHash, std::equal_to<>> images;
  std::filesystem::path imageFolder;
  std::vector<Rect> clips;
  bool clipEmpty = false;
  // Scratch buffers reused by every call so that steady frames do not allocate.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<glm::vec2> pathA;
  std::vector<glm::vec2> pathB;
  std::vector<int> triangleIndices;
  std::vector<int> triangulationScratch;
  std::vector<MarkupRun> runs;
  std::vector<Piece> pieces;
  std::vector<float> lineWidths;
  DrawnText lastText;
};

}  // namespace Orvane::Engine::Render
