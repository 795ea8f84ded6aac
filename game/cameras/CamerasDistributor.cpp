#include "game/cameras/CamerasDistributor.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Cameras::CamerasDistributor, "CamerasDistributor") {
  using C = Orvane::Game::Cameras::CamerasDistributor;
  r.Field("camera", &C::camera);
  r.Field("worldUICamera", &C::worldUICamera);
}

namespace Orvane::Game::Cameras {

void CamerasDistributor::Awake() {
  if (Engine::Camera* world = camera.TryGet()) cameraTransform = world->GetTransform();
}

void CamerasDistributor::Update() {
  if (!cameraTransform.IsSet()) Awake();
  worldCameraRotation = cameraTransform->Rotation();
  worldUiCameraRotation = worldUICamera->GetTransform().Rotation();
}

}  // namespace Orvane::Game::Cameras
