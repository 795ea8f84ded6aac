/*
 * Exercises the tween runner alone, with time supplied by hand through Advance, so values can be
 * worked out from the steps. A tween is started with a setter and a context pointer, advances by
 * the given times, and ends by completing, by being killed or by losing its target; a completion
 * callback runs only in the first case, while waiters are told how it ended. The tests also hold
 * the runner to its bookkeeping: handles of ended tweens stay dead when their slot is reused, and
 * a warm pool does not grow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenRunner.h"
#include "support/LogCapture.h"

namespace Orvane::Engine {
namespace {

// Stands in for a scene object that a tween writes into.
class Target : public Object {
 public:
  std::string Describe() const override { return "Target 'box'"; }
  // Marks the object gone while its memory is still there, so a stray write shows up in the
  // counter instead of crashing.
  void Destroy() { MarkGone(); }
  glm::vec3 value{0.0f};
  int writes = 0;
};

void WriteTarget(void* context, const glm::vec3& value) {
  auto* target = static_cast<Target*>(context);
  target->value = value;
  ++target->writes;
}

struct TweenCase {
  const char* name;
  Ease ease;
  float delay;
  std::vector<float> steps;  // frame times given to Advance
  float expected;            // value written by then; -1 when nothing was written
  bool active;
};

// In-quad at half time gives 0.25 * 8 = 2, out-quad 0.75 * 8 = 6 and out-cubic 0.875 * 8 = 7. The
// step of 1.5 over a delay of 0.5 leaves 1 of 2 seconds, so it writes 4.
TEST(TweenRunner, WritesTheEasedValueAtEachPointOfItsTime) {
  // 0 -> 8 over 2 seconds; every time here is exact in binary so the values are too.
  const TweenCase cases[] = {
      {"linear, a quarter in", Ease::Linear, 0.0f, {0.5f}, 2.0f, true},
      {"linear, in two steps", Ease::Linear, 0.0f, {0.5f, 1.0f}, 6.0f, true},
      {"in-quad, half way", Ease::InQuad, 0.0f, {1.0f}, 2.0f, true},
      {"out-quad, half way", Ease::OutQuad, 0.0f, {1.0f}, 6.0f, true},
      {"out-cubic, half way", Ease::OutCubic, 0.0f, {1.0f}, 7.0f, true},
      {"still in its delay", Ease::Linear, 0.5f, {0.25f}, -1.0f, true},
      {"the step out of the delay counts what is left", Ease::Linear, 0.5f, {1.5f}, 4.0f, true},
      {"at its end", Ease::Linear, 0.0f, {1.0f, 1.0f}, 8.0f, false},
      {"past its end", Ease::OutBack, 0.0f, {3.0f}, 8.0f, false},
      {"delay and duration over", Ease::InQuad, 0.5f, {1.0f, 1.5f}, 8.0f, false},
  };
  for (const TweenCase& c : cases) {
    SCOPED_TRACE(c.name);
    TweenRunner runner;
    // Starts outside the range 0 to 8, so a value of -1 at the end proves that nothing was
    // written.
    float value = -1.0f;
    const Tween tween =
        runner.Float(0.0f, 8.0f, 2.0f, &TweenRunner::StoreFloat, &value, {.ease = c.ease, .delay = c.delay});
    for (float step : c.steps) runner.Advance(step);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(runner.IsActive(tween), c.active);
  }
}

TEST(TweenRunner, ReportsElapsedTimeAndPlayingOnlyAfterTheDelay) {
  TweenRunner runner;
  glm::vec2 value{0.0f};
  const Tween tween = runner.Vec2({0, 0}, {4, 2}, 1.0f, &TweenRunner::StoreVec2, &value, {.delay = 0.5f});
  EXPECT_TRUE(runner.IsActive(tween));
  EXPECT_FALSE(runner.IsPlaying(tween));
  // The duration leaves out the delay, and so does the elapsed time: 0.75 advanced less 0.5 of
  // delay is 0.25, a quarter of the way to (4, 2).
  EXPECT_EQ(runner.Duration(tween), 1.0f);
  runner.Advance(0.75f);
  EXPECT_TRUE(runner.IsPlaying(tween));
  EXPECT_EQ(runner.Elapsed(tween), 0.25f);
  EXPECT_EQ(value, glm::vec2(1.0f, 0.5f));
  runner.SetPaused(tween, true);
  // Time passed while paused is lost to the tween: after resuming, 0.25 more makes 0.5 in all,
  // hence (2, 1).
  runner.Advance(0.5f);
  EXPECT_FALSE(runner.IsPlaying(tween));
  EXPECT_EQ(runner.Elapsed(tween), 0.25f);
  runner.SetPaused(tween, false);
  runner.Advance(0.25f);
  EXPECT_EQ(value, glm::vec2(2.0f, 1.0f));
}

TEST(TweenRunner, AMoveEndsExactlyOnItsEndPointWhateverTheFrameTimes) {
  TweenRunner runner;
  glm::vec3 position{0.1f, 0.2f, 5.0f};
  int completions = 0;
  // (0.1, 0.2) to (3.1, 4.2) at speed 2: 2.5 seconds of 1/60 s frames, none landing exactly on the end.
  const Tween tween = runner.Vec3(position, {3.1f, 4.2f, 5.0f}, 2.5f, &TweenRunner::StoreVec3, &position);
  runner.OnComplete(tween, [&] { ++completions; });
  for (int frame = 0; frame < 200; ++frame) runner.Advance(1.0f / 60.0f);
  // Exact equality, since the tween has to finish on the end point itself rather than on an
  // interpolated value close to it. The 200 frames last about 3.3 seconds, so the count also shows
  // that completion does not repeat.
  EXPECT_EQ(position, glm::vec3(3.1f, 4.2f, 5.0f));
  EXPECT_EQ(completions, 1);
}

TEST(TweenRunner, AZeroLengthTweenEndsOnTheNextAdvance) {
  TweenRunner runner;
  glm::vec3 position{1, 1, 0};
  int completions = 0;
  const Tween tween = runner.Vec3(position, position, 0.0f, &TweenRunner::StoreVec3, &position);
  runner.OnComplete(tween, [&] { ++completions; });
  EXPECT_TRUE(runner.IsActive(tween));
  // A step of no time is enough to end it, but the starting call alone is not, which leaves room
  // to attach the callback first.
  runner.Advance(0.0f);
  EXPECT_FALSE(runner.IsActive(tween));
  EXPECT_EQ(completions, 1);
}

TEST(TweenRunner, APunchSwingsAroundItsStartAndEndsExactlyOnIt) {
  TweenRunner runner;
  const glm::vec3 start{1.0f, 1.0f, 1.0f};
  glm::vec3 scale = start;
  runner.Punch(start, {0.5f, 0.25f, 0.0f}, 1.0f, 10, 1.0f, &TweenRunner::StoreVec3, &scale);
  float highest = 0.0f, lowest = 2.0f;
  // 59 frames of 1/60 stay just short of the one second, so the punch is still swinging; the 1/30
  // below carries it past the end.
  for (int frame = 0; frame < 59; ++frame) {
    runner.Advance(1.0f / 60.0f);
    highest = std::max(highest, scale.x);
    lowest = std::min(lowest, scale.x);
    EXPECT_EQ(scale.z, 1.0f);
  }
  EXPECT_GT(highest, 1.4f);
  EXPECT_LT(lowest, 0.7f);
  EXPECT_LE(highest, 1.5f);
  EXPECT_GE(lowest, 0.5f);
  runner.Advance(1.0f / 30.0f);
  EXPECT_EQ(scale, start);
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenRunner, APunchWithoutElasticityNeverSwingsPastItsStart) {
  // Only the inside is sampled; both ends are compared with exactly zero below, as the punch must
  // begin and end on its start.
  for (int i = 1; i < 100; ++i) {
    const float wave = TweenRunner::PunchWave(static_cast<float>(i) / 100.0f, 6, 0.0f);
    EXPECT_GE(wave, 0.0f) << "at " << i << "%";
  }
  EXPECT_EQ(TweenRunner::PunchWave(0.0f, 6, 1.0f), 0.0f);
  EXPECT_EQ(TweenRunner::PunchWave(1.0f, 6, 1.0f), 0.0f);
}

TEST(TweenRunner, ForceCompletingJumpsToTheEndAndFiresCompletionOnce) {
  TweenRunner runner;
  const glm::vec3 start{1.0f};
  glm::vec3 scale = start;
  int completions = 0;
  const Tween punch = runner.Punch(start, glm::vec3(1.0f), 1.0f, 10, 1.0f, &TweenRunner::StoreVec3, &scale);
  runner.OnComplete(punch, [&] { ++completions; });
  runner.Advance(0.05f);
  EXPECT_NE(scale, start);
  runner.Complete(punch);
  EXPECT_EQ(scale, start);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(runner.IsActive(punch));
  runner.Complete(punch);
  runner.Advance(1.0f);
  EXPECT_EQ(completions, 1);

  float value = 0.0f;
  const Tween delayed = runner.Float(0.0f, 3.0f, 1.0f, &TweenRunner::StoreFloat, &value, {.delay = 10.0f});
  // Completing does not wait for the delay: the end value is written with all 10 seconds still to
  // go.
  runner.Complete(delayed);
  EXPECT_EQ(value, 3.0f);
}

TEST(TweenRunner, AKilledTweenStopsWhereItIsWithoutCompletingAndItsHandleStaysDead) {
  TweenRunner runner;
  float value = 0.0f;
  int completions = 0;
  const Tween killed = runner.Float(0.0f, 4.0f, 1.0f, &TweenRunner::StoreFloat, &value);
  runner.OnComplete(killed, [&] { ++completions; });
  runner.Advance(0.25f);
  runner.Kill(killed);
  runner.Advance(1.0f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(runner.IsActive(killed));
  EXPECT_EQ(runner.Elapsed(killed), 0.0f);

  // The freed slot is taken again; the old handle must not reach the new tween.
  float other = 0.0f;
  const Tween reused = runner.Float(0.0f, 4.0f, 1.0f, &TweenRunner::StoreFloat, &other);
  // The index alone cannot tell the two apart, so a handle must differ in something else from the
  // earlier user of its slot.
  EXPECT_EQ(reused.index, killed.index);
  EXPECT_NE(reused, killed);
  runner.Kill(killed);
  runner.Complete(killed);
  EXPECT_TRUE(runner.IsActive(reused));
  EXPECT_EQ(other, 0.0f);
  EXPECT_FALSE(runner.IsActive(Tween{}));
}

TEST(TweenRunner, ATweenOnADestroyedTargetDiesSilentlyWithoutWritingIt) {
  TweenRunner runner;
  auto target = std::make_unique<Target>();
  int completions = 0;
  // Begins as the opposite of what is expected, so Killed can only come from the waiter.
  TweenEnd heard = TweenEnd::Completed;
  TweenWaiter waiter([](void* context, TweenEnd end) { *static_cast<TweenEnd*>(context) = end; }, &heard);
  const Tween tween =
      runner.Vec3(glm::vec3(0.0f), glm::vec3(4.0f), 1.0f, &WriteTarget, target.get(), {.target = target->Record()});
  runner.OnComplete(tween, [&] { ++completions; });
  ASSERT_TRUE(runner.AddWaiter(tween, waiter));
  runner.Advance(0.25f);
  EXPECT_EQ(target->writes, 1);
  target->Destroy();
  // Completing a tween whose target is gone kills it instead: no last write, no completion
  // callback, and the waiter hears Killed.
  runner.Complete(tween);
  EXPECT_EQ(target->writes, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(heard, TweenEnd::Killed);

  // Freed memory behind the context is never touched either.
  const Tween second =
      runner.Vec3(glm::vec3(0.0f), glm::vec3(4.0f), 1.0f, &WriteTarget, target.get(), {.target = target->Record()});
  runner.OnComplete(second, [&] { ++completions; });
  // Frees the memory the context still points to, so a write in the next step would be a use after
  // free.
  target.reset();
  runner.Advance(0.5f);
  EXPECT_FALSE(runner.IsActive(second));
  EXPECT_EQ(completions, 0);
}

TEST(TweenRunner, ACompletionMayStartOneTweenAndKillAnotherInTheSameFrame) {
  TweenRunner runner;
  float first = 0.0f, doomed = 0.0f, started = 0.0f;
  Tween doomedTween;
  Tween startedTween;
  const Tween firstTween = runner.Float(0.0f, 1.0f, 0.5f, &TweenRunner::StoreFloat, &first);
  // Started after the first tween and stepped after it, so it can be killed before its turn;
  // otherwise 0.5 of 2 seconds would have written 2.
  doomedTween = runner.Float(0.0f, 8.0f, 2.0f, &TweenRunner::StoreFloat, &doomed);
  runner.OnComplete(firstTween, [&] {
    runner.Kill(doomedTween);
    startedTween = runner.Float(0.0f, 2.0f, 1.0f, &TweenRunner::StoreFloat, &started);
    runner.OnComplete(startedTween, [&] { started = 100.0f; });
  });
  runner.Advance(0.5f);
  EXPECT_EQ(first, 1.0f);
  EXPECT_EQ(doomed, 0.0f) << "the killed tween took its step after the completion that killed it";
  EXPECT_EQ(started, 0.0f) << "a tween started during the walk moved in the same frame";
  EXPECT_TRUE(runner.IsActive(startedTween));
  EXPECT_FALSE(runner.IsActive(doomedTween));
  runner.Advance(0.5f);
  EXPECT_EQ(started, 1.0f);
  runner.Advance(0.5f);
  // The last step writes 2 and the callback then replaces it, so 100 shows the callback running
  // after the final write.
  EXPECT_EQ(started, 100.0f);
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenRunner, WaitersHearTheEndAfterTheCompletionCallbackUnlessTheyLeftEarly) {
  TweenRunner runner;
  float value = 0.0f;
  std::vector<std::string> calls;
  struct Listener {
    std::vector<std::string>* calls;
    const char* name;
    TweenWaiter* other = nullptr;
    TweenRunner* runner = nullptr;
  };
  Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
  const auto resume = [](void* context, TweenEnd end) {
    auto* listener = static_cast<Listener*>(context);
    listener->calls->push_back(std::string(listener->name) + (end == TweenEnd::Completed ? " completed" : " killed"));
    // Removes another waiter while the runner is still going through them, so the walk has to cope
    // with entries vanishing ahead of it.
    if (listener->other) listener->runner->RemoveWaiter(*listener->other);
  };
  TweenWaiter waiterA(resume, &a), waiterB(resume, &b), waiterC(resume, &c);
  const Tween tween = runner.Float(0.0f, 1.0f, 1.0f, &TweenRunner::StoreFloat, &value);
  runner.OnComplete(tween, [&] { calls.push_back("callback"); });
  ASSERT_TRUE(runner.AddWaiter(tween, waiterA));
  ASSERT_TRUE(runner.AddWaiter(tween, waiterB));
  ASSERT_TRUE(runner.AddWaiter(tween, waiterC));
  runner.RemoveWaiter(waiterB);
  // The newest waiter is told first; it removes the last one before its turn comes.
  c.other = &waiterA;
  c.runner = &runner;
  runner.Advance(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "c completed"}));
  EXPECT_FALSE(waiterA.IsLinked());
  EXPECT_FALSE(waiterC.IsLinked());
  // An ended tween takes no more waiters; the false return tells the caller that no call will
  // come.
  EXPECT_FALSE(runner.AddWaiter(tween, waiterA));
}

TEST(TweenRunner, AFailingSetterKillsItsTweenAndAFailingCallbackIsLogged) {
  Testing::LogCapture log;
  TweenRunner runner;
  float value = 0.0f;
  int completions = 0;
  // The setter throws on its first write, so the tween is killed halfway through its second and
  // its completion never runs.
  const Tween failing = runner.Float(
      0.0f, 1.0f, 1.0f, [](void*, float) { throw std::runtime_error("no scale to write"); }, nullptr);
  runner.OnComplete(failing, [&] { ++completions; });
  const Tween throwing = runner.Float(0.0f, 1.0f, 0.5f, &TweenRunner::StoreFloat, &value);
  runner.OnComplete(throwing, [] { throw std::runtime_error("callback broke"); });
  runner.Advance(0.5f);
  EXPECT_FALSE(runner.IsActive(failing));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"A tween's setter failed and the tween was killed: no scale to write",
                                      "A tween's completion callback failed: callback broke"}));
}

TEST(TweenRunner, StartingTweensOnAWarmPoolDoesNotGrowIt) {
  TweenRunner runner(64);
  std::vector<float> values(64, 0.0f);
  const std::size_t capacity = runner.Capacity();
  for (int round = 0; round < 20; ++round) {
    // Starts 64 tweens, and the step below ends them all at once, so each round can reuse the
    // places the last one freed.
    for (float& value : values) runner.Float(0.0f, 1.0f, 0.25f, &TweenRunner::StoreFloat, &value);
    runner.Advance(0.25f);
    ASSERT_EQ(runner.ActiveCount(), 0u);
  }
  EXPECT_EQ(runner.Capacity(), capacity);
}

TEST(TweenRunner, KillingByTargetOrAllStopsOnlyThoseTweens) {
  TweenRunner runner;
  Target a, b;
  const Tween onA = runner.Vec3(glm::vec3(0.0f), glm::vec3(1.0f), 1.0f, &WriteTarget, &a, {.target = a.Record()});
  const Tween onB = runner.Vec3(glm::vec3(0.0f), glm::vec3(1.0f), 1.0f, &WriteTarget, &b, {.target = b.Record()});
  // The record's address identifies the target, so tweens started with another record are left
  // alone.
  runner.KillTweensOf(a.Record().get());
  EXPECT_FALSE(runner.IsActive(onA));
  EXPECT_TRUE(runner.IsActive(onB));
  runner.KillAll();
  EXPECT_FALSE(runner.IsActive(onB));
  runner.Advance(1.0f);
  EXPECT_EQ(a.writes + b.writes, 0);
}

TEST(TweenRunner, ApplyingTheStartAtOnceWritesItInsideTheStartingCall) {
  TweenRunner runner;
  float alpha = 1.0f;
  runner.Float(0.25f, 1.0f, 0.5f, &TweenRunner::StoreFloat, &alpha, {.ease = Ease::OutQuad, .applyStartAtOnce = true});
  // No Advance has run, so 0.25 replacing the 1.0 can only come from the starting call.
  EXPECT_EQ(alpha, 0.25f);
}

}  // namespace
}  // namespace Orvane::Engine
