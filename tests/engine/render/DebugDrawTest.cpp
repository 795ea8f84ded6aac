/*
 * Checks what DebugDraw records, without drawing anything. Its static calls append commands to one
 * list that outlives a single test; Commands exposes that list and NextFrame ages it. The fixture
 * therefore switches recording on before each case and off afterwards, which also empties the
 * list.
 */
#include "engine/render/DebugDraw.h"

#include <gtest/gtest.h>

namespace Orvane::Engine {
namespace {

const glm::vec4 RED{1, 0, 0, 1};

class DebugDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { DebugDraw::SetEnabled(true); }
  // A timed line left behind would otherwise sit at index 0 of the next test's commands.
  void TearDown() override { DebugDraw::SetEnabled(false); }
};

// The recording test finds these commands by index, so a call added or moved here shifts its
// expectations.
void RecordOneOfEach() {
  DebugDraw::Line({0, 0, 0}, {1, 0, 0}, RED);
  DebugDraw::Ray({1, 1, 0}, {0, 2, 0}, RED, false);
  DebugDraw::WireSphere({0, 0, 1}, 0.5f, RED);
  DebugDraw::SolidSphere({0, 0, 2}, 0.25f, RED);
  DebugDraw::WireBox({1, 2, 3}, {1, 1, 1}, RED);
  DebugDraw::SolidBox({1, 2, 4}, {1, 1, 0}, RED);
  DebugDraw::Label({0, 5, 0}, "Cell (0, 1)", RED);
  DebugDraw::TimedLine({0, 0, 0}, {0, 1, 0}, RED, 3.0f, false);
}

// Uses no fixture, because its SetUp would enable recording.
TEST(DebugDraw, RecordsNothingWhileDisabled) {
  DebugDraw::SetEnabled(false);
  RecordOneOfEach();
  EXPECT_TRUE(DebugDraw::Commands().empty());
}

TEST_F(DebugDrawTest, RecordsEachKindOfCommandInOrder) {
  RecordOneOfEach();
  const auto commands = DebugDraw::Commands();
  ASSERT_EQ(commands.size(), 8u);
  EXPECT_EQ(commands[0].shape, DebugShape::Line);
  EXPECT_EQ(commands[0].to, glm::vec3(1, 0, 0));
  EXPECT_EQ(commands[1].shape, DebugShape::Ray);
  // A ray is given as origin and direction but stored with its end point: (1, 1, 0) + (0, 2, 0).
  EXPECT_EQ(commands[1].to, glm::vec3(1, 3, 0));
  EXPECT_FALSE(commands[1].depthTest);
  EXPECT_EQ(commands[2].shape, DebugShape::Sphere);
  EXPECT_FALSE(commands[2].solid);
  EXPECT_TRUE(commands[3].solid);
  EXPECT_EQ(commands[3].radius, 0.25f);
  EXPECT_EQ(commands[4].shape, DebugShape::Box);
  EXPECT_EQ(commands[4].size, glm::vec3(1, 1, 1));
  EXPECT_TRUE(commands[5].solid);
  EXPECT_EQ(commands[6].shape, DebugShape::Label);
  EXPECT_EQ(commands[6].text, "Cell (0, 1)");
  EXPECT_TRUE(commands[7].timed);
  EXPECT_EQ(commands[7].remainingSeconds, 3.0f);
  for (const auto& command : commands) EXPECT_EQ(command.color, RED);
}

TEST_F(DebugDrawTest, OneFrameCommandsLastOneFrameAndTimedLinesExpire) {
  DebugDraw::Line({0, 0, 0}, {1, 0, 0}, RED);
  DebugDraw::TimedLine({0, 0, 0}, {0, 1, 0}, RED, 0.5f, true);
  DebugDraw::TimedLine({0, 0, 0}, {0, 2, 0}, RED, 1.0f, true);
  DebugDraw::TimedLine({0, 0, 0}, {0, 3, 0}, RED, 0.0f, true);
  ASSERT_EQ(DebugDraw::Commands().size(), 4u);

  DebugDraw::NextFrame(0.25f);
  // The plain line and the zero-second one are gone after a single step; the others have 0.25 and
  // 0.75 seconds left.
  ASSERT_EQ(DebugDraw::Commands().size(), 2u);
  EXPECT_EQ(DebugDraw::Commands()[0].to, glm::vec3(0, 1, 0));
  EXPECT_EQ(DebugDraw::Commands()[0].remainingSeconds, 0.25f);

  DebugDraw::NextFrame(0.25f);
  // A line expires on reaching exactly zero: 0.25 - 0.25.
  ASSERT_EQ(DebugDraw::Commands().size(), 1u);
  EXPECT_EQ(DebugDraw::Commands()[0].to, glm::vec3(0, 2, 0));

  DebugDraw::NextFrame(0.5f);
  EXPECT_TRUE(DebugDraw::Commands().empty());
}

TEST_F(DebugDrawTest, DisablingDropsWhatWasRecorded) {
  DebugDraw::TimedLine({0, 0, 0}, {0, 1, 0}, RED, 10.0f, true);
  DebugDraw::SetEnabled(false);
  // Enabling again shows that the list was emptied, not merely hidden while disabled.
  DebugDraw::SetEnabled(true);
  EXPECT_TRUE(DebugDraw::Commands().empty());
}

}  // namespace
}  // namespace Orvane::Engine
