#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/RenderSystem.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "engine/scene_render/SpriteMask.h"
#include "engine/scene_render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

namespace Orvane::Engine {
namespace {

const Color SKY = Color::Parse("#203040");
const Color ROCK = Color::Parse("#FF0000");
const Color GOLD = Color::Parse("#FFD000");
const Color BUTTON = Color::Parse("#00FF00");

// A headless 540 x 960 frame of a tiny scene: a camera of orthographic size 5 at the origin
// (96 pixels per unit, world (0, 0) at the centre), a red square of one unit at the centre, a
// gold bar half revealed by its mask, and a green button at the top-left of a screen canvas.
class RenderSystemTest : public testing::Test {
 protected:
  RenderSystemTest() {
    GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Camera>().SetClearColor(SKY);

    GameObject& rock = scene.CreateObject("Rock");
    shape = &rock.AddComponent<ShapeRenderer>();
    shape->SetFillColor(ROCK);

    GameObject& bar = scene.CreateObject("Bar");
    bar.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    bar.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    GameObject& mask = bar.CreateChild("Mask");
    mask.GetTransform().SetLocalPosition({-0.25f, 0.0f, 0.0f});  // left half of the bar
    mask.GetTransform().SetLocalScale({0.5f, 1.0f, 0.0f});
    mask.AddComponent<SpriteMask>();
    GameObject& fill = bar.CreateChild("Fill");
    SpriteRenderer& sprite = fill.AddComponent<SpriteRenderer>();
    sprite.SetColor(GOLD);
    sprite.SetMask(mask.GetComponent<SpriteMask>());

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<UI::UiCanvas>();
    buttonObject = &canvas.CreateChild("Button");
    buttonObject->AddComponent<UI::RectTransform>().SetLayout(
        UI::RectLayout::Fixed({0.0f, 1.0f}, {100.0f, 60.0f}, {20.0f, -20.0f}));
    buttonObject->AddComponent<UI::UiImage>().SetColor(BUTTON);
    buttonObject->AddComponent<UI::UiButton>().SetInteractable(true);
  }

  Color Pixel(int x, int y) {
    renderSystem.Draw(scene, canvas);
    return window.ReadPixels().At(x, y);
  }

  Render::Window window{Render::WindowSettings{.headless = true}};
  Render::Canvas canvas{window};
  World world;
  Scene& scene = world.GetScene();
  RenderSystem renderSystem;
  ShapeRenderer* shape = nullptr;
  GameObject* buttonObject = nullptr;
};

TEST_F(RenderSystemTest, TheCameraTheShapeAndTheButtonLandWhereTheyMust) {
  EXPECT_EQ(Pixel(270, 480), ROCK);
  EXPECT_EQ(Pixel(270 + 44, 480 - 44), ROCK);
  EXPECT_EQ(Pixel(270 + 52, 480), SKY);
  EXPECT_EQ(Pixel(70, 50), BUTTON);
  EXPECT_EQ(Pixel(130, 50), SKY);
  EXPECT_EQ(Pixel(500, 900), SKY);
  const Rect rect = buttonObject->GetComponent<UI::RectTransform>()->ScreenRect();
  EXPECT_EQ(rect, (Rect{20.0f, 20.0f, 100.0f, 60.0f}));
}

TEST_F(RenderSystemTest, AMaskRevealsOnlyItsPartOfTheSprite) {
  // The bar spans x -1..1 at y -3 (screen 174..366, y 768); the mask covers its left half.
  EXPECT_EQ(Pixel(200, 768), GOLD);
  EXPECT_EQ(Pixel(260, 768), GOLD);
  EXPECT_EQ(Pixel(280, 768), SKY);
  EXPECT_EQ(Pixel(340, 768), SKY);
}

TEST_F(RenderSystemTest, InactiveRenderersAndHiddenGroupsDrawNothing) {
  shape->SetEnabled(false);
  buttonObject->AddComponent<UI::CanvasGroup>().SetAlpha(0.0f);
  EXPECT_EQ(Pixel(270, 480), SKY);
  EXPECT_EQ(Pixel(70, 50), SKY);
}

TEST_F(RenderSystemTest, AWiderScreenKeepsTheButtonInItsCornerAtTheSameScale) {
  Render::Window wide{Render::WindowSettings{.width = 1920, .height = 1080, .headless = true}};
  Render::Canvas wideCanvas{wide};
  renderSystem.Draw(scene, wideCanvas);
  const Rect rect = buttonObject->GetComponent<UI::RectTransform>()->ScreenRect();
  const float scale = 1080.0f / 960.0f;  // the reference area fits by height
  EXPECT_NEAR(rect.x, 20.0f * scale, 1e-3f);
  EXPECT_NEAR(rect.width, 100.0f * scale, 1e-3f);
  EXPECT_EQ(wide.ReadPixels().At(static_cast<int>(70 * scale), static_cast<int>(50 * scale)), BUTTON);
}

}  // namespace
}  // namespace Orvane::Engine
