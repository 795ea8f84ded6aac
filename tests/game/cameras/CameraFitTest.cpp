#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Screen.h"
#include "game/cameras/CameraFit.h"

namespace Orvane::Game::Cameras {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Content 12 wide from y 6 down to y -18; at least 12 units of height shown.
CameraFit::Settings Shaft() {
  CameraFit::Settings settings;
  settings.content = Engine::Bounds{glm::vec3(0.0f, -6.0f, 0.0f), glm::vec3(12.0f, 24.0f, 1.0f)};
  settings.minVisibleHeight = 12.0f;
  return settings;
}

TEST(CameraFit, ThePortraitFillsItsWidthAndALandscapeWindowShowsTheLeastHeightSoEverythingGrowsWithTheWindow) {
  struct Case {
    glm::vec2 viewport;
    float pixelsPerUnit;
  } const CASES[] = {
      {{540, 960}, 45.0f},    // the width binds: 12 units across
      {{1080, 1920}, 90.0f},  // twice the window, twice the size
      {{1280, 720}, 60.0f},   // the height binds: 12 units high, the shaft 720 of 1280 pixels
      {{1920, 1080}, 90.0f},
  };
  for (const Case& each : CASES)
    EXPECT_FLOAT_EQ(CameraFit::PixelsPerUnit(Shaft(), each.viewport), each.pixelsPerUnit) << each.viewport.x;
}

// The world is drawn where the interface's bars leave room: bars across the top and the bottom
// of a portrait screen, columns beside a landscape one; an empty bar takes nothing, and bars
// that would leave nothing are not obeyed.
TEST(CameraFit, TheWorldsViewIsTheScreenLessTheBarsAlongItsEdges) {
  using Engine::Rect;
  struct Case {
    const char* what;
    glm::vec2 screen;
    std::vector<Rect> bars;
    Rect free;
  } const CASES[] = {
      {"no bars", {540, 960}, {}, {0, 0, 540, 960}},
      {"portrait", {540, 960}, {{0, 0, 540, 164}, {0, 0, 0, 0}, {0, 812, 540, 148}}, {0, 164, 540, 648}},
      {"landscape", {1280, 720}, {{0, 0, 1280, 63}, {0, 0, 300, 720}, {980, 0, 300, 720}}, {300, 63, 680, 657}},
      {"a button beside the middle is no bar", {540, 960}, {{0, 800, 200, 100}}, {0, 0, 540, 960}},
      {"bars that leave nothing", {540, 960}, {{0, 0, 540, 500}, {0, 480, 540, 480}}, {0, 0, 540, 960}},
  };
  for (const Case& each : CASES) {
    const Rect free = CameraFit::FreeArea(each.screen, each.bars);
    EXPECT_FLOAT_EQ(free.x, each.free.x) << each.what;
    EXPECT_FLOAT_EQ(free.y, each.free.y) << each.what;
    EXPECT_FLOAT_EQ(free.width, each.free.width) << each.what;
    EXPECT_FLOAT_EQ(free.height, each.free.height) << each.what;
  }
}

TEST(CameraFit, ThePanReachesTheContentsTopAndPutsItsBottomOnTheBarAndStaysInTheMiddleWhereItFits) {
  struct Case {
    const char* what;
    glm::vec2 viewport;
    float bottomInset;
    CameraFit::PanRange range;
  } const CASES[] = {
      // 45 px a unit: the view is 12 x 21.33; its top at 6, or the bottom (-18) 160 px up.
      {"portrait with a bar", {540, 960}, 160, {{0, -18 + 10.6667f - 160 / 45.0f}, {0, 6 - 10.6667f}}},
      {"portrait without a bar", {540, 960}, 0, {{0, -18 + 10.6667f}, {0, 6 - 10.6667f}}},
      // 60 px a unit: 21.33 x 12; the content is narrower than the view, so x stays at 0.
      {"landscape with a bar", {1280, 720}, 120, {{0, -18 + 6 - 2}, {0, 0}}},
      // 45 px a unit and 64 units high: the whole content fits, the centre stays between.
      {"a tall window", {540, 2880}, 0, {{0, -6}, {0, -6}}},
  };
  for (const Case& each : CASES) {
    const CameraFit::PanRange range = CameraFit::Range(Shaft(), each.viewport, each.bottomInset);
    EXPECT_NEAR(range.low.x, each.range.low.x, 1e-3f) << each.what;
    EXPECT_NEAR(range.high.x, each.range.high.x, 1e-3f) << each.what;
    EXPECT_NEAR(range.low.y, each.range.low.y, 1e-3f) << each.what;
    EXPECT_NEAR(range.high.y, each.range.high.y, 1e-3f) << each.what;
  }
}

// A camera and the world interface's camera as the level has them.
class CameraFitOnACamera : public testing::Test {
 protected:
  CameraFitOnACamera() {
    Engine::GameObject& object = scene.CreateObject("WorldCamera");
    object.GetTransform().SetPosition({0.0f, -5.5f, -10.0f});
    camera = &object.AddComponent<Engine::Camera>();
    camera->settings.orthographicSize = 11.5f;
    Engine::GameObject& child = scene.CreateObject("WorldUICamera", &object);
    interfaceCamera = &child.AddComponent<Engine::Camera>();
    fit = &object.AddComponent<CameraFit>();
    fit->settings = Shaft();
    fit->settings.fittedCameras = {Engine::Handle<Engine::Camera>(*interfaceCamera)};
    transform = &object.GetTransform();
  }
  ~CameraFitOnACamera() override { Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE); }

  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::Camera* camera = nullptr;
  Engine::Camera* interfaceCamera = nullptr;
  CameraFit* fit = nullptr;
  Engine::Transform* transform = nullptr;
};

TEST_F(CameraFitOnACamera, BothCamerasTakeTheFittedSizeAndTheViewKeepsItsTopEdgeInsideThePan) {
  Engine::Screen::SetSize({540.0f, 960.0f});
  scene.RunFrame(FRAME);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 960.0f / 90.0f);
  EXPECT_FLOAT_EQ(interfaceCamera->OrthographicSize(), 960.0f / 90.0f);
  // The top edge stays at 6: the centre moves from -5.5 by the size's change.
  EXPECT_NEAR(transform->Position().y, 6.0f - 960.0f / 90.0f, 1e-4f);

  // Turned to landscape: the view keeps its top edge where the pan allows (at most y 0 here).
  Engine::Screen::SetSize({1280.0f, 720.0f});
  scene.RunFrame(FRAME);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f);
  EXPECT_NEAR(transform->Position().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Orvane::Game::Cameras
