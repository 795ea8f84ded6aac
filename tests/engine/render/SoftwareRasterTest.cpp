/*
 * Checks the in-memory fills pixel by pixel, in two ways. The first half paints one drawing
 * through two canvases, each into its own headless window, reads both frames back and counts the
 * pixels that differ by more than a case allows. The second half drives the raster straight on
 * small ARGB surfaces and compares what it leaves there with values computed in the test, with a
 * reference shape, or with the opaque black each such surface starts from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Window.h"

namespace Orvane::Engine::Render {
namespace {

// Two headless 540 x 960 frames painted alike: one by the direct span fills, one by SDL's
// software renderer alone, as the frame was painted before the direct fills took over.
class DirectAndSdlFrames : public testing::Test {
 protected:
  // Paints `draw` into both frames over the same striped background.
  void PaintBoth(const std::function<void(Canvas&)>& draw) {
    for (Canvas* canvas : {&direct, &sdl}) {
      canvas->Clear(Color::Parse("#102030"));
      // Twelve stripes of 80 pixels fill the whole height of 960. Red climbs from 0 to 1 while
      // blue falls from 1 to 0, so a translucent shape is blended over many different shades.
      for (int i = 0; i < 12; ++i)
        canvas->FillRect({0.0f, 80.0f * static_cast<float>(i), 540.0f, 80.0f},
                         Color(static_cast<float>(i) / 11.0f, 0.3f, 1.0f - static_cast<float>(i) / 11.0f));
      draw(*canvas);
    }
  }
  // How many pixels differ by more than `shades` in some channel, and the largest difference
  // of a channel.
  struct Difference {
    int pixels = 0;
    int largest = 0;
  };
  // `shades` limits only the count; `largest` is recorded whatever the tolerance. With shades = 3,
  // a pixel that is off by 3 adds nothing to `pixels` but still raises `largest` to 3.
  Difference Compare(int shades = 0) const {
    const PixelBuffer a = directWindow.ReadPixels(), b = sdlWindow.ReadPixels();
    Difference difference;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
      int largest = 0;
      // The worst of the four channels stands for the pixel, so a pixel counts once however many
      // of its channels differ.
      for (std::size_t c = 0; c < 4; ++c) largest = std::max(largest, std::abs(a.rgba[i + c] - b.rgba[i + c]));
      if (largest > shades) ++difference.pixels;
      difference.largest = std::max(difference.largest, largest);
    }
    return difference;
  }

  // The windows stand before the canvases because members are initialised in this order and
  // destroyed in the reverse: each canvas is built from a window that must already exist and must
  // outlive it.
  Window directWindow{WindowSettings{.headless = true}};
  Window sdlWindow{WindowSettings{.headless = true}};
  Canvas direct{directWindow};
  Canvas sdl{sdlWindow.Renderer()};
};

struct ShapeCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // characters GoogleTest accepts in a name.
  std::string name;
  std::function<void(Canvas&)> draw;
  // SDL's geometry rounds a translucent blend down twice, the direct fills to the nearest shade
  // once: inside a translucent shape the two may differ by this many shades.
  int shades;
};

// Where the two fill rules may disagree about a pixel centre lying right on an edge.
constexpr int A_FEW_EDGE_PIXELS = 12;
constexpr int TRANSLUCENT_ROUNDING = 3;
// No tolerance in shade, yet up to A_FEW_EDGE_PIXELS pixels may still differ, by any amount.
constexpr int EXACT = 0;

class DirectFillsMatchSdl : public DirectAndSdlFrames, public testing::WithParamInterface<ShapeCase> {};

TEST_P(DirectFillsMatchSdl, ExceptForAFewEdgePixels) {
  PaintBoth(GetParam().draw);
  // An edge pixel painted in one frame and not in the other differs by the full colour, so the
  // limit is on how many pixels differ, not on how far.
  EXPECT_LE(Compare(GetParam().shades).pixels, A_FEW_EDGE_PIXELS);
}

const Color OPAQUE_GOLD = Color::Parse("#F5C242");
const Color TRANSLUCENT_WHITE = Color::WHITE.WithAlpha(0.6f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, DirectFillsMatchSdl,
    testing::Values(ShapeCase{"ConvexPolygon",
                              [](Canvas& c) {
                                const glm::vec2 points[5] = {{100.3f, 50.7f},
                                                             {400.2f, 90.1f},
                                                             {430.9f, 300.5f},
                                                             {250.5f, 420.2f},
                                                             {60.1f, 280.8f}};
                                c.FillPolygon(points, OPAQUE_GOLD);
                              },
                              EXACT},
                    ShapeCase{"ConcavePolygon",
                              [](Canvas& c) {
                                // An L whose inner corner is (240.5, 240). A fill that took the
                                // shape for convex would also paint the notch, for example around
                                // (300, 400), which lies inside the hull but outside the L.
                                const glm::vec2 points[6] = {{100, 100},    {400, 100.5f}, {400, 240},
                                                             {240.5f, 240}, {240, 600},    {100.2f, 600}};
                                c.FillPolygon(points, TRANSLUCENT_WHITE);
                              },
                              TRANSLUCENT_ROUNDING},
                    ShapeCase{"ThickSlantedLine",
                              [](Canvas& c) {
                                c.DrawLine({30.5f, 700.2f}, {510.7f, 240.9f}, TRANSLUCENT_WHITE, 9.0f);
                              },
                              TRANSLUCENT_ROUNDING},
                    ShapeCase{"CircleOutline",
                              [](Canvas& c) {
                                c.DrawCircle({270.4f, 480.6f}, 150.0f, OPAQUE_GOLD, 6.0f);
                              },
                              EXACT},
                    ShapeCase{"RoundedOutline",
                              [](Canvas& c) {
                                // Translucent, so that a piece blended twice in one frame only
                                // would stand out. Over the stripes' green of 0.3, one blend gives
                                // about 184 and two about 226, far beyond the tolerance of 3.
                                c.DrawRoundedRect({50.5f, 300.5f, 440.0f, 200.0f}, 30.0f, TRANSLUCENT_WHITE, 5.0f);
                              },
                              TRANSLUCENT_ROUNDING},
                    ShapeCase{"TriangleFan",
                              [](Canvas& c) {
                                std::vector<glm::vec2> triangles;
                                for (int i = 0; i < 12; ++i) {
                                  // Steps of about 30 degrees. One triangle's `b` is computed
                                  // exactly as the next one's `a`, so neighbours share identical
                                  // corners. Twelve steps make 6.2832, which overshoots the full
                                  // turn by so little that the last corner misses the first by
                                  // only some 0.003 pixels.
                                  const float a = 0.5236f * static_cast<float>(i),
                                              b = 0.5236f * static_cast<float>(i + 1);
                                  triangles.insert(triangles.end(),
                                                   {{270.0f, 480.0f},
                                                    {270.0f + 200.0f * std::cos(a), 480.0f + 200.0f * std::sin(a)},
                                                    {270.0f + 200.0f * std::cos(b), 480.0f + 200.0f * std::sin(b)}});
                                }
                                c.FillTriangles(triangles, TRANSLUCENT_WHITE);
                              },
                              TRANSLUCENT_ROUNDING},
                    ShapeCase{"TintedLabels",
                              [](Canvas& c) {
                                // The tag gives the middle run its own colour and alpha. These
                                // labels are translucent in part and are still held to EXACT.
                                c.DrawText("Gold <color=#FFD24A80>1,250</color> per hour", glm::vec2{20.0f, 100.0f},
                                           TextStyle{.size = 30.0f, .color = Color::Parse("#40C0FF")});
                                c.DrawText("Hire miner", glm::vec2{20.0f, 400.0f},
                                           TextStyle{.size = 44.0f, .bold = true, .color = Color::Parse("#202020B0")});
                              },
                              EXACT}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST_F(DirectAndSdlFrames, WhiteLabelsMatchSdlWithinOneShadeOfEachChannel) {
  PaintBoth([](Canvas& c) {
    c.DrawText("Welcome to Orvane", glm::vec2{20.0f, 300.0f}, TextStyle{.size = 36.0f, .color = Color::WHITE});
  });
  // Here the largest difference in the whole frame is limited, so not even one edge pixel may
  // stand out, unlike in the shape cases.
  EXPECT_LE(Compare().largest, 1);
}

TEST_F(DirectAndSdlFrames, ClearingSetsEveryPixelAlphaIncludedWhateverTheClip) {
  PaintBoth([](Canvas& c) {
    c.PushClip({10.0f, 10.0f, 20.0f, 20.0f});
    c.Clear(Color::Parse("#33669980"));
    c.PopClip();
  });
  EXPECT_EQ(Compare().pixels, 0);
  // Equal frames alone would also pass if both had kept to the clip. This pixel lies far outside
  // the 20 x 20 clip, and its alpha of 0x80 shows that the clear replaces the old colour instead
  // of blending with it.
  EXPECT_EQ(directWindow.ReadPixels().At(500, 900), Color::Parse("#33669980"));
}

class SoftwareRasterTest : public testing::Test {
 protected:
  SoftwareRasterTest() { SDL_FillRect(surface, nullptr, 0xFF000000u); }
  // This body runs before `raster` is destroyed, so the raster's own destructor must not touch the
  // surface.
  ~SoftwareRasterTest() override { SDL_FreeSurface(surface); }
  // The pitch is in bytes, so dividing by 4 gives the row step in pixels. Nothing checks the
  // range: x and y must lie within 0..63.
  Uint32 Pixel(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[static_cast<std::ptrdiff_t>(y) * surface->pitch / 4 + x];
  }

  // Must stay above `raster`, which is initialised from it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SoftwareRaster raster{surface};
};

TEST_F(SoftwareRasterTest, TranslucentSpansBlendEveryPixelToTheNearestShade) {
  // Every shade below every alpha: row y blends alpha y over columns of every shade, in a short
  // span (the leftover pixels of the four-pixel steps) and a long one.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> owned(
      SDL_CreateRGBSurfaceWithFormat(0, 300, 256, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  // The owner frees the surface even when the ASSERT in the loop below leaves the test early.
  SDL_Surface* wide = owned.get();
  auto at = [&](int x, int y) -> Uint32& { return static_cast<Uint32*>(wide->pixels)[y * wide->pitch / 4 + x]; };
  // Gives the pixel as it was before painting, so the old value can be recomputed after the fill
  // has overwritten it. At x = 10, y = 3 that is alpha 245, red 10, green 73, blue 245. Columns
  // from 256 on repeat the first ones.
  auto shade = [](int x, int y) {
    const Uint32 v = static_cast<Uint32>(x) & 0xFFu;
    return (Uint32(255 - v) << 24) | (v << 16) | (Uint32((v * 7 + static_cast<Uint32>(y)) & 0xFFu) << 8) | (255 - v);
  };
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 300; ++x) at(x, y) = shade(x, y);
  SoftwareRaster canvas{wide};
  for (int y = 0; y < 256; ++y) {
    // The casts wrap at 256, which scatters the colours over the rows: at y = 10 the first byte is
    // 370 - 256 = 114.
    const Color color = Color::FromBytes(static_cast<std::uint8_t>(y * 37), static_cast<std::uint8_t>(255 - y),
                                         static_cast<std::uint8_t>(y * 11), static_cast<std::uint8_t>(y));
    // The short span is 1, 2 or 3 pixels wide by turns and ends before column 4, so columns 4 to 9
    // must stay untouched in every row.
    const float row = static_cast<float>(y), shortWidth = static_cast<float>(1 + y % 3);
    canvas.FillRect({1.0f, row, shortWidth, 1.0f}, color);
    canvas.FillRect({10.0f, row, 290.0f, 1.0f}, color);
    const Uint32 a = color.AlphaByte();
    // Ordered from the lowest byte of an ARGB8888 value upwards, to match the shift by 8 * c. The
    // alpha channel blends towards 255, not towards the colour's own alpha.
    const Uint32 source[4] = {color.BlueByte(), color.GreenByte(), color.RedByte(), 255};
    for (int x = 0; x < 300; ++x) {
      const Uint32 old = shade(x, y);
      Uint32 expected = old;
      if ((x >= 1 && x < 1 + static_cast<int>(shortWidth)) || x >= 10) {
        expected = 0;
        for (int c = 0; c < 4; ++c) {
          const Uint32 d = (old >> (8 * c)) & 0xFFu;
          // Adding 127 before the division rounds to the nearest shade. Source 20 at alpha 100
          // over 21 gives 5255 / 255 = 20.6, which becomes 21 where plain division would give 20.
          expected |= ((source[c] * a + d * (255 - a) + 127) / 255) << (8 * c);
        }
      }
      ASSERT_EQ(at(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

TEST_F(SoftwareRasterTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
  // A square as two translucent triangles: a seam would show along the diagonal as pixels
  // blended twice or not at all.
  const glm::vec2 square[6] = {{4.0f, 4.0f}, {60.0f, 4.0f},  {60.0f, 60.0f},
                               {4.0f, 4.0f}, {60.0f, 60.0f}, {4.0f, 60.0f}};
  raster.FillTriangles(square, Color::WHITE.WithAlpha(0.5f));
  // Taken from the lower triangle; the loop below then holds the upper triangle and the diagonal
  // to the same value.
  const Uint32 inside = Pixel(10, 50);
  // Without this check, a fill that painted nothing would pass the loop.
  EXPECT_NE(inside, 0xFF000000u);
  // Where x equals y, the pixel centre lies exactly on the shared edge and must belong to just one
  // of the triangles.
  for (int y = 4; y < 60; ++y)
    for (int x = 4; x < 60; ++x) ASSERT_EQ(Pixel(x, y), inside) << "at " << x << ", " << y;
  // The centres of columns 3 and 60 are at 3.5 and 60.5, just outside the square's sides at 4 and
  // 60.
  EXPECT_EQ(Pixel(3, 30), 0xFF000000u);
  EXPECT_EQ(Pixel(60, 30), 0xFF000000u);
}

TEST_F(SoftwareRasterTest, OverlappingTrianglesOfEitherWindingBlendTheirUnionOnce) {
  // An outline's strips overlap at its corners: the overlap must blend once, like the rest, and
  // a triangle wound the other way must add to the shape rather than cut a hole in it.
  const glm::vec2 triangles[9] = {{4.0f, 4.0f},   {50.0f, 4.0f},  {4.0f, 50.0f},    // clockwise on screen
                                  {20.0f, 20.0f}, {20.0f, 60.0f}, {60.0f, 20.0f},   // the other way
                                  {10.0f, 10.0f}, {30.0f, 10.0f}, {10.0f, 30.0f}};  // inside the first
  raster.FillTriangles(triangles, Color::WHITE.WithAlpha(0.5f));
  // Only the first triangle covers this pixel, so it shows what a single blend looks like.
  const Uint32 once = Pixel(6, 6);
  EXPECT_NE(once, 0xFF000000u);
  // (12, 12) lies in two triangles of equal winding, which an even-odd rule would leave empty.
  // (22, 22) lies in two of opposite winding, which would cancel out in a signed sum. The other
  // three lie in one triangle each.
  for (const auto& [x, y] : {std::pair{12, 12}, {22, 22}, {40, 22}, {22, 40}, {6, 40}})
    EXPECT_EQ(Pixel(x, y), once) << "at " << x << ", " << y;
  EXPECT_EQ(Pixel(50, 50), 0xFF000000u);
  EXPECT_EQ(Pixel(2, 30), 0xFF000000u);
}

TEST_F(SoftwareRasterTest, AnAxisAlignedQuadCoversWhatItsTwoTrianglesCover) {
  // Quads whose corners fall between pixels, given from every corner and in both windings, as
  // the drawing's rectangles arrive: the rectangle fill must cover the same pixels as edges do.
  const glm::vec2 corners[4] = {{5.7f, 3.2f}, {41.5f, 3.2f}, {41.5f, 29.9f}, {5.7f, 29.9f}};
  SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(reference, nullptr, 0xFF000000u);
  const glm::vec2 split[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  SoftwareRaster(reference).FillTriangles(split, Color::WHITE);
  for (int start = 0; start < 4; ++start)
    for (const bool reversed : {false, true}) {
      glm::vec2 quad[4];
      // The added 4 keeps the index from going negative: start 1 reversed visits corners 1, 0, 3,
      // 2.
      for (int i = 0; i < 4; ++i) quad[i] = corners[(reversed ? start + 4 - i : start + i) % 4];
      // Without a reset, white left by the previous quad would hide pixels that this one misses.
      SDL_FillRect(surface, nullptr, 0xFF000000u);
      raster.FillPolygon(quad, Color::WHITE);
      // EXPECT rather than ASSERT, so a mismatch does not skip freeing the reference below.
      EXPECT_EQ(std::memcmp(surface->pixels, reference->pixels, static_cast<std::size_t>(surface->pitch) * 64), 0)
          << "from corner " << start << (reversed ? ", reversed" : "");
    }
  SDL_FreeSurface(reference);
}

TEST_F(SoftwareRasterTest, ARingLeavesItsHoleAsItWas) {
  const glm::vec2 outer[4] = {{8.0f, 8.0f}, {56.0f, 8.0f}, {56.0f, 56.0f}, {8.0f, 56.0f}};
  // Wound the same way as the outer square, so the hole does not depend on opposite windings.
  const glm::vec2 inner[4] = {{20.0f, 20.0f}, {44.0f, 20.0f}, {44.0f, 44.0f}, {20.0f, 44.0f}};
  raster.FillRing(outer, inner, Color::WHITE);
  EXPECT_EQ(Pixel(12, 32), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(50, 32), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(32, 32), 0xFF000000u);
  EXPECT_EQ(Pixel(4, 32), 0xFF000000u);
}

TEST_F(SoftwareRasterTest, ShapesFarOffTheSurfaceOrNotNumbersPaintNothing) {
  const float huge = 1.0e30f, nan = std::numeric_limits<float>::quiet_NaN();
  // Every corner is far above the surface, but the x range spans all its columns, so only the y
  // range rules the triangle out. The values are also far too large for an int.
  const glm::vec2 farAway[3] = {{-huge, -huge}, {huge, -huge}, {-huge, -huge * 0.5f}};
  // Every ordered comparison with NaN is false, so a bounds check that rejects only what compares
  // as outside would let these corners through.
  const glm::vec2 notNumbers[3] = {{nan, 10.0f}, {40.0f, nan}, {nan, nan}};
  raster.FillPolygon(farAway, Color::WHITE);
  raster.FillTriangles(notNumbers, Color::WHITE);
  raster.FillRect({-huge, -huge, huge * 0.5f, huge * 0.5f}, Color::WHITE);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Pixel(x, y), 0xFF000000u) << "at " << x << ", " << y;
}

TEST_F(SoftwareRasterTest, AMaskPaintsOnlyInsideTheClip) {
  const std::vector<std::uint8_t> mask(std::size_t{16} * 16, 255);
  // The clip covers 0..19 and the mask 10..25 on both axes. So (15, 15) is in both, (22, 15) only
  // in the mask, and (9, 9) only in the clip.
  const SDL_Rect clip{0, 0, 20, 20};
  raster.SetClip(&clip);
  raster.FillMask(mask, 16, 16, 10, 10, Color::WHITE);
  EXPECT_EQ(Pixel(15, 15), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(22, 15), 0xFF000000u);
  EXPECT_EQ(Pixel(9, 9), 0xFF000000u);
}

}  // namespace
}  // namespace Orvane::Engine::Render
