/*
 * Draws shapes, text and images through a Canvas onto a headless Window, then reads the frame back
 * to check where the colour landed. Each case runs once for each way of building the canvas, so
 * both drawing paths must meet the same expectations. The fixture clears the frame, the test body
 * draws, and Pixel or Count looks at the result. Caching and one-time warnings leave no trace in
 * the pixels, so those cases look at the text cache's counters or a captured log instead.
 * World-space cases record into a DrawList first, which paints nothing until its Draw is given the
 * canvas and a camera.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Window.h"
#include "support/LogCapture.h"

namespace Orvane::Engine::Render {
namespace {

const Color BACKGROUND = Color::Parse("#102030");
const Color RED = Color::Parse("#FF0000");
const Color GREEN = Color::Parse("#00FF00");
const Color BLUE = Color::Parse("#0000FF");

// A headless 540 x 960 frame cleared to the background, drawn either with the direct span fills
// of a headless frame (true) or through the SDL renderer alone, as a window draws (false).
class CanvasTest : public testing::TestWithParam<bool> {
 protected:
  CanvasTest()
      : owned(GetParam() ? std::make_unique<Canvas>(window) : std::make_unique<Canvas>(window.Renderer())),
        canvas(*owned) {}
  void SetUp() override { canvas.Clear(BACKGROUND); }

  // Takes a fresh copy of the frame at each call, so it sees everything drawn up to that moment.
  Color Pixel(int x, int y) { return window.ReadPixels().At(x, y); }
  // How many pixels of `area` match `predicate`.
  template <class Predicate>
  int Count(const Rect& area, Predicate predicate) {
    // One copy serves the whole area; calling Pixel in the loop would read the frame back once per
    // pixel.
    const PixelBuffer frame = window.ReadPixels();
    int count = 0;
    // Edges are cut to whole pixels, and the right and bottom ones are excluded: x = 50 with width
    // 300 visits 50 to 349. Nothing here limits the area to the frame, so callers must pass one
    // that fits.
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Bottom()); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Right()); ++x)
        count += predicate(frame.At(x, y));
    return count;
  }
  // The process id and the parameter (0 or 1) keep runs apart when both variants or several test
  // processes share the temporary folder, as in orvane_1234_1_frame.png.
  std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("orvane_" + std::to_string(getpid()) + "_" + std::to_string(GetParam()) + "_" + name);
  }

  // The order of these three members matters: owned is built from window, and canvas is bound to
  // *owned. Destruction runs the other way, so the canvas is gone before the window it draws on.
  Window window{WindowSettings{.headless = true}};
  std::unique_ptr<Canvas> owned;
  Canvas& canvas;
};

// The returned word becomes the end of the test's name, so a failure shows which drawing path
// broke.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "DirectFills" : "SdlRenderer";
});

TEST_P(CanvasTest, DrawsKnownShapesAndTextWhereTheyBelong) {
  canvas.FillRect({50, 50, 100, 80}, RED);
  canvas.FillCircle({300, 200}, 40, GREEN);
  canvas.DrawText("Orvane", Rect{50, 400, 300, 60}, TextStyle{.size = 48});

  EXPECT_EQ(Pixel(100, 90), RED);
  EXPECT_EQ(Pixel(300, 200), GREEN);
  // The radius is 40, so 38 px from the centre must be filled and 42 px must not; the edge pixels
  // between are left unchecked.
  EXPECT_EQ(Pixel(300 + 38, 200), GREEN);
  EXPECT_EQ(Pixel(300 + 42, 200), BACKGROUND);
  EXPECT_EQ(Pixel(10, 10), BACKGROUND);
  // The rectangle spans x from 50 to 150, which puts 151 just past its right edge.
  EXPECT_EQ(Pixel(151, 90), BACKGROUND);
  EXPECT_GT(Count({50, 400, 300, 60}, [](Color c) { return c == Color::WHITE; }), 200);
  // The text box ends at y = 460, so a lit pixel in this band would be text that spilled
  // downwards.
  EXPECT_EQ(Count({50, 470, 300, 60}, [](Color c) { return c != BACKGROUND; }), 0);
}

TEST_P(CanvasTest, ScreenshotIsAPngOfTheWindowsSize) {
  canvas.FillRect({0, 0, 10, 10}, RED);
  const std::filesystem::path path = TempFile("frame.png");
  ASSERT_TRUE(window.SaveScreenshot(path.string()));
  // SDL_image decodes the file independently of the code that wrote it, so this proves a readable
  // image and not just that a file exists.
  SDL_Surface* image = IMG_Load(path.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  SDL_FreeSurface(image);
  std::filesystem::remove(path);
}

TEST_P(CanvasTest, AScreenshotThatCannotBeWrittenIsAnErrorNamingTheFile) {
  Testing::LogCapture log;
  EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/frame.png"));
  // Fatal on purpose: without exactly one entry, the index below could reach past the end.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0],
            "Could not write the screenshot: cannot write '/nonexistent-folder/frame.png': opening "
            "its folder '/nonexistent-folder' failed (No such file or directory)");
}

TEST_P(CanvasTest, TranslucentColoursBlendWithWhatIsBelow) {
  canvas.Clear(Color::BLACK);
  canvas.FillRect({0, 0, 20, 20}, Color::WHITE.WithAlpha(0.5f));
  canvas.FillCircle({100, 100}, 20, Color::WHITE.WithAlpha(0.5f));
  // Half-opaque white over black gives 0.5 * 1 + 0.5 * 0 = 0.5, and the tolerance absorbs 8-bit
  // rounding (128 / 255 is about 0.502). A pixel covered twice by one shape would come out near
  // 0.75.
  for (const Color c : {Pixel(10, 10), Pixel(100, 100)}) EXPECT_NEAR(c.r, 0.5f, 0.01f);
}

TEST_P(CanvasTest, TheClipRectangleMasksDrawingUntilPopped) {
  canvas.PushClip({0, 0, 50, 50});
  canvas.PushClip({25, 0, 100, 100});  // narrows to 25..50
  canvas.FillRect({0, 0, 100, 100}, RED);
  canvas.PopClip();
  // With the inner clip popped, 0..50 applies again. The circle covers 5..15, which the inner clip
  // would have masked.
  canvas.FillCircle({10, 10}, 5, GREEN);
  canvas.PopClip();
  canvas.FillRect({200, 200, 10, 10}, BLUE);
  EXPECT_EQ(Pixel(30, 30), RED);
  EXPECT_EQ(Pixel(10, 30), BACKGROUND);
  // This point lies inside the second rectangle alone (25..125), so it stays empty only if nested
  // clips intersect rather than replace each other.
  EXPECT_EQ(Pixel(60, 30), BACKGROUND);
  EXPECT_EQ(Pixel(10, 10), GREEN);
  EXPECT_EQ(Pixel(205, 205), BLUE);
  // A clip without width must mask everything; treating it as "no clip" would turn the whole frame
  // red.
  canvas.PushClip({300, 300, 0, 10});
  canvas.FillRect({0, 0, 540, 960}, RED);
  canvas.PopClip();
  EXPECT_EQ(Pixel(300, 305), BACKGROUND);
}

TEST_P(CanvasTest, AConcavePolygonLeavesItsNotchEmpty) {
  const glm::vec2 l[6] = {{100, 100}, {200, 100}, {200, 140}, {140, 140}, {140, 200}, {100, 200}};
  canvas.FillPolygon(l, RED);
  EXPECT_EQ(Pixel(120, 180), RED);
  EXPECT_EQ(Pixel(180, 120), RED);
  // Both arms are 40 px thick, so the notch begins beyond 140 in x and y. This point is in the
  // bounding box but outside the L.
  EXPECT_EQ(Pixel(180, 180), BACKGROUND);
}

TEST_P(CanvasTest, OutlinesLieInsideTheShapesEdge) {
  canvas.DrawRect({100, 100, 100, 100}, RED, 4);
  canvas.DrawCircle({400, 150}, 40, GREEN, 4);
  canvas.DrawRoundedRect({100, 300, 200, 100}, 20, BLUE, 4);
  // Strokes grow inwards from the edge: 4 px from x = 100 covers 100..104, and the circle's ring
  // covers radii 36 to 40.
  EXPECT_EQ(Pixel(102, 150), RED);
  EXPECT_EQ(Pixel(150, 150), BACKGROUND);
  EXPECT_EQ(Pixel(400 + 38, 150), GREEN);
  EXPECT_EQ(Pixel(400, 150), BACKGROUND);
  EXPECT_EQ(Pixel(200, 302), BLUE);
  EXPECT_EQ(Pixel(200, 350), BACKGROUND);
  // The corner's arc is centred on (120, 320) with radius 20, and this pixel is about 27 px from
  // there.
  EXPECT_EQ(Pixel(101, 301), BACKGROUND);  // the rounded corner is cut away
}

TEST_P(CanvasTest, ColourMarkupDrawsEachRunInItsColour) {
  canvas.DrawText("<color=#FF0000>MMM</color><color=#00FF00>MMM</color>", Rect{0, 0, 400, 80},
                  TextStyle{.size = 48, .bold = true});
  const auto red = [](Color c) { return c == RED; };
  const auto green = [](Color c) { return c == GREEN; };
  // Tags take up no width, so the first run alone tells where the second begins. Size and boldness
  // must match the drawn text or the boundary shifts.
  const float half = canvas.MeasureText("MMM", 48, true).x;
  EXPECT_GT(Count({0, 0, half, 80}, red), 100);
  EXPECT_EQ(Count({0, 0, half, 80}, green), 0);
  EXPECT_GT(Count({half, 0, half, 80}, green), 100);
}

TEST_P(CanvasTest, AlignmentPlacesTextInsideItsBox) {
  const Rect box{0, 0, 540, 300};
  canvas.DrawText(
      "Ore", box,
      TextStyle{.size = 40, .horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Bottom});
  const auto lit = [](Color c) { return c != BACKGROUND; };
  const glm::vec2 size = canvas.MeasureText("Ore", 40);
  EXPECT_GT(Count({540 - size.x, 300 - size.y, size.x, size.y}, lit), 50);
  // One pixel of slack allows for glyph edges that fall on fractions of a pixel.
  EXPECT_EQ(Count({0, 0, 540 - size.x - 1, 300}, lit), 0);
  EXPECT_EQ(Count({0, 0, 540, 300 - size.y - 1}, lit), 0);
}

TEST_P(CanvasTest, MeasuresTextWithoutItsMarkupAndByLines) {
  const glm::vec2 plain = canvas.MeasureText("Gold 120", 24);
  EXPECT_EQ(canvas.MeasureText("Gold <color=#FFD700>120</color>", 24), plain);
  EXPECT_GT(canvas.MeasureText("Gold 1200", 24).x, plain.x);
  const glm::vec2 twoLines = canvas.MeasureText("Gold\n120", 24);
  EXPECT_GT(twoLines.y, plain.y * 1.5f);
  // The width is that of the widest line, not the sum of both.
  EXPECT_LT(twoLines.x, plain.x);
}

// A text as long as a level file allows is laid out only as far as a label can show, so it
// costs what a long label costs rather than gigabytes; a multi-byte character is never split.
TEST_P(CanvasTest, AVeryLongTextIsLaidOutOnlyAsFarAsALabelCanShow) {
  std::string line;
  while (line.size() < 300'000) line += "ab ";
  // Equal measurements for the full and the shortened text show that the bytes past the limit add
  // nothing. The text is plain ASCII, so cutting it at any byte splits no character.
  const std::string shown(line, 0, TextCache::MAX_LINE_BYTES);
  EXPECT_EQ(canvas.MeasureText(line, 24), canvas.MeasureText(shown, 24));
  std::string lines;
  while (lines.size() < 300'000) lines += "ab\n";
  const std::string shownLines(lines, 0, Canvas::MAX_TEXT_BYTES);
  EXPECT_EQ(canvas.MeasureText(lines, 24), canvas.MeasureText(shownLines, 24));
  canvas.DrawText(line, glm::vec2(0, 0), TextStyle{});
  canvas.DrawText(lines, glm::vec2(0, 0), TextStyle{});
  // What gets drawn is the long line, "ab" over and over and perhaps a last line cut short, so
  // three entries suffice however many lines there are.
  EXPECT_LE(canvas.Texts().Count(), 3u);

  const std::string euro = "\xE2\x82\xAC";  // three bytes
  std::string euros;
  while (euros.size() < TextCache::MAX_LINE_BYTES + 3) euros += euro;
  const std::string_view cut = TextCache::DrawnPart(euros);
  // A multiple of three means no euro sign was split, and the next check allows at most two bytes
  // to be given up for that. With a limit of 100 the cut would be at 99.
  EXPECT_EQ(cut.size() % 3, 0u);
  EXPECT_GT(cut.size(), TextCache::MAX_LINE_BYTES - 3);
  EXPECT_EQ(TextCache::DrawnPart("Gold"), "Gold");
}

TEST_P(CanvasTest, UnchangedLabelsAreRenderedOnceAndTheCacheStaysWithinItsBound) {
  for (int frame = 0; frame < 3; ++frame) canvas.DrawText("Level 3", glm::vec2(10, 10), TextStyle{});
  EXPECT_EQ(canvas.Texts().RenderCount(), 1u);
  canvas.DrawText("Level 3", glm::vec2(10, 10), TextStyle{.color = RED});
  EXPECT_EQ(canvas.Texts().RenderCount(), 1u);  // colour is a tint, not a new texture

  // A separate canvas with a tiny cache, so 40 different labels are enough to overflow it.
  Canvas small(window, CanvasSettings{.fonts = {}, .textCacheCapacity = 16});
  for (int i = 0; i < 40; ++i) small.DrawText(std::to_string(i), glm::vec2(0, 0), TextStyle{});
  EXPECT_EQ(small.Texts().RenderCount(), 40u);
  // The check tolerates one entry above the capacity of 16.
  EXPECT_LE(small.Texts().Count(), 17u);
}

TEST_P(CanvasTest, LoadsImagesByPathAndTintsThem) {
  const std::filesystem::path path = TempFile("tile.png");
  SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  // White pixels multiplied by a tint give exactly the tint, so the result can be compared with
  // BLUE directly.
  SDL_FillRect(tile, nullptr, SDL_MapRGBA(tile->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(tile, path.string().c_str()), 0);
  SDL_FreeSurface(tile);

  // The size is the file's own, 4 x 2, whatever rectangle the image is later stretched to.
  EXPECT_EQ(canvas.ImageSize(path.string()), glm::ivec2(4, 2));
  canvas.DrawImage(path.string(), {10, 10, 40, 20}, BLUE);
  EXPECT_EQ(Pixel(30, 20), BLUE);
  EXPECT_EQ(Pixel(55, 20), BACKGROUND);
  std::filesystem::remove(path);
}

TEST_P(CanvasTest, AMissingImageIsWarnedAboutOnceAndDrawnAsAPlaceholder) {
  Testing::LogCapture log;
  for (int frame = 0; frame < 3; ++frame) canvas.DrawImage("/nonexistent/ore.png", {10, 10, 40, 40});
  // Three draws but one warning: the failure has to be remembered, or a missing image would fill
  // the log frame after frame.
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_TRUE(log.Warnings()[0].starts_with("Image file '/nonexistent/ore.png' could not be loaded"))
      << log.Warnings()[0];
  EXPECT_TRUE(log.Warnings()[0].ends_with("; a placeholder is drawn instead")) << log.Warnings()[0];
  EXPECT_EQ(Pixel(15, 30), Color::Parse("#FF00FF"));
  EXPECT_EQ(canvas.ImageSize("/nonexistent/ore.png"), glm::ivec2(0, 0));
}

TEST_P(CanvasTest, AMissingFontIsWarnedAboutOnceAndItsTextIsNotDrawn) {
  Testing::LogCapture log;
  Canvas fontless(window, CanvasSettings{.fonts = {.regularPath = "/nonexistent/font.ttf"}});
  fontless.DrawText("Gold", glm::vec2(0, 0), TextStyle{.size = 40});
  // A second size of the same font must not warn again.
  fontless.DrawText("Gold", glm::vec2(0, 0), TextStyle{.size = 20});
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_TRUE(log.Warnings()[0].starts_with("Font file '/nonexistent/font.ttf' could not be opened"));
  EXPECT_EQ(fontless.MeasureText("Gold", 40), glm::vec2(0, 0));
  // The fontless canvas draws on the fixture's window, so Count would see any text it produced.
  EXPECT_EQ(Count({0, 0, 200, 60}, [](Color c) { return c != BACKGROUND; }), 0);
}

TEST_P(CanvasTest, WorldDrawingPutsNearerShapesOnTopWhateverTheSubmissionOrder) {
  DrawList list;
  const glm::mat4 identity(1.0f);
  list.AddRect({0, 0}, {1, 1}, glm::translate(identity, {0, 0, -1}), GREEN);  // nearer, submitted first
  list.AddRect({0, 0}, {2, 2}, glm::translate(identity, {0, 0, 1}), RED);
  list.Draw(canvas, OrthographicCamera{});
  EXPECT_EQ(Pixel(270, 480), GREEN);
  // At 96 px per unit the green square reaches 48 px from the centre and the red one 96 px, so 70
  // px to the side only red can show.
  EXPECT_EQ(Pixel(270 + 70, 480), RED);
}

TEST_P(CanvasTest, WorldTextFollowsItsModelsRotation) {
  DrawList list;
  // A label one unit tall turned a quarter turn counter-clockwise: it runs upward from the centre.
  const glm::mat4 model = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
  list.AddText("IIIIIIII", TextStyle{.size = 0.5f, .bold = true, .vertical = VerticalAlignment::Middle}, model);
  list.Draw(canvas, OrthographicCamera{});
  const auto lit = [](Color c) { return c != BACKGROUND; };
  EXPECT_GT(Count({250, 380, 40, 95}, lit), 50);   // above the centre
  // Without the rotation the text would run rightwards from x = 270 into this area.
  EXPECT_EQ(Count({300, 300, 240, 360}, lit), 0);  // nothing to the right
}

}  // namespace
}  // namespace Orvane::Engine::Render
