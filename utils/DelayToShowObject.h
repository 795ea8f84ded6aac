#pragma once
// Placed by the level data on objects that appear a little after the level starts: on its
// object's first update it hides the object, and after `delaySecond` seconds of game time
// shows it again, once. Destroying the object during the delay ends the wait silently.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"

namespace Orvane::Utils {

class DelayToShowObject : public Engine::Behaviour {
 public:
  struct Settings {
    float delaySecond = 0.0f;
  };
  Settings settings;

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  Engine::Task<> ShowAfterDelay();
};

}  // namespace Orvane::Utils
