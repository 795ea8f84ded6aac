/*
 * Drives an Animator by hand, through its parameters and time steps, and reads back its state and
 * pose. Triggers are set first and take effect at the next Update, which also clears them, so each
 * test alternates the two. The pose then follows from the state and the time spent in it: a walk
 * cycle, a pickaxe swing, or a flash that runs beside the state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "support/LogCapture.h"

namespace Orvane::Engine {
namespace {

using Id = Animator::ParameterId;

TEST(Animator, ComputesStableDistinctIdsFromNames) {
  // Being checked in a static_assert, the hash has to stay usable at compile time. Fixed values
  // catch a change of algorithm, which would alter the ids.
  static_assert(Animator::StringToHash("") == 0x811c9dc5u);
  static_assert(Animator::StringToHash("a") == 0xe40c292cu);
  EXPECT_EQ(Animator::StringToHash("MoveSpeed"), Animator::MOVE_SPEED);
  // Two names with the same id would collapse into one entry and make the set smaller than six.
  const std::set<Id> ids{Animator::IDLE,    Animator::MOVE,       Animator::MINING,
                         Animator::UPGRADE, Animator::MOVE_SPEED, Animator::IS_WALKING};
  EXPECT_EQ(ids.size(), 6u);
}

TEST(Animator, KeepsFloatsAndBoolsAndWarnsAboutUnknownOrMistypedIds) {
  Testing::LogCapture log;
  Animator animator;
  // Before anything is set, the move speed is 1, so walking runs at normal pace, and the walking
  // flag is false.
  EXPECT_EQ(animator.GetFloat(Animator::MOVE_SPEED), 1.0f);
  EXPECT_FALSE(animator.GetBool(Animator::IS_WALKING));
  animator.SetFloat(Animator::MOVE_SPEED, 2.5f);
  animator.SetBool(Animator::IS_WALKING, true);
  EXPECT_EQ(animator.GetFloat(Animator::MOVE_SPEED), 2.5f);
  EXPECT_TRUE(animator.GetBool(Animator::IS_WALKING));
  EXPECT_TRUE(log.Warnings().empty());

  // An id that no parameter has can only be reported as a number, while a known id used with the
  // wrong type is reported by name. Both calls are ignored, so the speed stays at 2.5.
  animator.SetFloat(Animator::StringToHash("a"), 3.0f);
  animator.SetTrigger(Animator::MOVE_SPEED);
  EXPECT_EQ(animator.GetFloat(Animator::MOVE_SPEED), 2.5f);
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                "Animator has no float parameter with id 0xe40c292c (SetFloat ignored)",
                                "Animator parameter 'MoveSpeed' is a float, not a trigger (SetTrigger ignored)"}));
}

struct TriggerCase {
  const char* name;
  AnimatorState from;
  std::vector<Id> set;
  std::vector<Id> reset;
  AnimatorState expected;
};

TEST(Animator, StateTriggersSwitchTheStateTheStrongestWinning) {
  // When several triggers are set together, Mining beats Move and Move beats Idle, whatever the
  // state before. A trigger reset before the update has no effect, and Upgrade alone leaves the
  // state as it was.
  const TriggerCase cases[] = {
      {"idle, move", AnimatorState::Idle, {Animator::MOVE}, {}, AnimatorState::Walk},
      {"idle, mining", AnimatorState::Idle, {Animator::MINING}, {}, AnimatorState::Mining},
      {"walk, idle", AnimatorState::Walk, {Animator::IDLE}, {}, AnimatorState::Idle},
      {"mining, move", AnimatorState::Mining, {Animator::MOVE}, {}, AnimatorState::Walk},
      {"move and mining", AnimatorState::Idle, {Animator::MOVE, Animator::MINING}, {}, AnimatorState::Mining},
      {"idle and move", AnimatorState::Mining, {Animator::IDLE, Animator::MOVE}, {}, AnimatorState::Walk},
      {"a reset trigger", AnimatorState::Walk, {Animator::IDLE}, {Animator::IDLE}, AnimatorState::Walk},
      {"none", AnimatorState::Mining, {}, {}, AnimatorState::Mining},
      {"upgrade only", AnimatorState::Walk, {Animator::UPGRADE}, {}, AnimatorState::Walk},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Animator animator;
    // The starting state is reached through its own trigger, and the assertion after the update
    // stops the test if that did not work.
    animator.SetTrigger(c.from == AnimatorState::Walk     ? Animator::MOVE
                        : c.from == AnimatorState::Mining ? Animator::MINING
                                                          : Animator::IDLE);
    animator.Update(0.1f);
    ASSERT_EQ(animator.State(), c.from);
    for (Id id : c.set) animator.SetTrigger(id);
    for (Id id : c.reset) animator.ResetTrigger(id);
    animator.Update(0.1f);
    EXPECT_EQ(animator.State(), c.expected);
    EXPECT_EQ(animator.Pose().state, c.expected);
    // One update uses up all the triggers, the losing ones too; a leftover Move would otherwise
    // replace Mining a frame later.
    for (Id id : {Animator::IDLE, Animator::MOVE, Animator::MINING, Animator::UPGRADE})
      EXPECT_FALSE(animator.IsTriggerSet(id));
  }
}

TEST(Animator, WalksWhileIsWalkingIsTrueUnlessATriggerTookOver) {
  Animator animator;
  animator.SetBool(Animator::IS_WALKING, true);
  animator.Update(0.1f);
  EXPECT_EQ(animator.State(), AnimatorState::Walk);
  // A walk that came from the flag ends with the flag.
  animator.SetBool(Animator::IS_WALKING, false);
  animator.Update(0.1f);
  EXPECT_EQ(animator.State(), AnimatorState::Idle);

  // Here the flag is already false, and the walk was started by a trigger. The second update has
  // no trigger left to read, so it shows that the walk lasts by itself and is not sent back to
  // Idle.
  animator.SetTrigger(Animator::MOVE);
  animator.Update(0.1f);
  animator.Update(0.1f);
  EXPECT_EQ(animator.State(), AnimatorState::Walk);
}

TEST(Animator, SwingsLegsOnAWalkCycleScaledByMoveSpeed) {
  Animator normal, fast, frozen;
  fast.SetFloat(Animator::MOVE_SPEED, 2.0f);
  frozen.SetFloat(Animator::MOVE_SPEED, 0.0f);
  // A quarter of the cycle is the point where legs, arms and bob are expected at their full
  // amplitudes.
  const float quarterCycle = 0.25f / Animator::WALK_CYCLES_PER_SECOND;
  for (Animator* a : {&normal, &fast, &frozen}) {
    a->SetTrigger(Animator::MOVE);
    // A step of zero seconds enters the walk without advancing the cycle, so the measured step
    // below starts from its beginning.
    a->Update(0.0f);
  }
  normal.Update(quarterCycle);
  // Half the time at double speed covers the same part of the cycle. At speed zero the cycle stays
  // at its start, yet the state is still Walk.
  fast.Update(quarterCycle / 2.0f);
  frozen.Update(quarterCycle);
  EXPECT_FLOAT_EQ(normal.Pose().legSwing, Animator::WALK_LEG_SWING);
  EXPECT_FLOAT_EQ(normal.Pose().bodyBob, Animator::WALK_BOB);
  EXPECT_FLOAT_EQ(normal.Pose().armAngle, -Animator::WALK_ARM_SWING);
  EXPECT_FLOAT_EQ(fast.Pose().legSwing, normal.Pose().legSwing);
  EXPECT_EQ(frozen.Pose().legSwing, 0.0f);
  EXPECT_EQ(frozen.Pose().state, AnimatorState::Walk);
}

TEST(Animator, RaisesThePickaxeThenStrikesAndATriggerEachFrameKeepsTheSwingGoing) {
  Animator once, everyFrame;
  once.SetTrigger(Animator::MINING);
  std::vector<float> angles;
  const float frame = 1.0f / 60.0f;
  // At 60 frames a second, 120 frames last 2 s, which is two and a half swings of 48 frames. The
  // comparison thus covers the restart of the swing as well.
  for (int i = 0; i < 120; ++i) {
    // Setting the trigger again while already mining must not restart the swing, or the arm would
    // never get past its first frame.
    everyFrame.SetTrigger(Animator::MINING);
    once.Update(frame);
    everyFrame.Update(frame);
    ASSERT_EQ(once.Pose().armAngle, everyFrame.Pose().armAngle) << "frame " << i;
    angles.push_back(once.Pose().armAngle);
  }
  // angles[i] is the pose after i + 1 frames.
  const float swingFrames = 1.0f / Animator::MINING_SWINGS_PER_SECOND / frame;  // 48
  // Taking one off turns a number of frames into an index, since angles[0] already holds the pose
  // after one frame.
  const auto lastRaising = static_cast<std::size_t>(Animator::MINING_RAISE_SHARE * swingFrames) - 1;
  const auto swingEnd = static_cast<std::size_t>(swingFrames) - 1;
  EXPECT_LT(angles[0], 10.0f);
  EXPECT_GT(angles[lastRaising], 0.98f * Animator::PICKAXE_RAISED);
  for (std::size_t i = 1; i <= lastRaising; ++i) EXPECT_GT(angles[i], angles[i - 1]) << "raising, frame " << i;
  // The loop stops short of the swing's end, where the arm should be back near zero; that is
  // checked separately below.
  for (std::size_t i = lastRaising + 1; i < swingEnd; ++i)
    EXPECT_LT(angles[i], angles[i - 1]) << "striking, frame " << i;
  EXPECT_LT(angles[swingEnd], 1.0f);
}

TEST(Animator, TheUpgradeFlashStartsFullAndFadesOverItsTime) {
  Animator animator;
  animator.Update(0.25f);
  EXPECT_EQ(animator.Pose().flash, 0.0f);
  animator.SetTrigger(Animator::UPGRADE);
  // The update that reads the trigger starts the flash at full strength without taking its own
  // 0.25 s off. The next two steps bring it to 0.5 and 0, so the flash lasts half a second.
  animator.Update(0.25f);
  EXPECT_EQ(animator.Pose().flash, 1.0f);
  animator.Update(0.25f);
  EXPECT_EQ(animator.Pose().flash, 0.5f);
  animator.Update(0.25f);
  EXPECT_EQ(animator.Pose().flash, 0.0f);
  EXPECT_EQ(animator.State(), AnimatorState::Idle);
}

}  // namespace
}  // namespace Orvane::Engine
