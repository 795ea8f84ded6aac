/*
 * Advances pooled tweens and writes their values through plain function pointers. A tween's data
 * sits at the same index in `slots` and `extras`, and that index is listed in `active` from its
 * launch until it is compacted, and in `freeSlots` after that. Start fills a slot, the public
 * starter adds the setter, and Launch lists it and hands out the handle. From then on Advance
 * drives Step, Step calls Apply, and every ending goes through Finish, which only marks the slot
 * dead. Compact alone makes dead slots available again.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/base/Log.h"

namespace Orvane::Engine {
namespace {

// Skips 0 when the counter wraps, because a handle with generation 0 counts as empty.
std::uint32_t NextGeneration(std::uint32_t generation) noexcept {
  ++generation;
  return generation == 0 ? 1 : generation;
}

}  // namespace

TweenRunner::TweenRunner(std::size_t capacity) { Reserve(capacity); }

// Waiters still linked are not resumed, only marked unlinked, so that their owners do not reach
// back into a destroyed runner when they go away later.
TweenRunner::~TweenRunner() {
  for (Extra& extra : extras)
    for (TweenWaiter* waiter = extra.waiters; waiter; waiter = waiter->next) waiter->linked = false;
}

// All four vectors grow together. An index is in `active` or in `freeSlots`, not in both, so
// neither list outgrows `slots` and pushing to them needs no further allocation.
void TweenRunner::Reserve(std::size_t capacity) {
  slots.reserve(capacity);
  extras.reserve(capacity);
  active.reserve(capacity);
  freeSlots.reserve(capacity);
}

// Prepares a slot but leaves it out of `active`: the caller must still set the setter and context
// before calling Launch. The generation is not touched here, since Finish moved it on when the
// slot's previous tween ended.
std::uint32_t TweenRunner::Start(Kind kind, const glm::vec3& from, const glm::vec3& to, float duration,
                                 TweenOptions& options) {
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    // Doubles the pool, with 16 as the least: a full pool of 256 grows to 512.
    if (slots.size() == slots.capacity()) Reserve(std::max<std::size_t>(16, slots.capacity() * 2));
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
    extras.emplace_back();
  }
  Slot& slot = slots[index];
  slot.state = State::Running;
  slot.kind = kind;
  slot.paused = false;
  slot.ease = options.ease;
  // Written as a comparison so that NaN becomes 0 as well as negative values; the duration below
  // is treated the same way.
  slot.delay = options.delay > 0.0f ? options.delay : 0.0f;
  slot.elapsed = 0.0f;
  slot.duration = duration > 0.0f ? duration : 0.0f;
  slot.from = from;
  slot.to = to;
  // The raw pointer has to be read before the next line moves the shared pointer out of `options`.
  slot.target = options.target.get();
  extras[index].target = std::move(options.target);
  return index;
}

// The handle is built before the start value is applied, because a gone target or a throwing
// setter ends the tween right here and moves the generation on. The caller then receives a handle
// that is set but no longer active.
Tween TweenRunner::Launch(std::uint32_t index, bool applyStart) {
  active.push_back(index);
  const Tween tween{index, slots[index].generation};
  if (applyStart) {
    if (TargetGone(slots[index]))
      Finish(index, TweenEnd::Killed);
    else
      Apply(index, 0.0f, false);
  }
  return tween;
}

Tween TweenRunner::Float(float from, float to, float duration, FloatSetter setter, void* context,
                         TweenOptions options) {
  // A float travels in the x component, so that all kinds share the same `from` and `to` fields.
  const std::uint32_t index = Start(Kind::Float, glm::vec3(from, 0, 0), glm::vec3(to, 0, 0), duration, options);
  slots[index].floatSetter = setter;
  slots[index].context = context;
  return Launch(index, options.applyStartAtOnce);
}

Tween TweenRunner::Vec2(const glm::vec2& from, const glm::vec2& to, float duration, Vec2Setter setter, void* context,
                        TweenOptions options) {
  const std::uint32_t index = Start(Kind::Vec2, glm::vec3(from, 0), glm::vec3(to, 0), duration, options);
  slots[index].vec2Setter = setter;
  slots[index].context = context;
  return Launch(index, options.applyStartAtOnce);
}

Tween TweenRunner::Vec3(const glm::vec3& from, const glm::vec3& to, float duration, Vec3Setter setter, void* context,
                        TweenOptions options) {
  const std::uint32_t index = Start(Kind::Vec3, from, to, duration, options);
  slots[index].vec3Setter = setter;
  slots[index].context = context;
  return Launch(index, options.applyStartAtOnce);
}

Tween TweenRunner::Punch(const glm::vec3& start, const glm::vec3& punch, float duration, int vibrato, float elasticity,
                         Vec3Setter setter, void* context, TweenOptions options) {
  // For a punch `from` is the resting value and `to` an offset from it, not an end value.
  const std::uint32_t index = Start(Kind::Punch, start, punch, duration, options);
  Slot& slot = slots[index];
  slot.vibrato = std::max(1, vibrato);
  slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  slot.vec3Setter = setter;
  slot.context = context;
  return Launch(index, options.applyStartAtOnce);
}

// Returns null for a stale handle: if slot 3 ran with generation 5 and was killed, it now holds 6,
// and the handle {3, 5} no longer matches. The pointer is good only until the pool grows.
const TweenRunner::Slot* TweenRunner::Find(Tween tween) const noexcept {
  if (!tween.IsSet() || tween.index >= slots.size()) return nullptr;
  const Slot& slot = slots[tween.index];
  if (slot.generation != tween.generation || slot.state != State::Running) return nullptr;
  return &slot;
}

void TweenRunner::OnComplete(Tween tween, CompletionCallback callback) {
  if (Find(tween)) extras[tween.index].onComplete = std::move(callback);
}

bool TweenRunner::IsActive(Tween tween) const noexcept { return Find(tween) != nullptr; }

bool TweenRunner::IsPlaying(Tween tween) const noexcept {
  const Slot* slot = Find(tween);
  return slot && !slot->paused && slot->delay <= 0.0f;
}

float TweenRunner::Elapsed(Tween tween) const noexcept {
  const Slot* slot = Find(tween);
  return slot ? slot->elapsed : 0.0f;
}

float TweenRunner::Duration(Tween tween) const noexcept {
  const Slot* slot = Find(tween);
  return slot ? slot->duration : 0.0f;
}

void TweenRunner::SetPaused(Tween tween, bool paused) noexcept {
  if (Find(tween)) slots[tween.index].paused = paused;
}

void TweenRunner::Kill(Tween tween) {
  if (Find(tween)) Finish(tween.index, TweenEnd::Killed);
}

// Works on paused and delayed tweens too, since it goes straight to the end value.
void TweenRunner::Complete(Tween tween) {
  if (!Find(tween)) return;
  Slot& slot = slots[tween.index];
  if (TargetGone(slot)) {
    Finish(tween.index, TweenEnd::Killed);
    return;
  }
  slot.delay = 0.0f;
  slot.elapsed = slot.duration;
  // When Apply returns false it has already finished the tween as killed; finishing it again would
  // count the slot dead twice.
  if (Apply(tween.index, 1.0f, true)) Finish(tween.index, TweenEnd::Completed);
}

// The count is taken first, so tweens that waiters start during the walk are left running.
void TweenRunner::KillAll() {
  const std::size_t count = active.size();
  for (std::size_t i = 0; i < count; ++i)
    if (slots[active[i]].state == State::Running) Finish(active[i], TweenEnd::Killed);
}

void TweenRunner::KillTweensOf(const ObjectRecord* target) {
  // Without this check null would match every tween that was started without a target.
  if (!target) return;
  const std::size_t count = active.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Slot& slot = slots[active[i]];
    if (slot.state == State::Running && slot.target == target) Finish(active[i], TweenEnd::Killed);
  }
}

// Links at the head of the list, so the waiter added last is woken first. A waiter already linked
// to another tween is moved over.
bool TweenRunner::AddWaiter(Tween tween, TweenWaiter& waiter) noexcept {
  if (!Find(tween)) return false;
  RemoveWaiter(waiter);
  Extra& extra = extras[tween.index];
  waiter.slot = tween.index;
  waiter.previous = nullptr;
  waiter.next = extra.waiters;
  if (extra.waiters) extra.waiters->previous = &waiter;
  extra.waiters = &waiter;
  waiter.linked = true;
  return true;
}

void TweenRunner::RemoveWaiter(TweenWaiter& waiter) noexcept {
  if (!waiter.linked) return;
  if (waiter.previous)
    waiter.previous->next = waiter.next;
  else
    extras[waiter.slot].waiters = waiter.next;
  if (waiter.next) waiter.next->previous = waiter.previous;
  waiter.previous = waiter.next = nullptr;
  waiter.linked = false;
}

void TweenRunner::Advance(float dt) {
  if (advancing) {
    Log::Error("TweenRunner::Advance was called while it was already advancing; the inner call is ignored");
    return;
  }
  // The negated test also turns NaN into 0, which would otherwise spread into the elapsed times.
  if (!(dt > 0.0f)) dt = 0.0f;
  // Clears out tweens killed since the last frame before the walk starts.
  Compact();
  advancing = true;
  // Tweens started by callbacks during this walk are appended past `count` and wait a frame.
  const std::size_t count = active.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = active[i];
    if (slots[index].state == State::Running) Step(index, dt);
  }
  advancing = false;
  Compact();
}

std::size_t TweenRunner::ActiveCount() const noexcept { return active.size() - deadCount; }

void TweenRunner::Step(std::uint32_t index, float dt) {
  Slot& slot = slots[index];
  // Checked before the pause, so a paused tween whose target is gone is still killed.
  if (TargetGone(slot)) {
    Finish(index, TweenEnd::Killed);
    return;
  }
  if (slot.paused) return;
  if (slot.delay > 0.0f) {
    slot.delay -= dt;
    if (slot.delay > 0.0f) return;
    // The part of the frame left after the delay is played: with 0.1 s of delay remaining and a
    // step of 0.25 s, the tween moves on by 0.15 s.
    dt = -slot.delay;
    slot.delay = 0.0f;
  }
  slot.elapsed += dt;
  // A zero duration always ends here, so the division below never sees it.
  if (slot.elapsed >= slot.duration) {
    slot.elapsed = slot.duration;
    if (Apply(index, 1.0f, true)) Finish(index, TweenEnd::Completed);
    return;
  }
  Apply(index, slot.elapsed / slot.duration, false);
}

// Returns false if the setter threw, in which case the tween is already finished as killed.
// `atEnd` bypasses the easing, so the last value carries no rounding error. Before that, going
// from 10 to 20 with an eased value of 0.25 writes 12.5.
bool TweenRunner::Apply(std::uint32_t index, float progress, bool atEnd) {
  const Slot& slot = slots[index];
  try {
    switch (slot.kind) {
      case Kind::Float:
        slot.floatSetter(slot.context,
                         atEnd ? slot.to.x : slot.from.x + (slot.to.x - slot.from.x) * EaseValue(slot.ease, progress));
        break;
      case Kind::Vec2: {
        const glm::vec2 from(slot.from), to(slot.to);
        slot.vec2Setter(slot.context, atEnd ? to : from + (to - from) * EaseValue(slot.ease, progress));
        break;
      }
      case Kind::Vec3:
        slot.vec3Setter(slot.context,
                        atEnd ? slot.to : slot.from + (slot.to - slot.from) * EaseValue(slot.ease, progress));
        break;
      case Kind::Punch:
        slot.vec3Setter(slot.context,
                        atEnd ? slot.from : slot.from + slot.to * PunchWave(progress, slot.vibrato, slot.elasticity));
        break;
    }
    return true;
  } catch (const std::exception& error) {
    Log::Error("A tween's setter failed and the tween was killed: {}", error.what());
  } catch (...) {
    Log::Error("A tween's setter failed and the tween was killed: unknown error");
  }
  Finish(index, TweenEnd::Killed);
  return false;
}

void TweenRunner::Finish(std::uint32_t index, TweenEnd end) {
  {
    Slot& slot = slots[index];
    // State and generation change before any callback runs, so a callback that kills or completes
    // this same tween through its old handle does nothing.
    slot.state = State::Dead;
    slot.generation = NextGeneration(slot.generation);
    slot.target = nullptr;
    ++deadCount;
  }
  // Callbacks may start tweens and so move `slots` and `extras`: nothing is held across them.
  CompletionCallback callback = std::move(extras[index].onComplete);
  extras[index].target.reset();
  if (end == TweenEnd::Completed && callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      Log::Error("A tween's completion callback failed: {}", error.what());
    } catch (...) {
      Log::Error("A tween's completion callback failed: unknown error");
    }
  }
  // Destroys the callback before the waiters run, also when the tween was killed and it was not
  // called.
  callback.Reset();
  // The slot is not recycled before the next Compact, so its waiter list stays addressable.
  while (TweenWaiter* waiter = extras[index].waiters) {
    // Unlinked before it is resumed, as resuming may destroy the waiter. The loop reads the list
    // head afresh each round because other waiters may have left meanwhile.
    RemoveWaiter(*waiter);
    if (waiter->resume) waiter->resume(waiter->context, end);
  }
}

// Closes the gaps in place and keeps the start order: [4, 7, 2] with 7 dead becomes [4, 2], and
// slot 7 is the next one reused.
void TweenRunner::Compact() {
  if (deadCount == 0) return;
  std::size_t kept = 0;
  for (const std::uint32_t index : active) {
    if (slots[index].state == State::Running) {
      active[kept++] = index;
    } else {
      slots[index].state = State::Free;
      freeSlots.push_back(index);
    }
  }
  active.resize(kept);
  deadCount = 0;
}

void TweenRunner::StoreFloat(void* context, float value) { *static_cast<float*>(context) = value; }
void TweenRunner::StoreVec2(void* context, const glm::vec2& value) { *static_cast<glm::vec2*>(context) = value; }
void TweenRunner::StoreVec3(void* context, const glm::vec3& value) { *static_cast<glm::vec3*>(context) = value; }

// Each swing is half a sine wave, the first towards the punch and the next to the far side. With
// vibrato 3, elasticity 0.5 and progress 0.5 the sine is -1, elasticity makes it -0.5 and the fade
// -0.25.
float TweenRunner::PunchWave(float progress, int vibrato, float elasticity) noexcept {
  if (!(progress > 0.0f) || progress >= 1.0f) return 0.0f;
  const float swings = static_cast<float>(std::max(1, vibrato));
  float wave = std::sin(std::numbers::pi_v<float> * swings * progress);
  if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return wave * (1.0f - progress);
}

}  // namespace Orvane::Engine
