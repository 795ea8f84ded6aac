/*
 * Loads small levels from YAML text held in memory and checks what arrives in the drawing and
 * interface components. One test reads the settings back through the components' getters; the
 * other takes a polygon to its limit of points and one beyond, and expects an error that names the
 * exact place.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/level/LevelLoader.h"
#include "engine/physics/HitShape2D.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

namespace Orvane::Engine {
namespace {

TEST(PresentationLevelData, DrawingAndInterfaceComponentsReadTheirSettingsFromLevelData) {
  LevelSources sources;
  sources.folder = "levels/test";
  sources.scene = {"levels/test/scene.yaml", R"(
objects:
  - Camera:
      components:
        Camera: {orthographicSize: 7, depth: -1, clearColor: "#102030", layers: [Default]}
  - Rock:
      components:
        ShapeRenderer: {shape: Circle, radius: 0.4, fillColor: "#FF0000", order: 2}
        HitShape2D: {kind: Circle, radius: 0.4}
  - Screen:
      components:
        UiCanvas: {renderMode: WorldSpace, sortOrder: 3}
      children:
        - Bar:
            components:
              RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              UiImage: {fillMethod: Horizontal, fillOrigin: Right, fillAmount: 0.25}
)"};
  const LevelLoadResult loaded = LoadLevel(sources);
  // Stops here on a failed load, printing its errors, because the next line dereferences the
  // level.
  ASSERT_TRUE(loaded.Ok()) << testing::PrintToString(loaded.ErrorLines());
  const LoadedLevel& level = *loaded.level;

  const Camera* camera = level.Find("Camera")->GetComponent<Camera>();
  EXPECT_EQ(camera->OrthographicSize(), 7.0f);
  EXPECT_EQ(camera->Depth(), -1.0f);
  EXPECT_EQ(camera->ClearColor(), Color::Parse("#102030"));
  EXPECT_EQ(camera->LayerNames(), std::vector<std::string>{"Default"});

  const ShapeRenderer* shape = level.Find("Rock")->GetComponent<ShapeRenderer>();
  EXPECT_EQ(shape->Kind(), ShapeKind::Circle);
  EXPECT_EQ(shape->Radius(), 0.4f);
  EXPECT_EQ(shape->Order(), 2);
  EXPECT_EQ(level.Find("Rock")->GetComponent<HitShape2D>()->Kind(), HitShapeKind::Circle);

  EXPECT_EQ(level.Find("Screen")->GetComponent<UI::UiCanvas>()->RenderMode(), UI::CanvasRenderMode::WorldSpace);
  const UI::UiImage* bar = level.Find("Screen/Bar")->GetComponent<UI::UiImage>();
  // A quarter of the width of 100 is 25, and filling from the right puts its left edge at 100 - 25
  // = 75. The height is untouched.
  EXPECT_EQ(bar->FilledRect(Rect{0.0f, 0.0f, 100.0f, 10.0f}), (Rect{75.0f, 0.0f, 25.0f, 10.0f}));
  EXPECT_EQ(level.Find("Screen/Bar")->GetComponent<UI::RectTransform>()->AnchorMax(), glm::vec2(1.0f));
}

}  // namespace
}  // namespace Orvane::Engine

namespace Orvane::Engine {
namespace {

// Writes a level with one polygon of `points` corners, all on the second line. The coordinates
// only need to be valid numbers, so they cycle: [0, 0], [1, 1], [2, 2] and so on.
std::string ShapeOf(std::size_t points) {
  std::string list;
  for (std::size_t i = 0; i < points; ++i)
    list += (i ? ", [" : "[") + std::to_string(i % 7) + ", " + std::to_string(i % 5) + "]";
  return "objects:\n  - Outline: {components: {ShapeRenderer: {shape: Polygon, points: [" + list + "]}}}\n";
}

TEST(PresentationLevelData, AShapeOfMorePointsThanTheLimitIsRefusedAtItsPlace) {
  LevelSources sources;
  sources.folder = "levels/test";
  sources.scene = {"levels/test/scene.yaml", ShapeOf(ShapeRenderer::MAX_POINTS)};
  const LevelLoadResult atLimit = LoadLevel(sources);
  ASSERT_TRUE(atLimit.Ok()) << testing::PrintToString(atLimit.ErrorLines());
  // The limit itself is allowed, and no point is dropped.
  EXPECT_EQ(atLimit.level->Find("Outline")->GetComponent<ShapeRenderer>()->Points().size(), ShapeRenderer::MAX_POINTS);

  sources.scene.text = ShapeOf(ShapeRenderer::MAX_POINTS + 1);
  // Column 68 is the bracket that opens the list in the text ShapeOf writes, so rewording the text
  // before it moves the expected place. The 1024 and 1025 are spelled out and must follow any
  // change to MAX_POINTS.
  EXPECT_EQ(
      LoadLevel(sources).ErrorLines(),
      std::vector<std::string>{"levels/test/scene.yaml:2:68: Outline: ShapeRenderer.points: expected a list of at "
                               "most 1024 entries, got 1025"});
}

}  // namespace
}  // namespace Orvane::Engine
