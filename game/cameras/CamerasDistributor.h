#pragma once
// Hands the world camera and the world-interface camera to the rest of the game, and keeps
// their rotations for those who only need to face them.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/scene_render/Camera.h"

namespace Orvane::Game::Cameras {

// The rotations of the game's two cameras, refreshed every frame; the distributor answers it.
class ICamerasSpecification {
 public:
  virtual ~ICamerasSpecification() = default;
  virtual glm::quat WorldCameraRotation() const = 0;
  virtual glm::quat WorldUICameraRotation() const = 0;
};

class CamerasDistributor : public Engine::Behaviour, public ICamerasSpecification {
 public:
  // Throw MissingObjectError naming the camera when it is not set or gone.
  Engine::Camera& WorldCamera() const { return settings.camera.Get(); }
  Engine::Camera& WorldUICamera() const { return settings.worldUICamera.Get(); }

  glm::quat WorldCameraRotation() const override { return worldCameraRotation; }
  glm::quat WorldUICameraRotation() const override { return worldUiCameraRotation; }

  // The distributor's level data; a copy takes these and reads the rotations afresh.
  struct Settings {
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::Camera> worldUICamera;
  };
  Settings settings;

 protected:
  void Awake() override;
  void Update() override;

 private:
  ORVANE_REFLECTED;
  Engine::Handle<Engine::Transform> cameraTransform;
  glm::quat worldCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat worldUiCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Orvane::Game::Cameras
