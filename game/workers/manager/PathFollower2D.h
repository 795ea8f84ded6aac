#pragma once
// Walks a transform along a GraphPath, one straight segment after the other at a constant
// speed, in the X-Y plane (the transform's z is left as it is). A segment is a linear move tween
// of the world position whose duration is its length divided by the speed; it ends when the
// tween completes, with the transform on the segment's end point (read back through its parents,
// a rounding away from it), where the owner looks it up in the navigation graph.
//
// The movement state (moving, horizontal or not, direction) is published through
// MovingStateUpdated: once at the start of each segment, after its tween has started, and once
// when the walk ends. A walk has no cancellation of its own; Stop() (for an owner that goes
// away) kills the running segment, and the walk then ends as cancelled, silently.
//
// Main thread only; segments advance in the scene's tween phase.
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "navigation/GraphPath.h"

namespace Orvane::Engine {
class TweenRunner;
}

namespace Orvane::Game::Workers::Manager {

class PathFollower2D {
 public:
  // Raised whenever IsMovingByPath, IsMovingHorizontally and MovementDirection are set.
  Engine::Event<> MovingStateUpdated;

  explicit PathFollower2D(Engine::Transform& transform);
  ~PathFollower2D();
  PathFollower2D(const PathFollower2D&) = delete;
  PathFollower2D& operator=(const PathFollower2D&) = delete;

  // World units per second, applied from the next segment on.
  void UpdateMovingSpeed(float newSpeed) { movementSpeed = newSpeed; }
  float MovementSpeed() const { return movementSpeed; }

  // Places the transform on the path's first point, then walks to each following point. While a
  // walk runs, a further call completes at once and changes nothing. A path without points fails
  // with std::out_of_range before anything moves.
  Engine::Task<> MoveByPath(Navigation::GraphPath path);

  // Kills the running segment, if any; the walk then ends as cancelled.
  void Stop();

  bool IsMovingByPath() const { return isMovingByPath; }
  bool IsMovingHorizontally() const { return isMovingHorizontally; }
  // The current segment's displacement (end minus start, not normalised, z = 0); zero when idle.
  glm::vec3 MovementDirection() const { return movementDirection; }

 private:
  Engine::Task<> MoveToPoint(glm::vec2 point);
  void UpdateMovingState(glm::vec3 direction);
  void ResetMovingState();
  Engine::TweenRunner& Tweens() const;

  Engine::Handle<Engine::Transform> transform;
  float movementSpeed = 1.0f;
  bool isMovingByPath = false;
  bool isMovingHorizontally = false;
  glm::vec3 movementDirection{0.0f};
  Engine::Tween segmentTween;
};

}  // namespace Orvane::Game::Workers::Manager
