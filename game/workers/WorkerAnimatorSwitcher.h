#pragma once
// Drives a worker's animation controller: idle, walk, or swing the pickaxe. The controller is
// advanced by this behaviour's own update with the frame's game time.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/animation/Animator.h"

namespace Orvane::Game::Workers {

class WorkerAnimatorSwitcher : public Engine::Behaviour {
 public:
  using ParameterId = Engine::Animator::ParameterId;
  static inline const ParameterId idle = Engine::Animator::StringToHash("Idle");
  static inline const ParameterId move = Engine::Animator::StringToHash("Move");
  static inline const ParameterId mining = Engine::Animator::StringToHash("Mining");
  static inline const ParameterId moveSpeed = Engine::Animator::StringToHash("MoveSpeed");

  void DoIdle();
  void DoMove();
  // "Move" is not reset: a worker told to walk and to mine in one frame mines.
  void DoMining();
  // Unchanged, without scaling.
  void SetMoveSpeed(float speed);
  void DebugSetZeroSpeedMove() { SetMoveSpeed(0.0f); }
  void DebugSetMaxSpeedMove() { SetMoveSpeed(settings.maxMoveSpeed); }

  Engine::Animator& Animator() { return animator; }
  const Engine::Animator& Animator() const { return animator; }
  float MaxMoveSpeed() const { return settings.maxMoveSpeed; }

  // The switcher's level data; a copy takes these and starts its controller afresh.
  struct Settings {
    float maxMoveSpeed = 1.0f;
  };
  Settings settings;

 protected:
  void Update() override;
  // Only the pose reads the controller. While nothing is shown it stands still; a worker's own
  // Update, which comes first in the frame, sets its state trigger anew when shown again.
  bool OnlyPresents() const override { return true; }

 private:
  ORVANE_REFLECTED;
  Engine::Animator animator;
};

}  // namespace Orvane::Game::Workers
