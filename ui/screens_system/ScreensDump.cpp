/*
 * Writes two sections of the engine's state dump: the type names of the showing screens, and the
 * path, owner kind, rectangle and visibility of the buttons found in the scene.
 * RegisterScreensDumpSections ties each writer to its section name. Both writers gather their
 * components through AllInScene, which walks the scene root by root.
 */
#include "ui/screens_system/ScreensDump.h"
#include "ui/UiDumpSections.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

#include "engine/persist/JsonWriter.h"
#include "engine/core/Scene.h"
#include "engine/persist/StateDump.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::ScreensSystem {

namespace {

// The engine's own components (element rects, images, buttons, ...) never own a button in the
// game's sense; they are told apart by their namespace.
bool IsToolkitComponent(const Engine::Component& component) {
  int status = 0;
  // The raw typeid name is mangled, so the namespace prefix can be tested only after demangling.
  // The returned buffer belongs to the caller and is freed after the test; free accepts the null
  // of a failed call, and such a name counts as not the engine's.
  char* readable = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
  const bool engine = status == 0 && readable && std::string_view(readable).starts_with("Orvane::Engine::");
  std::free(readable);
  return engine;
}

template <class T>
std::vector<T*> AllInScene(Engine::Scene& scene) {
  std::vector<T*> found;
  for (const auto& root : scene.Roots()) {
    auto some = root->GetComponentsInChildren<T>(true);
    found.insert(found.end(), some.begin(), some.end());
  }
  return found;
}

}  // namespace

void RegisterScreensDumpSections() {
  Engine::StateDump::RegisterSection("screens", &ScreensDump::WriteScreens);
  Engine::StateDump::RegisterSection("buttons", &ScreensDump::WriteButtons);
}

void ScreensDump::WriteScreens(Engine::JsonWriter& out, Engine::Scene& scene) {
  out.BeginArray();
  for (ScreenSwitcher* switcher : AllInScene<ScreenSwitcher>(scene))
    for (BaseScreen<>* screen : switcher->ShowingScreens()) out.String(screen->TypeName());
  out.EndArray();
}

std::string ScreensDump::ButtonKind(const Engine::UI::UiButton& button) {
  // Climbs from the button's object towards the root, so the nearest game component wins: a plain
  // engine button below a UnitScreen object, with no game component in between, reports
  // UnitScreen's type name. If the climb finds none, the button's own type name is used.
  for (const Engine::GameObject* object = button.OwnerOrNull(); object; object = object->Parent())
    for (const auto& component : object->Components())
      if (component->IsAlive() && !IsToolkitComponent(*component)) return std::string(component->TypeName());
  return std::string(button.TypeName());
}

void ScreensDump::WriteButtons(Engine::JsonWriter& out, Engine::Scene& scene) {
  out.BeginArray();
  for (Engine::UI::UiButton* button : AllInScene<Engine::UI::UiButton>(scene)) {
    const Engine::GameObject& object = button->GetGameObject();
    const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    // A button without a RectTransform gets a default rectangle, so the array still holds four
    // numbers.
    const Engine::Rect screenRect = rect ? rect->ScreenRect() : Engine::Rect{};
    out.BeginObject();
    out.Key("path").String(object.Path());
    out.Key("kind").String(ButtonKind(*button));
    out.Key("rect").BeginArray();
    out.Number(screenRect.x).Number(screenRect.y).Number(screenRect.width).Number(screenRect.height);
    out.EndArray();
    // An active object is not enough: with no RectTransform, or one whose WasShown is false, the
    // button is reported as not visible.
    out.Key("visible").Bool(object.ActiveInHierarchy() && rect && rect->WasShown());
    out.EndObject();
  }
  out.EndArray();
}

}  // namespace Orvane::UI::ScreensSystem
