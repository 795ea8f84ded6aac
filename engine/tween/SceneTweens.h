#pragma once
// Tweens of scene objects on their scene's TweenRunner (Scene::Tweens()). Each starts from the
// target's value at the call and is tied to the target's lifetime: once the target is destroyed
// the tween dies silently (no further write, no completion callback; waiters hear "killed").
// The returned handle works with the runner's queries (IsActive, Elapsed, Complete, Kill, ...)
// and with WaitForTween. A target outside any scene is refused with std::logic_error naming it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace Orvane::Engine {

class Transform;
namespace UI {
class RectTransform;
class CanvasGroup;
}  // namespace UI

class SceneTweens {
 public:
  // The runner of the target's scene.
  static TweenRunner& RunnerOf(const Transform& transform);

  // World position to `to`.
  static Tween Move(Transform& transform, glm::vec3 to, float duration, Ease ease = Ease::Linear);
  // Local position to `to`.
  static Tween LocalMove(Transform& transform, glm::vec3 to, float duration, Ease ease = Ease::Linear);
  // An interface element's anchored position to `to`.
  static Tween AnchoredMove(UI::RectTransform& element, glm::vec2 to, float duration, Ease ease = Ease::Linear);
  // A canvas group's alpha to `to`.
  static Tween Fade(UI::CanvasGroup& group, float to, float duration, Ease ease = Ease::Linear);
  // A punch of the local scale by `punch` (see TweenRunner::Punch); it ends on the start scale.
  static Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity);
};

}  // namespace Orvane::Engine
