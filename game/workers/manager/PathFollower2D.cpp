#include "game/workers/manager/PathFollower2D.h"

#include <cmath>
#include "engine/platform/StdCompat.h"
#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenWaiter.h"

namespace Orvane::Game::Workers::Manager {

namespace {

void WritePosition(void* context, const glm::vec3& value) {
  static_cast<Engine::Transform*>(context)->SetPosition(value);
}

// Resumes the awaiting coroutine from the tween's end (inside the runner's Advance). A killed
// tween (its target gone, or stopped by the owner) ends the wait as cancelled. The waiter lives
// in the coroutine frame; a frame destroyed while still linked unlinks it first.
class TweenCompletion {
 public:
  TweenCompletion(Engine::TweenRunner& runner, Engine::Tween tween) : runner(runner), tween(tween) {}
  // The runner works with the address of `waiter`, and `waiter.context` points back at this
  // object, so it must stay where it was created.
  TweenCompletion(const TweenCompletion&) = delete;
  TweenCompletion& operator=(const TweenCompletion&) = delete;
  ~TweenCompletion() {
    if (waiter.IsLinked()) runner.RemoveWaiter(waiter);
  }

  // A tween that is no longer active is not waited for, and `end` keeps its initial Completed, so
  // the coroutine goes on without an exception.
  bool await_ready() const noexcept { return !runner.IsActive(tween); }
  bool await_suspend(std::coroutine_handle<> handle) noexcept {
    continuation = handle;
    waiter.resume = [](void* context, Engine::TweenEnd how) {
      auto* self = static_cast<TweenCompletion*>(context);
      self->end = how;
      self->continuation.resume();
    };
    waiter.context = this;
    // The handle and callback are set before linking because the runner may use them from then on.
    // A false result resumes the coroutine at once instead of suspending it.
    return runner.AddWaiter(tween, waiter);
  }
  void await_resume() const {
    if (end == Engine::TweenEnd::Killed) throw Engine::OperationCanceledError();
  }

 private:
  Engine::TweenRunner& runner;
  Engine::Tween tween;
  Engine::TweenWaiter waiter;
  std::coroutine_handle<> continuation;
  Engine::TweenEnd end = Engine::TweenEnd::Completed;
};

}  // namespace

PathFollower2D::PathFollower2D(Engine::Transform& target) : transform(target) { ResetMovingState(); }

PathFollower2D::~PathFollower2D() { Stop(); }

void PathFollower2D::Stop() {
  if (!segmentTween.IsSet()) return;
  // The member is reset before the kill because killing can resume the waiting coroutine; a Stop
  // made during it then finds nothing to do.
  const Engine::Tween running = segmentTween;
  segmentTween.Reset();
  if (Engine::Scene* scene = Engine::Scene::Current()) scene->Tweens().Kill(running);
}

Engine::TweenRunner& PathFollower2D::Tweens() const {
  Engine::Scene* scene = transform->GetGameObject().GetScene();
  if (!scene) scene = Engine::Scene::Current();
  if (!scene)
    throw std::logic_error("PathFollower2D of " + transform->Describe() + " needs a running scene to move in");
  return scene->Tweens();
}

// A path with one point only places the transform: the loop is skipped, and the idle state is
// published once.
Engine::Task<> PathFollower2D::MoveByPath(Navigation::GraphPath path) {
  if (isMovingByPath) co_return;
  const glm::vec2 first = path.GetPoint(0);
  const glm::vec3 position = transform->Position();
  transform->SetPosition({first.x, first.y, position.z});
  for (int i = 1; i < path.PointsCount(); ++i) co_await MoveToPoint(path.GetPoint(i));
  ResetMovingState();
}

Engine::Task<> PathFollower2D::MoveToPoint(glm::vec2 point) {
  const glm::vec3 from = transform->Position();
  const glm::vec3 target{point.x, point.y, from.z};
  const glm::vec3 displacement = target - from;
  // Length divided by speed keeps the pace equal on long and short segments. From (1, 1) to (4, 5)
  // the displacement is (3, 4), its length 5, and at speed 2 the tween lasts 2.5 seconds.
  const float duration = std::sqrt(displacement.x * displacement.x + displacement.y * displacement.y) / movementSpeed;
  Engine::TweenRunner& runner = Tweens();
  Engine::TweenOptions options;
  options.target = transform->Record();
  segmentTween = runner.Vec3(from, target, duration, &WritePosition, &transform.Get(), options);
  UpdateMovingState(displacement);
  co_await TweenCompletion(runner, segmentTween);
  segmentTween.Reset();
}

void PathFollower2D::UpdateMovingState(glm::vec3 direction) {
  isMovingByPath = true;
  // Equal parts count as not horizontal: (-2, 0.5) gives true, (3, -3) gives false.
  isMovingHorizontally = std::abs(direction.x) > std::abs(direction.y);
  movementDirection = direction;
  MovingStateUpdated.Raise();
}

void PathFollower2D::ResetMovingState() {
  isMovingByPath = false;
  isMovingHorizontally = false;
  movementDirection = glm::vec3(0.0f);
  MovingStateUpdated.Raise();
}

}  // namespace Orvane::Game::Workers::Manager
