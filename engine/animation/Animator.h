#pragma once
// The animation controller of a unit: named parameters addressed by ids, and a small state
// machine of procedural poses (idle, walk, swinging the pickaxe) with an upgrade flash on top.
//
// Parameters (all created by the constructor, more with AddParameter):
//   triggers "Idle", "Move", "Mining" switch the state; "upgrade" starts the flash;
//   float "MoveSpeed" (default 1) scales the walk cycle, 0 freezes it;
//   bool "IsWalking" walks while true.
//
// Update(dt) reads the parameters, then moves the pose on by dt:
//   1. State triggers set since the last update are all consumed; the strongest decides the
//      state: "Mining", then "Move" (walk), then "Idle". So a unit told both to walk and to mine
//      in one frame mines.
//   2. Without a state trigger, "IsWalking" true turns Idle into Walk, and "IsWalking" false
//      ends a walk that it started. A triggered walk ignores the bool.
//   3. Entering another state restarts its cycle; a trigger of the current state keeps it
//      running, so a trigger set every frame gives a smooth cycle.
//   4. "upgrade" (consumed too) restarts the flash at 1; it fades linearly to 0.
// Deterministic: the pose depends only on the calls made and the times given.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorPose.h"

namespace Orvane::Engine {

enum class AnimatorParameterType : std::uint8_t { Trigger, Float, Bool };

// 32-bit FNV-1a of the name's bytes: the same id in every run and on every machine.
constexpr std::uint32_t HashAnimatorParameter(std::string_view name) noexcept {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

class Animator {
 public:
  using ParameterId = std::uint32_t;

  // The id of a parameter name.
  static constexpr ParameterId StringToHash(std::string_view name) noexcept { return HashAnimatorParameter(name); }

  static constexpr ParameterId IDLE = HashAnimatorParameter("Idle");
  static constexpr ParameterId MOVE = HashAnimatorParameter("Move");
  static constexpr ParameterId MINING = HashAnimatorParameter("Mining");
  static constexpr ParameterId UPGRADE = HashAnimatorParameter("upgrade");
  static constexpr ParameterId MOVE_SPEED = HashAnimatorParameter("MoveSpeed");
  static constexpr ParameterId IS_WALKING = HashAnimatorParameter("IsWalking");

  // The look of the cycles, per second of Update time.
  static constexpr float IDLE_CYCLES_PER_SECOND = 0.5f;
  static constexpr float IDLE_BOB = 0.015f;
  static constexpr float IDLE_ARM_SWAY = 4.0f;
  static constexpr float WALK_CYCLES_PER_SECOND = 1.5f;  // at "MoveSpeed" 1
  static constexpr float WALK_BOB = 0.05f;
  static constexpr float WALK_LEG_SWING = 28.0f;
  static constexpr float WALK_ARM_SWING = 20.0f;
  static constexpr float MINING_SWINGS_PER_SECOND = 1.25f;
  static constexpr float MINING_RAISE_SHARE = 0.65f;  // of a swing spent raising the pickaxe
  static constexpr float PICKAXE_RAISED = 120.0f;
  static constexpr float MINING_BOB = 0.03f;
  static constexpr float UPGRADE_FLASH_SECONDS = 0.5f;

  Animator();

  // Adds a parameter; a name already present keeps its first definition.
  void AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue = 0.0f);
  bool HasParameter(ParameterId id) const noexcept;

  // Unknown ids, or ids of another type, log a warning and change nothing (getters give 0/false).
  void SetTrigger(ParameterId id);
  void ResetTrigger(ParameterId id);
  bool IsTriggerSet(ParameterId id) const;
  void SetFloat(ParameterId id, float value);
  float GetFloat(ParameterId id) const;
  void SetBool(ParameterId id, bool value);
  bool GetBool(ParameterId id) const;

  void Update(float dt);

  // Worked out from the state and cycle when first read after an Update, so units whose pose
  // nobody draws never pay for it; the value is the same as if computed in Update.
  const AnimatorPose& Pose() const noexcept {
    if (poseStale) ComputePose();
    return pose;
  }
  AnimatorState State() const noexcept { return state; }
  // Seconds of Update since the current state was entered.
  float StateTime() const noexcept { return stateTime; }

 private:
  struct Parameter {
    ParameterId id;
    AnimatorParameterType type;
    float value;  // floats; 1 or 0 for bools and triggers
  };

  // Where the parameter of `id` sits: the built-in ones where the constructor put them, so the
  // calls made every frame for every unit find them at once; the others by a search.
  std::size_t IndexOf(ParameterId id) const noexcept;
  Parameter* Find(ParameterId id, AnimatorParameterType type, const char* operation);
  const Parameter* Find(ParameterId id, AnimatorParameterType type, const char* operation) const;
  bool TakeTrigger(ParameterId id);
  void Enter(AnimatorState next);
  void ComputePose() const;
  std::size_t ParameterCount() const noexcept { return inlineCount + moreParameters.size(); }
  Parameter& ParameterAt(std::size_t index) noexcept {
    return index < INLINE_PARAMETERS ? inlineParameters[index] : moreParameters[index - INLINE_PARAMETERS];
  }
  const Parameter& ParameterAt(std::size_t index) const noexcept {
    return index < INLINE_PARAMETERS ? inlineParameters[index] : moreParameters[index - INLINE_PARAMETERS];
  }

  // The values sit inside the animator, and the names apart from them, so the lookups made
  // every frame read a few bytes beside the rest of the animator's state instead of a block of
  // their own elsewhere. The built-in parameters fit inline; added ones beyond that go on.
  static constexpr std::size_t INLINE_PARAMETERS = 8;
  std::array<Parameter, INLINE_PARAMETERS> inlineParameters{};
  std::size_t inlineCount = 0;
  std::vector<Parameter> moreParameters;
  std::vector<std::string> parameterNames;  // by the index of the parameter
  AnimatorState state = AnimatorState::Idle;
  bool walkingByBool = false;
  float stateTime = 0.0f;
  float cycle = 0.0f;  // phase of the current state's cycle, in cycles (wraps at 1)
  float flashLeft = 0.0f;
  mutable bool poseStale = false;
  mutable AnimatorPose pose;
};

}  // namespace Orvane::Engine
