#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Screen.h"
#include "game/cameras/input_drag/CameraDragHandler.h"

namespace Orvane::Game::Cameras::InputDrag {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
// A 540 x 960 screen and orthographic size 5: the view is 5.625 x 10 world units.
constexpr float VIEW_WIDTH = 5.625f;

class CameraDragHandlerTest : public testing::Test {
 protected:
  CameraDragHandlerTest() {
    Engine::Screen::SetSize({540.0f, 960.0f});
    GameObject& object = scene.CreateObject("WorldCamera");
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    object.AddComponent<Engine::Camera>();
    handler = &object.AddComponent<CameraDragHandler>();
    handler->settings = {nullptr, 100.0f, 0.1f};
    transform = &object.GetTransform();
    scene.RunFrame(FRAME);  // first update: the handler takes its camera
    // Line of sight may fall within x -1..1, y -3..3 of the level plane.
    handler->SetDragBounds(Engine::Bounds{glm::vec3(0.0f), glm::vec3(2.0f, 6.0f, 0.0f)}, {0.0f, 0.0f, -1.0f});
  }

  static Engine::Input::PointerEventData At(glm::vec2 position) { return {position, position, glm::vec2(0.0f), true}; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      scene.RunFrame(FRAME);
      maxAbsX = std::max(maxAbsX, std::abs(transform->Position().x));
    }
  }

  using GameObject = Engine::GameObject;
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  CameraDragHandler* handler = nullptr;
  Engine::Transform* transform = nullptr;
  float maxAbsX = 0.0f;
};

TEST_F(CameraDragHandlerTest, WithoutADragTheCameraNeverMoves) {
  Frames(120);
  EXPECT_FALSE(handler->DragTarget().has_value());
  EXPECT_EQ(transform->Position(), glm::vec3(0.0f, 0.0f, -10.0f));
}

TEST_F(CameraDragHandlerTest, AFingerMovingAcrossTheFullScreenWidthMovesTheTargetByTheViewsWidthTheOtherWay) {
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().x, VIEW_WIDTH);
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().y, 10.0f);
  handler->OnDragStart(At({0.0f, 480.0f}));
  handler->OnDrag(At({540.0f, 480.0f}));
  ASSERT_TRUE(handler->DragTarget().has_value());
  EXPECT_NEAR(handler->DragTarget()->x, -VIEW_WIDTH, 1e-5f);
  EXPECT_NEAR(handler->DragTarget()->y, 0.0f, 1e-5f);
  // A finger moving up the screen moves the camera down, so the world follows the finger.
  handler->OnDrag(At({540.0f, 0.0f}));
  EXPECT_NEAR(handler->DragTarget()->y, -5.0f, 1e-5f);
}

// The world drawn below a bar of 200 pixels: the view's corner does not move the world, and a
// finger that goes down and back up by the same way brings the target back where it was.
TEST_F(CameraDragHandlerTest, InAViewBelowABarTheWorldFollowsTheFingerBothWays) {
  auto* camera = transform->GetGameObject().GetComponent<Engine::Camera>();
  camera->settings.viewport = {0.0f, 200.0f / 960.0f, 1.0f, 760.0f / 960.0f};
  handler->OnDragStart(At({270.0f, 300.0f}));
  handler->OnDrag(At({270.0f, 680.0f}));
  ASSERT_TRUE(handler->DragTarget().has_value());
  const float height = 2.0f * camera->OrthographicSize();
  EXPECT_NEAR(handler->DragTarget()->y, height * 380.0f / 760.0f, 1e-4f) << "down by half the view's height";
  EXPECT_NEAR(handler->DragTarget()->x, 0.0f, 1e-5f);
  handler->OnDrag(At({270.0f, 300.0f}));
  EXPECT_NEAR(handler->DragTarget()->y, 0.0f, 1e-4f);
}

TEST_F(CameraDragHandlerTest, ATargetBeyondTheBoxStopsTheCameraAtItsEdgeWithoutOvershoot) {
  handler->OnDragStart(At({0.0f, 480.0f}));
  handler->OnDrag(At({540.0f, 480.0f}));  // target x -5.625, the box ends at -1
  Frames(180);
  EXPECT_FLOAT_EQ(transform->Position().x, -1.0f);
  EXPECT_FLOAT_EQ(transform->Position().z, -10.0f);
  EXPECT_LE(maxAbsX, 1.0f);

  // Back within the same drag: still outside the box along x, so the camera stays.
  handler->OnDrag(At({270.0f, 480.0f}));  // target -2.8125
  Frames(30);
  EXPECT_FLOAT_EQ(transform->Position().x, -1.0f);
  handler->OnDrag(At({0.0f, 480.0f}));  // target 0: inside again
  Frames(180);
  EXPECT_NEAR(transform->Position().x, 0.0f, 1e-4f);
}

TEST_F(CameraDragHandlerTest, ANewDragStartsFromTheCamerasActualPosition) {
  handler->OnDragStart(At({0.0f, 480.0f}));
  handler->OnDrag(At({540.0f, 480.0f}));
  handler->OnDragEnd(At({540.0f, 480.0f}));
  Frames(180);
  handler->OnDragStart(At({100.0f, 100.0f}));
  EXPECT_EQ(*handler->DragTarget(), transform->Position());
  handler->OnDrag(At({100.0f + 540.0f / VIEW_WIDTH, 100.0f}));  // one world unit to the right
  EXPECT_NEAR(handler->DragTarget()->x, -2.0f, 1e-4f);
}

// The view's size is taken once; only a resize of the view takes it again: a resized window
// at the next drag start, or a fit of the camera that says so.
TEST_F(CameraDragHandlerTest, TheViewsSizeIsTakenOnceAndAgainOnlyWhenTheViewIsResized) {
  Engine::Camera& camera = *transform->GetGameObject().GetComponent<Engine::Camera>();
  camera.settings.orthographicSize = 10.0f;
  handler->OnDragStart(At({0.0f, 480.0f}));
  handler->OnDrag(At({540.0f, 480.0f}));
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().y, 10.0f);
  EXPECT_NEAR(handler->DragTarget()->x, -VIEW_WIDTH, 1e-5f);

  handler->ViewResized();
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().x, 2.0f * VIEW_WIDTH);
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().y, 20.0f);

  // A window twice as wide: a view of 20 x 20 units, taken when the next drag starts.
  camera.settings.orthographicSize = 5.0f;
  Engine::Screen::SetSize({960.0f, 960.0f});
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().y, 20.0f);
  handler->OnDragStart(At({0.0f, 480.0f}));
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().x, 10.0f);
  EXPECT_FLOAT_EQ(handler->OriginZoomSize().y, 10.0f);
  Engine::Screen::SetSize({540.0f, 960.0f});
}

}  // namespace
}  // namespace Orvane::Game::Cameras::InputDrag
