/*
 * Turns requests for a pose into triggers and a walk speed on the animator, which Update then
 * advances. Worker repeats its idle or mining request on every update, so the methods must bear
 * being called again and again.
 */
#include "game/workers/WorkerAnimatorSwitcher.h"

#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"

using Orvane::Game::Workers::WorkerAnimatorSwitcher;

ORVANE_REGISTER_COMPONENT(WorkerAnimatorSwitcher, "WorkerAnimatorSwitcher") {
  r.Settings(&WorkerAnimatorSwitcher::settings)
      .Field("maxMoveSpeed", &WorkerAnimatorSwitcher::Settings::maxMoveSpeed)
      .Min(0);
  // On a worker whose own Update is running, a pose forced by these buttons is soon replaced by
  // the one he chooses.
  r.Button("DebugDoIdle", &WorkerAnimatorSwitcher::DoIdle);
  r.Button("DebugDoMove", &WorkerAnimatorSwitcher::DoMove);
  r.Button("DebugDoMining", &WorkerAnimatorSwitcher::DoMining);
  r.Button("DebugSetZeroSpeedMove", &WorkerAnimatorSwitcher::DebugSetZeroSpeedMove);
  r.Button("DebugSetMaxSpeedMove", &WorkerAnimatorSwitcher::DebugSetMaxSpeedMove);
}

namespace Orvane::Game::Workers {

void WorkerAnimatorSwitcher::DoIdle() {
  // A trigger set earlier but not yet used could otherwise pull him straight out of idle.
  animator.ResetTrigger(move);
  animator.ResetTrigger(mining);
  animator.SetTrigger(idle);
}

void WorkerAnimatorSwitcher::DoMove() {
  animator.SetTrigger(move);
  // Replaces any speed set before, so a different one must be set after DoMove.
  SetMoveSpeed(settings.maxMoveSpeed);
}

void WorkerAnimatorSwitcher::DoMining() {
  animator.ResetTrigger(idle);
  animator.SetTrigger(mining);
}

void WorkerAnimatorSwitcher::SetMoveSpeed(float speed) { animator.SetFloat(moveSpeed, speed); }

void WorkerAnimatorSwitcher::Update() { animator.Update(Engine::Time::DeltaTime()); }

}  // namespace Orvane::Game::Workers
