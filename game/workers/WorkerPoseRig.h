#pragma once
// Turns the pose of a unit's animation controller into the transforms of its drawing, every
// frame: the body rises by the pose's bob, the arms (and the pickaxe, listed among them) turn
// about their local Z axis by the arm angle, the front leg turns by the leg swing and the back
// leg by minus it, and the flash shape's alpha follows the upgrade flash.
//
// Every transform keeps the place and rotation it had at Start as its rest; the pose is added
// on top of the rest each frame, so an artist's tilt survives. Any part may be left unset.
// Without an animator setting, the WorkerAnimatorSwitcher on the rig's own object is used.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimatorPose.h"

namespace Orvane::Engine {
class ShapeRenderer;
}

namespace Orvane::Game::Workers {

class WorkerAnimatorSwitcher;

class WorkerPoseRig : public Engine::Behaviour {
 public:
  // The rig's level data; a copy takes these and captures its rests afresh.
  struct Settings {
    Engine::Handle<WorkerAnimatorSwitcher> animator;
    Engine::Handle<Engine::Transform> body;
    std::vector<Engine::Handle<Engine::Transform>> arms;
    Engine::Handle<Engine::Transform> frontLeg;
    Engine::Handle<Engine::Transform> backLeg;
    Engine::Handle<Engine::ShapeRenderer> flash;
  };
  Settings settings;

  // Puts `pose` on the parts at once; Update does this with the animator's pose.
  void Apply(const Engine::AnimatorPose& pose);

 protected:
  void Start() override;
  void Update() override;
  bool OnlyPresents() const override { return true; }

 private:
  ORVANE_REFLECTED;

  struct Rest {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void CaptureRest();
  static void Turn(Engine::Transform* part, const Rest& rest, float degrees);

  bool restCaptured = false;
  Rest bodyRest;
  std::vector<Rest> armRests;
  Rest frontLegRest;
  Rest backLegRest;
  Engine::Color flashColor;
};

}  // namespace Orvane::Game::Workers
