#pragma once
// An Animator on a scene object, moved on by each frame's game time (times `speed`) in the
// update phase. Parameters are set through the same calls as on Animator; drawing code reads
// Pose().
#include "engine/core/Behaviour.h"
#include "engine/animation/Animator.h"

namespace Orvane::Engine {

class AnimatorComponent : public Behaviour {
 public:
  struct Settings {
    float speed = 1.0f;
  };
  Settings settings;

  using ParameterId = Animator::ParameterId;
  static constexpr ParameterId StringToHash(std::string_view name) noexcept { return Animator::StringToHash(name); }

  void SetTrigger(ParameterId id) { animator.SetTrigger(id); }
  void ResetTrigger(ParameterId id) { animator.ResetTrigger(id); }
  bool IsTriggerSet(ParameterId id) const { return animator.IsTriggerSet(id); }
  void SetFloat(ParameterId id, float value) { animator.SetFloat(id, value); }
  float GetFloat(ParameterId id) const { return animator.GetFloat(id); }
  void SetBool(ParameterId id, bool value) { animator.SetBool(id, value); }
  bool GetBool(ParameterId id) const { return animator.GetBool(id); }

  const AnimatorPose& Pose() const { return animator.Pose(); }
  AnimatorState State() const { return animator.State(); }
  Animator& GetAnimator() { return animator; }
  float Speed() const { return settings.speed; }

 protected:
  void Update() override;

 private:
  // Its parameters and pose are state of the running game: a copy starts from the first pose.
  Animator animator;
};

}  // namespace Orvane::Engine
