#include "engine/input/InputPanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Input::InputPanel, "InputPanel") {}

namespace Orvane::Engine::Input {

namespace {
// The enabled panels of every scene, in the order they were enabled: asked every frame, so a
// large level is not walked to find its one panel. Handles, so a panel that went without its
// OnDisable (a process ending mid-frame) is skipped, never read.
std::vector<Handle<InputPanel>>& EnabledPanels() {
  static std::vector<Handle<InputPanel>> panels;
  return panels;
}
}  // namespace

void InputPanel::OnEnable() { EnabledPanels().emplace_back(*this); }

void InputPanel::OnDisable() {
  std::erase_if(EnabledPanels(), [this](const Handle<InputPanel>& panel) {
    const InputPanel* target = panel.TryGet();
    return !target || target == this;
  });
}

InputPanel* InputPanel::Find(Scene& scene) {
  InputPanel* first = nullptr;
  for (const Handle<InputPanel>& handle : EnabledPanels()) {
    InputPanel* panel = handle.TryGet();
    if (!panel || !panel->IsActiveAndEnabled() || panel->GetGameObject().GetScene() != &scene) continue;
    if (!first || ComesFirstInScene(*panel, *first)) first = panel;
  }
  return first;
}

}  // namespace Orvane::Engine::Input
