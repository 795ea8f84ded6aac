#pragma once
// Shows what the manager carries: a text with the amount and a fill (a transform whose local Y
// scale goes from 0, empty, to its rest scale, full), refreshed every frame after the unit's own
// changes. The text is the amount alone, short from `shortFrom` on ("603K"), so that the tag over
// his head stays narrow as he walks past the cells' labels; the fill shows how full he is. The
// fill's object is hidden while the load is 0. Any part may be left unset.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/text/AmountFormat.h"
#include "engine/core/Transform.h"

namespace Orvane::Engine {
class TextRenderer;
}

namespace Orvane::Game::Workers::Manager {

class ManagerUnit;

class ManagerLoadDisplay : public Engine::Behaviour {
 public:
  // The display's level data; a copy takes these and captures its fill's rest afresh.
  struct Settings {
    Engine::Handle<ManagerUnit> manager;
    Engine::Handle<Engine::TextRenderer> text;
    Engine::Handle<Engine::Transform> fill;
    std::int64_t shortFrom = Engine::Text::AMOUNT_SUFFIX_FROM;
  };
  Settings settings;

  // Shows `amount` of `capacity` at once; Update does this with the manager's values.
  void Show(std::int64_t amount, std::int64_t capacity);

 protected:
  void Start() override;
  void Update() override;
  bool OnlyPresents() const override { return true; }

 private:
  ORVANE_REFLECTED;

  bool restCaptured = false;
  glm::vec3 fillRestScale{1.0f};
  std::int64_t shownAmount = -1;
  std::int64_t shownCapacity = -1;
};

}  // namespace Orvane::Game::Workers::Manager
