/*
 * Checks how a fault becomes one line of text, with control bytes shown as \xNN and other text as
 * it stands.
 */
#include <gtest/gtest.h>

#include "LevelSourcesFixture.h"
#include "engine/level/LevelError.h"
#include "engine/level/LevelLoader.h"

namespace Orvane::Engine::Testing {
namespace {

TEST(LevelError, ControlBytesInAnyPartAreShownEscapedSoTheFaultStaysOneLine) {
  const LevelError error{
      "levels/x\r/scene.yaml", 3, 7, "Level/A\tB", "Probe\x1b.capacity", "expected a number, got 'a\nb\x7f'"};
  EXPECT_EQ(error.ToString(),
            "levels/x\\x0D/scene.yaml:3:7: Level/A\\x09B: Probe\\x1B.capacity: expected a number, got 'a\\x0Ab\\x7F'");
}

TEST(LevelError, PrintableTextIsShownAsWritten) {
  // Line and column 0 stand for no position, and empty parts are left out together with their
  // separators.
  const LevelError error{"levels/x/scene.yaml", 0, 0, "", "", "caf\xc3\xa9 ~ 'quoted' \\"};
  EXPECT_EQ(error.ToString(), "levels/x/scene.yaml: caf\xc3\xa9 ~ 'quoted' \\");
}

TEST(LevelError, AYamlSyntaxErrorQuotingAControlByteIsOneLine) {
  // Column 14 is the one just after the control byte, which is the 13th character.
  const auto lines = LoadLevel(MakeSources("objects: [\"\\\x01\"]\n")).ErrorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "levels/x/scene.yaml:1:14: syntax error: unknown escape character: \\x01");
}

}  // namespace
}  // namespace Orvane::Engine::Testing
