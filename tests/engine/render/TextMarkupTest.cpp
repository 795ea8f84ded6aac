/*
 * Fixes how a label with colour tags is split into runs, each a piece of text with its colour, or
 * with none where the label's own applies, and how the tags are stripped.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMarkup.h"

namespace Orvane::Engine::Render {
namespace {

const Color GOLD = Color::Parse("#FFD700");
const Color RED = Color::Parse("#FF0000");

TEST(TextMarkup, PlainTextIsOneRunOfTheLabelsColour) {
  EXPECT_EQ(ParseColorMarkup("Gold 120"), (std::vector<MarkupRun>{{"Gold 120", std::nullopt}}));
  // Empty text gives no runs at all, not one empty run.
  EXPECT_TRUE(ParseColorMarkup("").empty());
}

TEST(TextMarkup, ColourTagsSplitTheTextIntoColouredRunsAndNest) {
  EXPECT_EQ(ParseColorMarkup("Gold <color=#FFD700>120</color> left"),
            (std::vector<MarkupRun>{{"Gold ", std::nullopt}, {"120", GOLD}, {" left", std::nullopt}}));
  // Closing the inner tag brings back the outer colour, and closing the outer one brings back
  // none.
  EXPECT_EQ(ParseColorMarkup("<color=#FFD700>a<color=#FF0000>b</color>c</color>d"),
            (std::vector<MarkupRun>{{"a", GOLD}, {"b", RED}, {"c", GOLD}, {"d", std::nullopt}}));
  EXPECT_EQ(ParseColorMarkup("<color=#FFD70080>x</color>"), (std::vector<MarkupRun>{{"x", Color::Parse("#FFD70080")}}));
}

TEST(TextMarkup, MalformedOrUnmatchedTagsStayInTheText) {
  // The refused opening tag leaves its closing tag unmatched, so both stay, in one run.
  EXPECT_EQ(ParseColorMarkup("<color=gold>x</color>"),
            (std::vector<MarkupRun>{{"<color=gold>x</color>", std::nullopt}}));
  EXPECT_EQ(ParseColorMarkup("a < b </color>"), (std::vector<MarkupRun>{{"a < b </color>", std::nullopt}}));
  EXPECT_EQ(ParseColorMarkup("<color=#FF0000>open"), (std::vector<MarkupRun>{{"open", RED}}));
}

TEST(TextMarkup, StrippingLeavesOnlyTheVisibleText) {
  EXPECT_EQ(StripColorMarkup("Level <color=#FF0000>3</color>/<color=#FFD700>5</color>"), "Level 3/5");
}

}  // namespace
}  // namespace Orvane::Engine::Render
