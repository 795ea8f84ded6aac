#pragma once
// Runs a scene's tweens. The frame loop calls Advance once per frame, in its tween phase; every
// running tween then writes its new value through its setter, and tweens that reach their end
// write their exact end value, fire their completion callback and wake their waiters.
//
// Tweens live in pooled slots: once the pool has grown to the number of tweens a scene runs at
// once, starting, advancing, completing and killing tweens allocate nothing (a completion
// callback too large for CompletionCallback's inline room is the one exception).
//
// Targets are written through a plain function pointer and a context pointer. A tween given a
// target record (TweenOptions::target) dies silently, without another call of its setter or its
// completion callback, as soon as it finds that record's object gone; its waiters still hear
// that it was killed. Setters only write values: they must not start, kill or complete tweens.
// Completion callbacks and waiters may do anything, including starting and killing tweens:
// a tween started while Advance runs takes its first step on the next Advance, a tween killed
// while Advance runs takes no further step, and slots are recycled only between frames.
//
// Main thread only. The runner must outlive every TweenWaiter linked into it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/tween/CompletionCallback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenWaiter.h"

namespace Orvane::Engine {

struct TweenOptions {
  Ease ease = Ease::Linear;  // not used by punches, which have their own wave
  float delay = 0.0f;        // seconds of Advance before the tween starts moving
  // Lifetime record of the object the setter writes into (Object::Record()); empty for none.
  std::shared_ptr<ObjectRecord> target = nullptr;
  // Write the start value inside the call that starts the tween, not only on its first step.
  bool applyStartAtOnce = false;
};

class TweenRunner {
 public:
  using FloatSetter = void (*)(void* context, float value);
  using Vec2Setter = void (*)(void* context, const glm::vec2& value);
  using Vec3Setter = void (*)(void* context, const glm::vec3& value);

  static constexpr std::size_t DEFAULT_CAPACITY = 256;

  explicit TweenRunner(std::size_t capacity = DEFAULT_CAPACITY);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Grows the pool so that `capacity` tweens can run at once without allocating.
  void Reserve(std::size_t capacity);

  // From→to tweens over `duration` seconds (0 or less: they end on their first step).
  Tween Float(float from, float to, float duration, FloatSetter setter, void* context, TweenOptions options = {});
  Tween Vec2(const glm::vec2& from, const glm::vec2& to, float duration, Vec2Setter setter, void* context,
             TweenOptions options = {});
  Tween Vec3(const glm::vec3& from, const glm::vec3& to, float duration, Vec3Setter setter, void* context,
             TweenOptions options = {});
  // A damped oscillation around `start` towards `start + punch` and back: `vibrato` swings
  // (at least 1), the swings to the far side of `start` scaled by `elasticity` (0..1), the
  // whole wave fading out linearly. It ends exactly on `start`.
  Tween Punch(const glm::vec3& start, const glm::vec3& punch, float duration, int vibrato, float elasticity,
              Vec3Setter setter, void* context, TweenOptions options = {});

  // Sets (replaces) the callback fired once when the tween completes, by reaching its end or
  // through Complete. Not fired when it is killed. Ignored for a tween that is no longer active.
  void OnComplete(Tween tween, CompletionCallback callback);

  // Exists: started, and neither completed nor killed.
  bool IsActive(Tween tween) const noexcept;
  // Active, past its delay and not paused.
  bool IsPlaying(Tween tween) const noexcept;
  // Seconds played, not counting the delay; 0 for a tween that is no longer active.
  float Elapsed(Tween tween) const noexcept;
  // Its duration in seconds; 0 for a tween that is no longer active.
  float Duration(Tween tween) const noexcept;
  // A paused tween keeps its place (and its remaining delay) until it is resumed.
  void SetPaused(Tween tween, bool paused) noexcept;

  // Ends the tween where it stands: no further setter call, no completion callback; waiters
  // are told it was killed. Does nothing for a tween that is no longer active.
  void Kill(Tween tween);
  // Jumps to the end: writes the end value, fires the completion callback, wakes the waiters.
  // A tween whose target is gone is killed instead. Does nothing for an inactive tween.
  void Complete(Tween tween);
  // Kills every active tween, or every one written into the given target.
  void KillAll();
  void KillTweensOf(const ObjectRecord* target);

  // Links `waiter` to the tween's end. False, and nothing linked, when the tween is not active
  // (the caller goes on at once).
  bool AddWaiter(Tween tween, TweenWaiter& waiter) noexcept;
  // Unlinks a waiter that no longer wants to hear; harmless when it is not linked.
  void RemoveWaiter(TweenWaiter& waiter) noexcept;

  // One frame of `dt` seconds (negative counts as 0). Not re-entrant: a call from inside a
  // completion callback or waiter is refused with an error in the log.
  void Advance(float dt);

  std::size_t ActiveCount() const noexcept;
  std::size_t Capacity() const noexcept { return slots.capacity(); }

  // Setters for values kept in plain memory: `context` points at the float / vec2 / vec3.
  static void StoreFloat(void* context, float value);
  static void StoreVec2(void* context, const glm::vec2& value);
  static void StoreVec3(void* context, const glm::vec3& value);

  // The punch's share of `punch` at `progress` (0..1 of its duration): 0 at both ends.
  static float PunchWave(float progress, int vibrato, float elasticity) noexcept;

 private:
  enum class Kind : std::uint8_t { Float, Vec2, Vec3, Punch };
  enum class State : std::uint8_t { Free, Running, Dead };

  // What Advance reads for every tween, kept apart from what only the end needs.
  struct Slot {
    std::uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Float;
    bool paused = false;
    Ease ease = Ease::Linear;
    float delay = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float elasticity = 0.0f;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};  // the punch vector for punches
    std::int32_t vibrato = 0;
    union {
      FloatSetter floatSetter;
      Vec2Setter vec2Setter;
      Vec3Setter vec3Setter;
    };
    void* context = nullptr;
    const ObjectRecord* target = nullptr;  // kept alive by Extra::target
    Slot() : floatSetter(nullptr) {}
  };
  struct Extra {
    std::shared_ptr<ObjectRecord> target;
    CompletionCallback onComplete;
    TweenWaiter* waiters = nullptr;
  };

  std::uint32_t Start(Kind kind, const glm::vec3& from, const glm::vec3& to, float duration, TweenOptions& options);
  Tween Launch(std::uint32_t index, bool applyStart);
  const Slot* Find(Tween tween) const noexcept;
  void Step(std::uint32_t index, float dt);
  bool Apply(std::uint32_t index, float progress, bool atEnd);
  void Finish(std::uint32_t index, TweenEnd end);
  void Compact();
  bool TargetGone(const Slot& slot) const noexcept { return slot.target && !slot.target->object; }

  std::vector<Slot> slots;
  std::vector<Extra> extras;
  std::vector<std::uint32_t> active;     // slot indexes in start order, dead ones until compacted
  std::vector<std::uint32_t> freeSlots;  // recycled last in, first out
  std::size_t deadCount = 0;
  bool advancing = false;
};

}  // namespace Orvane::Engine
