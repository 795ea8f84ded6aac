/*
 * Keeps a set of typed parameters and turns them into one of three animation states and a
 * procedural pose. Callers set triggers, floats and bools by hashed name; Update consumes the
 * triggers, picks the state, advances its cycle and the upgrade flash, and marks the pose stale.
 * ComputePose then derives the pose from state, cycle and flash alone. Floats and bools keep their
 * value between updates, while a trigger lasts until Update takes it or it is reset.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/tween/Ease.h"

namespace Orvane::Engine {
namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Bool: return "bool";
  }
  return "parameter";
}

}  // namespace

Animator::Animator() {
  parameterNames.reserve(INLINE_PARAMETERS);
  // The order of these six calls must match the slot numbers in IndexOf. A mismatch would still
  // find the parameter, but only through the slower search.
  AddParameter("Idle", AnimatorParameterType::Trigger);
  AddParameter("Move", AnimatorParameterType::Trigger);
  AddParameter("Mining", AnimatorParameterType::Trigger);
  AddParameter("upgrade", AnimatorParameterType::Trigger);
  AddParameter("MoveSpeed", AnimatorParameterType::Float, 1.0f);
  AddParameter("IsWalking", AnimatorParameterType::Bool);
  // Gives the pose valid contents before the first Update.
  ComputePose();
}

void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
  const ParameterId id = StringToHash(name);
  // The first registration wins: adding a name again changes neither its type nor its value.
  if (HasParameter(id)) return;
  float value = defaultValue;
  // Triggers and bools share the float field, held as exactly 0 or 1.
  if (type != AnimatorParameterType::Float) value = defaultValue != 0.0f ? 1.0f : 0.0f;
  if (inlineCount < INLINE_PARAMETERS)
    inlineParameters[inlineCount++] = {id, type, value};
  else
    moreParameters.push_back({id, type, value});
  // Grows in step with the parameters, so an index from IndexOf also finds the name for a warning.
  parameterNames.emplace_back(name);
}

std::size_t Animator::IndexOf(ParameterId id) const noexcept {
  // The constructor's order; ids are unique, so a hit here is the one a search would find.
  std::size_t builtIn = INLINE_PARAMETERS;
  switch (id) {
    case IDLE: builtIn = 0; break;
    case MOVE: builtIn = 1; break;
    case MINING: builtIn = 2; break;
    case UPGRADE: builtIn = 3; break;
    case MOVE_SPEED: builtIn = 4; break;
    case IS_WALKING: builtIn = 5; break;
    default: break;
  }
  // An id that is not built in leaves builtIn at INLINE_PARAMETERS, which inlineCount never
  // exceeds, so it falls through to the search.
  if (builtIn < inlineCount && inlineParameters[builtIn].id == id) return builtIn;
  for (std::size_t i = 0; i < ParameterCount(); ++i)
    if (ParameterAt(i).id == id) return i;
  // The count itself means not found; callers compare against it.
  return ParameterCount();
}

bool Animator::HasParameter(ParameterId id) const noexcept { return IndexOf(id) < ParameterCount(); }

const Animator::Parameter* Animator::Find(ParameterId id, AnimatorParameterType type, const char* operation) const {
  const std::size_t i = IndexOf(id);
  if (i == ParameterCount()) {
    // Only the hash is known here, so the message shows the id in hex instead of a name.
    Log::Warning("Animator has no {} parameter with id {:#010x} ({} ignored)", TypeName(type), id, operation);
    return nullptr;
  }
  const Parameter& parameter = ParameterAt(i);
  if (parameter.type == type) return &parameter;
  Log::Warning("Animator parameter '{}' is a {}, not a {} ({} ignored)", parameterNames[i], TypeName(parameter.type),
               TypeName(type), operation);
  return nullptr;
}

Animator::Parameter* Animator::Find(ParameterId id, AnimatorParameterType type, const char* operation) {
  // Casting const away is sound because this overload runs only on a non-const Animator.
  return const_cast<Parameter*>(std::as_const(*this).Find(id, type, operation));
}

void Animator::SetTrigger(ParameterId id) {
  if (Parameter* p = Find(id, AnimatorParameterType::Trigger, "SetTrigger")) p->value = 1.0f;
}

void Animator::ResetTrigger(ParameterId id) {
  if (Parameter* p = Find(id, AnimatorParameterType::Trigger, "ResetTrigger")) p->value = 0.0f;
}

bool Animator::IsTriggerSet(ParameterId id) const {
  const Parameter* p = Find(id, AnimatorParameterType::Trigger, "IsTriggerSet");
  return p && p->value != 0.0f;
}

void Animator::SetFloat(ParameterId id, float value) {
  if (Parameter* p = Find(id, AnimatorParameterType::Float, "SetFloat")) p->value = value;
}

float Animator::GetFloat(ParameterId id) const {
  const Parameter* p = Find(id, AnimatorParameterType::Float, "GetFloat");
  return p ? p->value : 0.0f;
}

void Animator::SetBool(ParameterId id, bool value) {
  if (Parameter* p = Find(id, AnimatorParameterType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(ParameterId id) const {
  const Parameter* p = Find(id, AnimatorParameterType::Bool, "GetBool");
  return p && p->value != 0.0f;
}

// Reads and clears a trigger in one step. Unlike Find, it stays silent when the id is missing or
// is not a trigger.
bool Animator::TakeTrigger(ParameterId id) {
  const std::size_t i = IndexOf(id);
  if (i == ParameterCount()) return false;
  Parameter& parameter = ParameterAt(i);
  if (parameter.type != AnimatorParameterType::Trigger) return false;
  const bool set = parameter.value != 0.0f;
  parameter.value = 0.0f;
  return set;
}

void Animator::Enter(AnimatorState next) {
  // Asking for the current state again does not restart its cycle.
  if (next == state) return;
  state = next;
  stateTime = 0.0f;
  cycle = 0.0f;
}

void Animator::Update(float dt) {
  // Written as a negated test so that NaN becomes 0 as well as negative steps.
  if (!(dt > 0.0f)) dt = 0.0f;

  // All three are taken before the choice, so a trigger that loses is cleared too and cannot fire
  // on a later update. Mining beats Move, and Move beats Idle.
  const bool mining = TakeTrigger(MINING);
  const bool move = TakeTrigger(MOVE);
  const bool idle = TakeTrigger(IDLE);
  if (mining || move || idle) {
    // A walk started by a trigger is not ended by IsWalking being false; only a walk the bool
    // started is. The bool never interrupts Mining.
    walkingByBool = false;
    Enter(mining ? AnimatorState::Mining : move ? AnimatorState::Walk : AnimatorState::Idle);
  } else {
    const bool walking = GetBool(IS_WALKING);
    if (walking && state == AnimatorState::Idle) {
      Enter(AnimatorState::Walk);
      walkingByBool = true;
    } else if (!walking && state == AnimatorState::Walk && walkingByBool) {
      Enter(AnimatorState::Idle);
      walkingByBool = false;
    }
  }

  float rate = IDLE_CYCLES_PER_SECOND;
  // A negative MoveSpeed counts as 0, which freezes the walk cycle instead of running it
  // backwards.
  if (state == AnimatorState::Walk) rate = WALK_CYCLES_PER_SECOND * std::max(0.0f, GetFloat(MOVE_SPEED));
  if (state == AnimatorState::Mining) rate = MINING_SWINGS_PER_SECOND;
  stateTime += dt;
  cycle += dt * rate;
  // Keeps only the fraction, so 0.9 advanced by 0.3 wraps to 0.2, and a long step may skip whole
  // cycles.
  cycle -= std::floor(cycle);

  // Tested after the time step, so a new flash starts at its full length and this dt is not taken
  // from it.
  if (TakeTrigger(UPGRADE))
    flashLeft = UPGRADE_FLASH_SECONDS;
  else
    flashLeft = std::max(0.0f, flashLeft - dt);

  poseStale = true;
}

void Animator::ComputePose() const {
  pose = AnimatorPose{};
  pose.state = state;
  const float wave = std::sin(TWO_PI * cycle);
  switch (state) {
    case AnimatorState::Idle:
      pose.bodyBob = IDLE_BOB * wave;
      pose.armAngle = IDLE_ARM_SWAY * wave;
      break;
    case AnimatorState::Walk:
      // The absolute value lifts the body twice per cycle, once for each leg swing; the arms swing
      // against the legs.
      pose.bodyBob = WALK_BOB * std::abs(wave);
      pose.legSwing = WALK_LEG_SWING * wave;
      pose.armAngle = -WALK_ARM_SWING * wave;
      break;
    case AnimatorState::Mining: {
      // Raise the pickaxe slowly, then strike down fast.
      const float raised =
          cycle < MINING_RAISE_SHARE
              ? EaseValue(Ease::OutQuad, cycle / MINING_RAISE_SHARE)
              : 1.0f - EaseValue(Ease::InQuad, (cycle - MINING_RAISE_SHARE) / (1.0f - MINING_RAISE_SHARE));
      // raised goes from 0 to 1 at MINING_RAISE_SHARE and back to 0 at the cycle's end, so the
      // wrap causes no jump.
      pose.armAngle = PICKAXE_RAISED * raised;
      pose.bodyBob = MINING_BOB * raised;
      break;
    }
  }
  // Falls linearly from 1 right after the trigger to 0, whatever the state.
  pose.flash = flashLeft / UPGRADE_FLASH_SECONDS;
  poseStale = false;
}

}  // namespace Orvane::Engine
