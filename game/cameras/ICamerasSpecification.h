#pragma once
// The rotations of the game's two cameras, refreshed every frame.
#include <glm/gtc/quaternion.hpp>

namespace Orvane::Game::Cameras {

class ICamerasSpecification {
 public:
  virtual ~ICamerasSpecification() = default;
  virtual glm::quat WorldCameraRotation() const = 0;
  virtual glm::quat WorldUICameraRotation() const = 0;
};

}  // namespace Orvane::Game::Cameras
