#pragma once
// The object trees of the screen templates, built in code. The level files describe the same
// trees; these builders are the reference they mirror and what tests and the default level use.
// Every template is laid out for the 540 x 960 reference screen (y-up layout units, see
// engine/ui/RectLayout.h): labels of at least 24 units, tap targets of at least 88 units
// (44 px on the smallest phone scale), the gold at the top of the game screen.
//
// Templates are built outside any scene, inactive, so that a copy wakes only when shown.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/GameObject.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::UI {

struct ScreenTemplates {
  // A full-screen canvas object "Screens" in `scene`, the parent the switcher creates screens
  // under.
  static Engine::GameObject& ScreensCanvas(Engine::Scene& scene);

  // A popup with a dimmed background that closes it, a body of `bodySize` layout units at the
  // screen's centre with its own group alpha, a title and a close button in the corner.
  static std::unique_ptr<Engine::GameObject> Popup(std::string name, glm::vec2 bodySize);
  static std::unique_ptr<Engine::GameObject> GameScreen();
  static std::unique_ptr<Engine::GameObject> UnitScreen();
  static std::unique_ptr<Engine::GameObject> WorkerUpgradePopup();
  static std::unique_ptr<Engine::GameObject> PlayerConsentPopup();
};

}  // namespace Orvane::UI
