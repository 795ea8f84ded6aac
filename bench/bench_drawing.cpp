// One frame of the game's drawing load on the software renderer at 540 x 960: about 200 filled
// rectangles and circles and 40 text labels, most of them unchanged from frame to frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/geometry/Triangulate.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Window.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Orvane::Engine;
using namespace Orvane::Engine::Render;

const Color BACKGROUND = Color::Parse("#1B2233");
const Color ROCK = Color::Parse("#5A4A3A");
const Color GOLD = Color::Parse("#FFD24A");
const Color PANEL = Color::Parse("#00000099");

void DrawFrame(Canvas& canvas, const std::vector<std::string>& labels, int frame) {
  canvas.Clear(BACKGROUND);
  for (int i = 0; i < 120; ++i) {
    const float x = static_cast<float>((i % 6) * 90 + 5);
    const float y = static_cast<float>((i / 6) * 46 + 10);
    canvas.FillRect({x, y, 80, 40}, ROCK);
  }
  for (int i = 0; i < 80; ++i) {
    const float x = static_cast<float>((i % 8) * 66 + 30);
    const float y = static_cast<float>((i / 8) * 90 + 40);
    canvas.FillCircle({x, y}, 14, GOLD);
  }
  canvas.FillRoundedRect({20, 820, 500, 120}, 16, PANEL);
  for (int i = 0; i < 40; ++i) {
    const TextStyle style{
        .size = i < 4 ? 28.0f : 18.0f, .bold = i < 4, .color = Color::WHITE, .horizontal = HorizontalAlignment::Center};
    // Four labels change every frame (the gold counter and timers), the rest stay put.
    const std::string& text = i < 4 ? labels[i] + std::to_string(frame % 97) : labels[i];
    canvas.DrawText(text, glm::vec2((i % 5) * 108 + 54, (i / 5) * 110 + 20), style);
  }
}

std::vector<std::string> Labels() {
  std::vector<std::string> labels;
  for (int i = 0; i < 40; ++i)
    labels.push_back(i < 4 ? "Gold "
                           : "Cell " + std::to_string(i) + " <color=#FFD24A>" + std::to_string(i * 25) + "</color>");
  return labels;
}

void BM_ScreenFrame(benchmark::State& state) {
  Window window(WindowSettings{.headless = true});
  Canvas canvas(window);
  const std::vector<std::string> labels = Labels();
  int frame = 0;
  DrawFrame(canvas, labels, frame++);
  for (auto _ : state) {
    DrawFrame(canvas, labels, frame++);
    SDL_RenderFlush(window.Renderer());
  }
}
BENCHMARK(BM_ScreenFrame)->Unit(benchmark::kMillisecond);

// The same load through the world camera: every shape projected through its model matrix and
// depth-sorted before it is painted.
void BM_WorldFrame(benchmark::State& state) {
  Window window(WindowSettings{.headless = true});
  Canvas canvas(window);
  OrthographicCamera camera;
  DrawList list;
  const glm::mat4 identity(1.0f);
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < 200; ++i) {
      const glm::mat4 model =
          glm::rotate(glm::translate(identity, {(i % 10) - 4.5f, (i / 10) * 0.5f - 4.8f, (i % 7) * 0.1f}), 0.1f * i,
                      glm::vec3(0, 0, 1));
      if (i % 2)
        list.AddRect({0, 0}, {0.8f, 0.4f}, model, ROCK);
      else
        list.AddCircle({0, 0}, 0.2f, model, GOLD);
    }
    for (int i = 0; i < 40; ++i)
      list.AddText("Cell " + std::to_string(i), TextStyle{.size = 0.2f, .horizontal = HorizontalAlignment::Center},
                   glm::translate(identity, {(i % 5) * 2.0f - 4.0f, (i / 5) * 1.2f - 4.0f, -0.5f}));
    canvas.Clear(BACKGROUND);
    list.Draw(canvas, camera);
    SDL_RenderFlush(window.Renderer());
  }
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond);

// A star of `points` corners, every other one pulled in: as far from convex as an outline gets.
std::vector<glm::vec2> Star(int points, float outer, float inner) {
  std::vector<glm::vec2> star;
  for (int i = 0; i < points; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
    const float radius = i % 2 ? inner : outer;
    star.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return star;
}

// A non-convex shape of N points (1,024, the most a level may give, and a quarter of that) drawn
// each frame through the path a window takes: SDL's geometry (here on a software renderer into a
// surface, which the canvas does not paint itself), projected by the world camera, tiny on the
// screen so that SDL's filling weighs little beside the work per point. Aim: time linear in N.
void BM_NonConvexShapeThroughSdlGeometry(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    Canvas canvas(renderer);
    World world;
    GameObject& object = world.GetScene().CreateObject("Star");
    auto& shape = object.AddComponent<ShapeRenderer>();
    shape.shapeSettings.shape = ShapeKind::Polygon;
    shape.shapeSettings.points = Star(static_cast<int>(state.range(0)), 0.4f, 0.3f);
    shape.shapeSettings.fillColor = GOLD;
    OrthographicCamera camera;
    DrawList list;
    for (auto _ : state) {
      list.Clear();
      shape.Submit(list);
      list.Draw(canvas, camera);
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_NonConvexShapeThroughSdlGeometry)->Arg(256)->Arg(ShapeRenderer::MAX_POINTS)->Unit(benchmark::kMicrosecond);

// The cut itself, paid once when a shape's points change: at most quadratic in N.
void BM_CuttingANonConvexShapeIntoTriangles(benchmark::State& state) {
  const std::vector<glm::vec2> star = Star(static_cast<int>(state.range(0)), 4.0f, 3.0f);
  std::vector<int> triangles, scratch;
  for (auto _ : state) {
    TriangulatePolygon(star, triangles, scratch);
    benchmark::DoNotOptimize(triangles.data());
  }
}
BENCHMARK(BM_CuttingANonConvexShapeIntoTriangles)
    ->Arg(256)
    ->Arg(ShapeRenderer::MAX_POINTS)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
