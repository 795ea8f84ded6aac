// A shape drawn through SDL's geometry, as a window draws it, keeps the triangles it was cut into
// only while its points stay the same.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Window.h"
#include "engine/scene_render/ShapeRenderer.h"

namespace Orvane::Engine {
namespace {

const Color BACKGROUND = Color::Parse("#102030");
const Color GOLD = Color::Parse("#FFD24A");

// World (x, y) on the default camera's 540 x 960 screen: 96 pixels a unit about the middle.
glm::ivec2 ScreenOf(float x, float y) { return {270 + static_cast<int>(x * 96), 480 - static_cast<int>(y * 96)}; }

TEST(ShapeRenderer, APolygonWhosePointsChangeIsDrawnInItsNewOutline) {
  Render::Window window{Render::WindowSettings{.headless = true}};
  Render::Canvas canvas(window.Renderer());  // SDL's geometry alone, as in a window
  World world;
  auto& shape = world.GetScene().CreateObject("Shape").AddComponent<ShapeRenderer>();
  shape.shapeSettings.shape = ShapeKind::Polygon;
  shape.shapeSettings.fillColor = GOLD;
  Render::OrthographicCamera camera;
  Render::DrawList list;
  auto draw = [&] {
    canvas.Clear(BACKGROUND);
    list.Clear();
    shape.Submit(list);
    list.Draw(canvas, camera);
    return window.ReadPixels();
  };
  // An L open at the top right; then a square open at the top left instead.
  const std::vector<glm::vec2> l{{0, 0}, {2, 0}, {2, 0.8f}, {0.8f, 0.8f}, {0.8f, 2}, {0, 2}};
  const std::vector<glm::vec2> notchedLeft{{0, 0}, {2, 0}, {2, 2}, {1.2f, 2}, {1.2f, 1.2f}, {0, 1.2f}};
  const glm::ivec2 topRight = ScreenOf(1.5f, 1.5f), topLeft = ScreenOf(0.4f, 1.6f), bottom = ScreenOf(1.0f, 0.4f);
  struct Step {
    const std::vector<glm::vec2>* points;
    Color atTopRight;
    Color atTopLeft;
  };
  for (const Step& step :
       {Step{&l, BACKGROUND, GOLD}, Step{&notchedLeft, GOLD, BACKGROUND}, Step{&l, BACKGROUND, GOLD}}) {
    shape.shapeSettings.points = *step.points;
    for (int frame = 0; frame < 2; ++frame) {
      const Render::PixelBuffer pixels = draw();
      EXPECT_EQ(pixels.At(topRight.x, topRight.y), step.atTopRight) << "frame " << frame;
      EXPECT_EQ(pixels.At(topLeft.x, topLeft.y), step.atTopLeft) << "frame " << frame;
      EXPECT_EQ(pixels.At(bottom.x, bottom.y), GOLD) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace Orvane::Engine
