/*
 * Passes drag events on to the injected listener, and turns a click into a raycast whose hits
 * compete for it. Init has to come before Start, which sends the listener its bounds once. Without
 * a living listener, drags and bounds are dropped silently, while clicks still work.
 */
#include "game/cameras/input_drag/CameraDragPanel.h"

#include "engine/DebugDraw.h"
#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Cameras::InputDrag::CameraDragPanel, "CameraDragPanel") {
  using C = Orvane::Game::Cameras::InputDrag::CameraDragPanel;
  r.Settings(&C::settings)
      .Field("localDragBounds", &C::Settings::localDragBounds)
      .Field("dragPlaneNormal", &C::Settings::dragPlaneNormal);
}

namespace Orvane::Game::Cameras::InputDrag {

void CameraDragPanel::Init(ICameraDragListener& listener) {
  dragListener = &listener;
  // A component can be destroyed while the raw pointer remains, so its life is tracked by a
  // handle. Any other listener has no such check and must outlive its use here.
  if (auto* component = dynamic_cast<Engine::Component*>(&listener))
    dragListenerLife = component;
  else
    dragListenerLife.Reset();
}

ICameraDragListener* CameraDragPanel::Listener() const {
  // Set but no longer valid means the component has gone. A handle that was never set belongs to a
  // plain listener, or to none, and the raw pointer answers.
  if (dragListenerLife.IsSet() && !dragListenerLife) return nullptr;
  return dragListener;
}

void CameraDragPanel::Start() {
  if (ICameraDragListener* listener = Listener()) {
    // Only the centre goes through the transform; the size is used as it stands, whatever the
    // panel's scale or rotation. A CameraFit naming the same handler replaces these bounds from
    // its Update.
    const Engine::Bounds world{GetTransform().TransformPoint(settings.localDragBounds.center),
                               settings.localDragBounds.size};
    listener->SetDragBounds(world, settings.dragPlaneNormal);
  }
}

void CameraDragPanel::Update() {
  if (!Engine::Application::IsEditor() || !Engine::DebugDraw::IsEnabled()) return;
  Engine::DebugDraw::WireBox(GetTransform().TransformPoint(settings.localDragBounds.center),
                             settings.localDragBounds.size, glm::vec4(0.2f, 0.8f, 1.0f, 1.0f));
}

void CameraDragPanel::OnBeginDrag(const Engine::Input::PointerEventData& eventData) {
  if (ICameraDragListener* listener = Listener()) listener->OnDragStart(eventData);
}

void CameraDragPanel::OnDrag(const Engine::Input::PointerEventData& eventData) {
  if (ICameraDragListener* listener = Listener()) listener->OnDrag(eventData);
}

void CameraDragPanel::OnEndDrag(const Engine::Input::PointerEventData& eventData) {
  if (ICameraDragListener* listener = Listener()) listener->OnDragEnd(eventData);
}

void CameraDragPanel::OnPointerClick(const Engine::Input::PointerEventData& eventData) {
  if (eventData.dragging) return;
  // Clearing keeps the reserved capacity, so the list is reused from tap to tap.
  clickRaycastResults.clear();
  auto* events = Engine::Input::EventSystem::Current();
  if (!events) return;
  events->RaycastAll(eventData.position, clickRaycastResults);
  // One object takes the tap, the one the player meant: the nearest tappable object under the
  // finger, unless one behind it claims the point for its part that acts on taps (a miner stands
  // in front of the pile his mine fills). Chosen first and called after, so no handler sees a
  // list that another handler's tap has changed.
  const Engine::GameObject* own = &GetGameObject();
  Engine::Input::IPointerClickHandler* chosen = nullptr;
  auto strongest = Engine::Input::TapClaim::Object;
  for (const Engine::Input::RaycastResult& hit : clickRaycastResults) {
    Engine::GameObject* object = hit.gameObject.TryGet();
    // The panel is a click handler too; choosing it would call this method again from within
    // itself.
    if (!object || object == own) continue;
    for (const auto& component : object->Components()) {
      auto* behaviour = dynamic_cast<Engine::Behaviour*>(component.get());
      auto* handler = dynamic_cast<Engine::Input::IPointerClickHandler*>(component.get());
      if (!handler || !component->IsAlive() || (behaviour && !behaviour->IsActiveAndEnabled())) continue;
      const Engine::Input::TapClaim claim = handler->ClaimTap(hit.worldPosition);
      // The first usable handler is taken whatever its claim. The strict comparison then keeps the
      // earlier of equal claims, so preferring the nearest rests on the order of the hits.
      if (!chosen || claim > strongest) {
        chosen = handler;
        strongest = claim;
      }
      // Only the first usable handler of an object competes; unusable ones were skipped above.
      break;
    }
  }
  if (chosen) chosen->OnPointerClick(eventData);
}

}  // namespace Orvane::Game::Cameras::InputDrag
