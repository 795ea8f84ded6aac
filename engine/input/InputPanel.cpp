/*
 * Walks the scene's object trees depth first on each call and caches nothing, so a panel switched
 * on or off counts from the next lookup.
 */
#include "engine/input/InputPanel.h"

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Scene.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Input::InputPanel, "InputPanel") {}

namespace Orvane::Engine::Input {

namespace {
InputPanel* FindIn(const GameObject& object) {
  // An inactive object rules out its whole branch: its children are not visited.
  if (!object.ActiveInHierarchy()) return nullptr;
  // A panel that is disabled or no longer alive does not end the search; later components, then
  // the children, still get their turn.
  for (const auto& component : object.Components())
    if (auto* panel = dynamic_cast<InputPanel*>(component.get()))
      if (panel->IsAlive() && panel->IsActiveAndEnabled()) return panel;
  for (const auto& child : object.Children())
    if (InputPanel* found = FindIn(*child)) return found;
  return nullptr;
}
}  // namespace

InputPanel* InputPanel::Find(Scene& scene) {
  for (const auto& root : scene.Roots())
    if (InputPanel* found = FindIn(*root)) return found;
  return nullptr;
}

}  // namespace Orvane::Engine::Input
