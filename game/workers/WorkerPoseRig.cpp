/*
 * Moves a worker's body parts to match the animator's current pose. Start finds the animator and
 * records how each part rests; Update then reads the pose and Apply sets the parts from it. Every
 * pose is built on the recorded rest, not on the last frame's result, so offsets never add up.
 * Parts the level does not name are skipped.
 */
#include "game/workers/WorkerPoseRig.h"

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "game/workers/WorkerAnimatorSwitcher.h"

using Orvane::Game::Workers::WorkerPoseRig;

ORVANE_REGISTER_COMPONENT(WorkerPoseRig, "WorkerPoseRig") {
  r.Settings(&WorkerPoseRig::settings)
      .Field("animator", &WorkerPoseRig::Settings::animator)
      .Tooltip("empty: the WorkerAnimatorSwitcher on this object")
      .Field("body", &WorkerPoseRig::Settings::body)
      .Field("arms", &WorkerPoseRig::Settings::arms)
      .Tooltip("turned by the arm angle; list the pickaxe here too")
      .Field("frontLeg", &WorkerPoseRig::Settings::frontLeg)
      .Field("backLeg", &WorkerPoseRig::Settings::backLeg)
      .Field("flash", &WorkerPoseRig::Settings::flash)
      .Tooltip("its fill alpha follows the upgrade flash");
}

namespace Orvane::Game::Workers {

void WorkerPoseRig::Start() {
  // A named animator wins over the one on this object. With neither, Update does nothing and the
  // parts keep their rest.
  if (!settings.animator.TryGet()) {
    if (auto* own = GetGameObject().GetComponent<WorkerAnimatorSwitcher>())
      settings.animator = Engine::Handle<WorkerAnimatorSwitcher>(*own);
  }
  CaptureRest();
}

// Must run before the parts are first posed, or a bent pose would become the rest.
void WorkerPoseRig::CaptureRest() {
  const auto restOf = [](const Engine::Handle<Engine::Transform>& part) {
    Rest rest;
    if (const Engine::Transform* transform = part.TryGet()) {
      rest.position = transform->LocalPosition();
      rest.rotation = transform->LocalRotation();
    }
    return rest;
  };
  bodyRest = restOf(settings.body);
  armRests.clear();
  // An empty handle still adds an entry, which keeps armRests in step with settings.arms by index.
  for (const auto& arm : settings.arms) armRests.push_back(restOf(arm));
  frontLegRest = restOf(settings.frontLeg);
  backLegRest = restOf(settings.backLeg);
  if (const Engine::ShapeRenderer* shape = settings.flash.TryGet()) flashColor = shape->FillColor();
  restCaptured = true;
}

void WorkerPoseRig::Update() {
  if (const WorkerAnimatorSwitcher* host = settings.animator.TryGet()) Apply(host->Animator().Pose());
}

void WorkerPoseRig::Turn(Engine::Transform* part, const Rest& rest, float degrees) {
  if (!part) return;
  // The turn is applied on top of the rest, about the part's own z axis: a part resting at 20
  // degrees about z and turned by 30 ends at 50.
  part->SetLocalRotation(rest.rotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void WorkerPoseRig::Apply(const Engine::AnimatorPose& pose) {
  // Covers a call to Apply that comes before Start.
  if (!restCaptured) CaptureRest();
  if (Engine::Transform* part = settings.body.TryGet())
    part->SetLocalPosition(bodyRest.position + glm::vec3(0.0f, pose.bodyBob, 0.0f));
  // The second bound matters if arms are added after the capture: with three arms and two rests,
  // the third is left alone.
  for (std::size_t i = 0; i < settings.arms.size() && i < armRests.size(); ++i)
    Turn(settings.arms[i].TryGet(), armRests[i], pose.armAngle);
  Turn(settings.frontLeg.TryGet(), frontLegRest, pose.legSwing);
  // The legs swing in opposition: at 25 degrees the front one turns by 25 and the back one by -25.
  Turn(settings.backLeg.TryGet(), backLegRest, -pose.legSwing);
  // Scales the recorded colour, so an alpha of 0.8 at a flash of 0.5 gives 0.4. Scaling the
  // shape's current colour would fade it further each frame.
  if (Engine::ShapeRenderer* shape = settings.flash.TryGet())
    shape->SetFillColor(flashColor.MultipliedAlpha(pose.flash));
}

}  // namespace Orvane::Game::Workers
