#include "game/workers/WorkerPoseRig.h"

#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/scene_render/ShapeRenderer.h"
#include "game/workers/WorkerAnimatorSwitcher.h"

using Orvane::Game::Workers::WorkerPoseRig;

ORVANE_REGISTER_COMPONENT(WorkerPoseRig, "WorkerPoseRig") {
  r.Field("animator", &WorkerPoseRig::animator).Tooltip("empty: the WorkerAnimatorSwitcher on this object");
  r.Field("body", &WorkerPoseRig::body);
  r.Field("arms", &WorkerPoseRig::arms).Tooltip("turned by the arm angle; list the pickaxe here too");
  r.Field("frontLeg", &WorkerPoseRig::frontLeg);
  r.Field("backLeg", &WorkerPoseRig::backLeg);
  r.Field("flash", &WorkerPoseRig::flash).Tooltip("its fill alpha follows the upgrade flash");
}

namespace Orvane::Game::Workers {

void WorkerPoseRig::Configure(const Parts& parts) {
  animator = parts.animator;
  body = parts.body;
  arms = parts.arms;
  frontLeg = parts.frontLeg;
  backLeg = parts.backLeg;
  flash = parts.flash;
  restCaptured = false;
}

void WorkerPoseRig::Start() {
  if (!animator.TryGet()) {
    if (auto* own = GetGameObject().GetComponent<WorkerAnimatorSwitcher>()) animator = Engine::Handle<WorkerAnimatorSwitcher>(*own);
  }
  CaptureRest();
}

void WorkerPoseRig::CaptureRest() {
  const auto restOf = [](const Engine::Handle<Engine::Transform>& part) {
    Rest rest;
    if (const Engine::Transform* transform = part.TryGet()) {
      rest.position = transform->LocalPosition();
      rest.rotation = transform->LocalRotation();
    }
    return rest;
  };
  bodyRest = restOf(body);
  armRests.clear();
  for (const auto& arm : arms) armRests.push_back(restOf(arm));
  frontLegRest = restOf(frontLeg);
  backLegRest = restOf(backLeg);
  if (const Engine::ShapeRenderer* shape = flash.TryGet()) flashColor = shape->FillColor();
  restCaptured = true;
}

void WorkerPoseRig::Update() {
  if (const WorkerAnimatorSwitcher* host = animator.TryGet()) Apply(host->Animator().Pose());
}

void WorkerPoseRig::Turn(Engine::Transform* part, const Rest& rest, float degrees) {
  if (!part) return;
  part->SetLocalRotation(rest.rotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void WorkerPoseRig::Apply(const Engine::AnimatorPose& pose) {
  if (!restCaptured) CaptureRest();
  if (Engine::Transform* part = body.TryGet()) part->SetLocalPosition(bodyRest.position + glm::vec3(0.0f, pose.bodyBob, 0.0f));
  for (std::size_t i = 0; i < arms.size() && i < armRests.size(); ++i) Turn(arms[i].TryGet(), armRests[i], pose.armAngle);
  Turn(frontLeg.TryGet(), frontLegRest, pose.legSwing);
  Turn(backLeg.TryGet(), backLegRest, -pose.legSwing);
  if (Engine::ShapeRenderer* shape = flash.TryGet()) shape->SetFillColor(flashColor.MultipliedAlpha(pose.flash));
}

}  // namespace Orvane::Game::Workers
