/*
 * Starts tweens that write to scene objects through plain function pointers. Each starter finds
 * the runner through the target's transform, reads the current value as the start, and passes a
 * setter with the target's address as its untyped context. For adds the target's lifetime record
 * to the options, which is what ties that raw address to a living object.
 */
#include "engine/tween/SceneTweens.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Engine {

namespace {
TweenOptions For(const Object& target, Ease ease) {
  TweenOptions options;
  options.ease = ease;
  options.target = target.Record();
  return options;
}

// The static_cast undoes the conversion to void*, so each setter must be paired with a context of
// exactly the type it names; the compiler cannot catch a mismatch.
void SetPosition(void* context, const glm::vec3& value) { static_cast<Transform*>(context)->SetPosition(value); }
void SetLocalPosition(void* context, const glm::vec3& value) {
  static_cast<Transform*>(context)->SetLocalPosition(value);
}
void SetLocalScale(void* context, const glm::vec3& value) { static_cast<Transform*>(context)->SetLocalScale(value); }
void SetAnchored(void* context, const glm::vec2& value) {
  static_cast<UI::RectTransform*>(context)->SetAnchoredPosition(value);
}
void SetAlpha(void* context, float value) { static_cast<UI::CanvasGroup*>(context)->SetAlpha(value); }
}  // namespace

TweenRunner& SceneTweens::RunnerOf(const Transform& transform) {
  Scene* scene = transform.GetGameObject().GetScene();
  // Throws before a tween is created, so a refused target is left unchanged.
  if (!scene) throw std::logic_error("a tween of " + transform.Describe() + " needs an object in a running scene");
  return scene->Tweens();
}

Tween SceneTweens::Move(Transform& transform, glm::vec3 to, float duration, Ease ease) {
  return RunnerOf(transform).Vec3(transform.Position(), to, duration, &SetPosition, &transform, For(transform, ease));
}

Tween SceneTweens::LocalMove(Transform& transform, glm::vec3 to, float duration, Ease ease) {
  return RunnerOf(transform).Vec3(transform.LocalPosition(), to, duration, &SetLocalPosition, &transform,
                                  For(transform, ease));
}

Tween SceneTweens::AnchoredMove(UI::RectTransform& element, glm::vec2 to, float duration, Ease ease) {
  // The transform serves only to find the runner; the context and lifetime record are the
  // element's own, matching the cast in SetAnchored.
  return RunnerOf(element.GetTransform())
      .Vec2(element.AnchoredPosition(), to, duration, &SetAnchored, &element, For(element, ease));
}

Tween SceneTweens::Fade(UI::CanvasGroup& group, float to, float duration, Ease ease) {
  return RunnerOf(group.GetTransform()).Float(group.Alpha(), to, duration, &SetAlpha, &group, For(group, ease));
}

Tween SceneTweens::PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  // The start scale is read now, so a punch begun while another is still running takes the
  // displaced scale as its start and ends on it.
  return RunnerOf(transform).Punch(transform.LocalScale(), punch, duration, vibrato, elasticity, &SetLocalScale,
                                   &transform, For(transform, Ease::Linear));
}

}  // namespace Orvane::Engine
