/*
 * Checks colours read from hex texts, the refusal of malformed ones, and blending between two
 * colours. Parse throws where TryParse returns nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Color.h"

namespace Orvane::Engine {
namespace {

TEST(Color, ParsesOpaqueAndTranslucentHexTextsOfEitherCase) {
  EXPECT_EQ(Color::Parse("#FF8000"), Color::FromBytes(255, 128, 0, 255));
  // The last pair is the alpha, 0x40 being 64; without it the colour is opaque, 255.
  EXPECT_EQ(Color::Parse("#ff800040"), Color::FromBytes(255, 128, 0, 64));
  EXPECT_EQ(Color::Parse("#00Aa11").GreenByte(), 0xAA);
}

TEST(Color, RejectsMalformedTextsWithAMessageNamingThem) {
  // In turn: no hash sign, too few digits, letters that are not hex, seven digits, and no text.
  for (const char* bad : {"FF8000", "#FF80", "#GG8000", "#FF8000A", ""}) {
    EXPECT_FALSE(Color::TryParse(bad).has_value()) << bad;
  }
  try {
    Color::Parse("#12345Z");
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Colour '#12345Z' is not of the form #RRGGBB or #RRGGBBAA");
  }
}

TEST(Color, LerpBlendsEveryChannelAndClampsTheFraction) {
  const Color from{0.0f, 0.2f, 1.0f, 0.0f};
  const Color to{1.0f, 0.6f, 0.0f, 1.0f};
  const Color half = Color::Lerp(from, to, 0.5f);
  EXPECT_FLOAT_EQ(half.r, 0.5f);
  EXPECT_FLOAT_EQ(half.g, 0.4f);
  EXPECT_FLOAT_EQ(half.b, 0.5f);
  EXPECT_FLOAT_EQ(half.a, 0.5f);
  // Fractions of 3 and -1 are held to 1 and 0, so the ends come back exactly.
  EXPECT_EQ(Color::Lerp(from, to, 3.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
}

}  // namespace
}  // namespace Orvane::Engine
