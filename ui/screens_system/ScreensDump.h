#pragma once
// The dump's "screens" and "buttons" sections.
//   screens: the class names of the screens showing, in the order they were created.
//   buttons: every button of the scene, [{path, kind, rect [x, y, w, h] in screen pixels as last
//            laid out, visible}], where kind is the class of the game behaviour that owns the
//            button: the nearest one on the button's object or above it that is not part of the
//            engine's toolkit ("PlayerConsentPopup" for the consent popup's accept button).
#include <string>

namespace Orvane::Engine {
class JsonWriter;
class Scene;
namespace UI {
class UiButton;
}
}  // namespace Orvane::Engine

namespace Orvane::UI::ScreensSystem {

struct ScreensDump {
  static void WriteScreens(Engine::JsonWriter& out, Engine::Scene& scene);
  static void WriteButtons(Engine::JsonWriter& out, Engine::Scene& scene);
  static std::string ButtonKind(const Engine::UI::UiButton& button);
};

}  // namespace Orvane::UI::ScreensSystem
