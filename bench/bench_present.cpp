// One frame of a scene through RenderSystem at 540 x 960 headless: about 1,000 world shapes
// (rock tiles, tunnels, gold piles, ladder rungs, workers drawn from parts) and 30 interface
// elements (images, labels, a button, a fill bar). Reports time per frame and the allocations
// of a steady frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/RenderSystem.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "engine/scene_render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Orvane::Engine;

// Fills a scene with world pieces and interface panels and draws it again and again through one
// render system. The two builders add objects to the same scene and don't depend on each other,
// but both must finish before the warm-up draws, which prepare what later frames reuse.
// Allocations are counted only after that warm-up. The scene doesn't change between frames, so
// each measured draw handles the same content.
void BuildWorld(Scene& scene) {
  GameObject& camera = scene.CreateObject("Camera");
  camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.AddComponent<Camera>().settings.orthographicSize = 8.0f;
  GameObject& level = scene.CreateObject("Level");
  // Kinds and colors are read with the same index, i % 4, so the two arrays must keep four entries
  // each. Piece 2, for example, is a circle in the third color.
  const ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Circle, ShapeKind::Rect};
  const Color colors[] = {Color::Parse("#5A4A3A"), Color::Parse("#3A2E24"), Color::Parse("#FFD24A"),
                          Color::Parse("#8B6B3E")};
  for (int i = 0; i < 1000; ++i) {
    GameObject& piece = level.CreateChild("Piece" + std::to_string(i));
    // Pieces fill 40 rows of 25 at a spacing of 0.4. Piece 26 is in column 1 of row 1, at x = 0.4
    // - 5 = -4.6 and y = 0.4 - 8 = -7.6.
    piece.GetTransform().SetLocalPosition(
        {static_cast<float>(i % 25) * 0.4f - 5.0f, static_cast<float>(i / 25) * 0.4f - 8.0f, 0.0f});
    ShapeRenderer::ShapeSettings& shape = piece.AddComponent<ShapeRenderer>().shapeSettings;
    shape.shape = kinds[i % 4];
    shape.size = {0.35f, 0.35f};
    shape.radius = 0.15f;
    shape.segments = 16;
    shape.fillColor = colors[i % 4];
    // Every tenth piece gets an outline, 100 in all. These indices are even, so i % 4 is 0 or 2
    // and only plain rectangles and circles are outlined: piece 10 is a circle, piece 20 a
    // rectangle.
    if (i % 10 == 0) {
      shape.outlineColor = Color::BLACK;
      shape.outlineWidth = 0.03f;
    }
  }
}

void BuildInterface(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Screen");
  canvas.AddComponent<UI::UiCanvas>();
  for (int i = 0; i < 10; ++i) {
    GameObject& panel = canvas.CreateChild("Panel" + std::to_string(i));
    // Panels are 70 high and step down by 80, which leaves a gap of 10 between neighbours. The
    // offset runs from -40 for panel 0 to -760 for panel 9.
    panel.AddComponent<UI::RectTransform>().SetLayout(
        UI::RectLayout::Fixed({0.5f, 1.0f}, {500.0f, 70.0f}, {0.0f, -40.0f - 80.0f * static_cast<float>(i)}));
    UI::UiImage& image = panel.AddComponent<UI::UiImage>();
    image.SetColor(Color::Parse("#00000099"));
    image.imageSettings.cornerRadius = 12.0f;
    GameObject& label = panel.CreateChild("Label");
    label.AddComponent<UI::RectTransform>().SetLayout(UI::RectLayout::Stretch());
    // The number makes the ten labels ten different strings, and the color tag adds a second color
    // within one label.
    label.AddComponent<UI::UiText>().SetText("Level " + std::to_string(i) + " <color=#FFD24A>1,250</color>");
    GameObject& part = panel.CreateChild(i % 2 ? "Button" : "Bar");
    part.AddComponent<UI::RectTransform>().SetLayout(
        UI::RectLayout::Fixed({1.0f, 0.5f}, {120.0f, 40.0f}, {-70.0f, 0.0f}));
    // Odd panels get a button and even ones a bar, five of each. The bars therefore show 0, 0.2,
    // 0.4, 0.6 and 0.8.
    if (i % 2) {
      part.AddComponent<UI::UiImage>().SetColor(Color::Parse("#3AA655"));
      part.AddComponent<UI::UiButton>();
    } else {
      part.AddComponent<UI::UiSlider>().SetValue(0.1f * static_cast<float>(i));
    }
  }
}

void BM_PresentFrame(benchmark::State& state) {
  // The canvas is built on the window, so the window is declared first and destroyed after it.
  Render::Window window{Render::WindowSettings{.headless = true}};
  Render::Canvas canvas{window};
  World world;
  Scene& scene = world.GetScene();
  BuildWorld(scene);
  BuildInterface(scene);
  RenderSystem renderSystem;
  for (int i = 0; i < 3; ++i) renderSystem.Draw(scene, canvas);  // warm: text textures, list storage
  // Taken after the warm-up draws, so that neither scene building nor first-frame work enters the
  // average.
  const auto before = Orvane::Bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    renderSystem.Draw(scene, canvas);
    ++frames;
  }
  state.counters["allocations/frame"] =
      static_cast<double>(Orvane::Bench::AllocationCount() - before) / static_cast<double>(frames);
  // These two describe the last frame drawn, so they must be read after the loop.
  state.counters["commands"] = static_cast<double>(renderSystem.LastCommandCount());
  state.counters["interface nodes"] = static_cast<double>(renderSystem.Interface().Nodes().size());
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMillisecond);

}  // namespace
