// Labels fit their boxes on every screen: a text too long for its box is drawn smaller until it
// fits, never below the screen's readable size; a box that follows its text grows with it up
// to its maximum; world text the camera makes too small is drawn at the readable size.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/ReadableText.h"
#include "engine/render/Window.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/RenderSystem.h"
#include "engine/scene_render/TextRenderer.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Orvane::Engine::UI {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
         inner.Bottom() <= outer.Bottom() + 0.5f;
}

// A screen canvas of the reference phone size with one label of 30 units in a 200 x 50 box.
class LabelFit : public testing::Test {
 protected:
  // The defaults give the screen on which the tests expect an authored size of 30 to be drawn at
  // 30 pixels. A derived fixture passes another size and keeps the rest of the scene.
  explicit LabelFit(int width = 540, int height = 960)
      : window(Render::WindowSettings{.width = width, .height = height, .headless = true}) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Camera>();
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<UiCanvas>();
    pill = &canvasObject.CreateChild("Pill");
    pill->AddComponent<RectTransform>().SetLayout(RectLayout::Fixed({0.5f, 0.5f}, {200.0f, 50.0f}));
    pill->AddComponent<UiImage>();
    GameObject& labelObject = pill->CreateChild("Label");
    // The label stretches over the pill, so its box is the pill's box: when the pill widens, the
    // label has more room without a change of its own.
    labelObject.AddComponent<RectTransform>().SetLayout(RectLayout::Stretch());
    label = &labelObject.AddComponent<UiText>();
    label->textSettings.fontSize = 30.0f;
  }

  // Each test draws after it changes a text or setting and before it reads the label's or the
  // pill's rectangle, since those checks are about the drawn result.
  void Draw() { renderSystem.Draw(scene, canvas); }
  Rect PillRect() const { return pill->GetComponent<RectTransform>()->ScreenRect(); }

  // The order of these members matters, because they are built from top to bottom: the canvas
  // needs the window, and `scene` refers into `world`. Destruction runs the other way, so the
  // canvas goes before its window.
  Render::Window window;
  Render::Canvas canvas{window};
  World world;
  Scene& scene = world.GetScene();
  RenderSystem renderSystem;
  // Both pointers are null until the constructor's body has built the scene. They point to objects
  // of that scene and are not deleted here.
  GameObject* pill = nullptr;
  UiText* label = nullptr;
};

TEST_F(LabelFit, AShortTextKeepsItsSizeAndALongOneShrinksIntoItsBoxButNotBelowTheReadableSize) {
  label->SetText("1,234");
  Draw();
  EXPECT_FLOAT_EQ(label->Drawn().pixelSize, 30.0f);
  EXPECT_TRUE(Inside(label->Drawn().rect, label->DrawnBox()));

  label->SetText("+1,208,926/s");
  Draw();
  EXPECT_LT(label->Drawn().pixelSize, 30.0f);
  EXPECT_GE(label->Drawn().pixelSize, Render::READABLE_PIXELS_AT_REFERENCE);
  EXPECT_TRUE(Inside(label->Drawn().rect, label->DrawnBox())) << "the shrunk text fits its box";

  label->SetText("a text far too long to fit any box of two hundred units");
  Draw();
  // Whether the text lies inside its box is not checked here, because a text stopped at the
  // readable size may stick out.
  EXPECT_FLOAT_EQ(label->Drawn().pixelSize, Render::READABLE_PIXELS_AT_REFERENCE) << "it stops at the readable size";

  // The text is the one that shrank above, so the fit mode alone accounts for the different size.
  // This case comes last because the mode stays changed.
  label->textSettings.fit = TextFit::None;
  label->SetText("+1,208,926/s");
  Draw();
  EXPECT_FLOAT_EQ(label->Drawn().pixelSize, 30.0f) << "a label that does not fit is drawn as authored";
}

TEST_F(LabelFit, ABoxThatFollowsItsTextGrowsWithItUpToItsMaximumAndTheLabelShrinksBeyond) {
  // The fitting component sits on the pill, the box to be resized, and is told which label to
  // follow.
  FitToText& fit = pill->AddComponent<FitToText>();
  fit.settings.label = Handle<UiText>(label);
  fit.settings.padding = {20.0f, 0.0f};
  fit.settings.minSize = {100.0f, 0.0f};
  fit.settings.maxSize = {400.0f, 0.0f};

  label->SetText("12");
  Draw();
  EXPECT_FLOAT_EQ(PillRect().width, 100.0f) << "a short text leaves the box at its minimum";
  EXPECT_FLOAT_EQ(PillRect().height, 50.0f) << "the height is not fitted";

  label->SetText("1,234,567");
  Draw();
  const float grown = PillRect().width;
  EXPECT_GT(grown, 100.0f);
  // The width must lie strictly between the two limits; otherwise a limit would decide it and the
  // padding check below would prove nothing.
  EXPECT_LT(grown, 400.0f);
  EXPECT_FLOAT_EQ(label->Drawn().pixelSize, 30.0f) << "in its grown box the text keeps its size";
  // The padding is the total for both sides, not for each: a text 150 wide should give a pill
  // about 170 wide, give or take 2.
  EXPECT_NEAR(label->Drawn().rect.width + 20.0f, grown, 2.0f);

  label->SetText("1,234,567,890,123,456,789,012");
  Draw();
  // Growth ends at the maximum, and only then does the label start to shrink, now into a box 400
  // wide.
  EXPECT_FLOAT_EQ(PillRect().width, 400.0f);
  EXPECT_LT(label->Drawn().pixelSize, 30.0f);
  EXPECT_TRUE(Inside(label->Drawn().rect, label->DrawnBox()));
}

class SmallScreenLabelFit : public LabelFit {
 protected:
  SmallScreenLabelFit() : LabelFit(360, 640) {}
};

TEST_F(SmallScreenLabelFit, TheReadableSizeOfASmallPhoneIsElevenPixelsForInterfaceAndWorldText) {
  // Scaling 14 by the screen's width would give 14 x 360 / 540 = 9.3 pixels; the floor is expected
  // instead.
  EXPECT_FLOAT_EQ(Render::ReadablePixels({360.0f, 640.0f}), Render::READABLE_PIXELS_FLOOR);
  EXPECT_FLOAT_EQ(Render::ReadablePixels({540.0f, 960.0f}), 14.0f);
  // A screen larger than the reference does not raise the size above 14.
  EXPECT_FLOAT_EQ(Render::ReadablePixels({1280.0f, 720.0f}), 14.0f);

  label->SetText("a text far too long to fit any box of two hundred units");
  Draw();
  EXPECT_FLOAT_EQ(label->Drawn().pixelSize, Render::READABLE_PIXELS_FLOOR);

  // A world label of a tenth of a unit: about 6 pixels through a camera of 64 pixels a unit.
  GameObject& sign = scene.CreateObject("Sign");
  TextRenderer& text = sign.AddComponent<TextRenderer>();
  text.textSettings.text = "Storehouse";
  text.textSettings.size = 0.1f;
  Draw();
  // The test stops here if the sign was not drawn, as its pixel size would then mean nothing.
  ASSERT_TRUE(text.Drawn().WasDrawn());
  EXPECT_GE(text.Drawn().pixelSize, Render::READABLE_PIXELS_FLOOR);
  // The upper bound catches a text enlarged well past the readable size, which the check above
  // would let through.
  EXPECT_LT(text.Drawn().pixelSize, Render::READABLE_PIXELS_FLOOR + 2.0f);
}

}  // namespace
}  // namespace Orvane::Engine::UI
