/*
 * Finds the world camera's transform once and copies both cameras' rotations on each Update, so a
 * reader gets the values of the latest Update and, before the first one, the identity rotation.
 */
#include "game/cameras/CamerasDistributor.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Cameras::CamerasDistributor, "CamerasDistributor") {
  using C = Orvane::Game::Cameras::CamerasDistributor;
  r.Settings(&C::settings).Field("camera", &C::Settings::camera).Field("worldUICamera", &C::Settings::worldUICamera);
}

namespace Orvane::Game::Cameras {

void CamerasDistributor::Awake() {
  if (Engine::Camera* world = settings.camera.TryGet()) cameraTransform = world->GetTransform();
}

void CamerasDistributor::Update() {
  // Repeats the lookup for as long as Awake has found no camera.
  if (!cameraTransform.IsSet()) Awake();
  worldCameraRotation = cameraTransform->Rotation();
  worldUiCameraRotation = settings.worldUICamera->GetTransform().Rotation();
}

}  // namespace Orvane::Game::Cameras
