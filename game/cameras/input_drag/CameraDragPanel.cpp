/*
 * Forwards drags to the listener given to Init and hands clicks on to the objects that a raycast
 * finds under the pointer. Each use of the listener goes through Listener(), which withholds a
 * component that has been destroyed. Start passes the drag box on once, so Init has to come before
 * it for the listener to receive the box. The two click lists are members so that their storage is
 * reused from click to click.
 */
#include "game/cameras/input_drag/CameraDragPanel.h"

#include "engine/render/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"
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
  // The bare interface pointer cannot tell whether its object still exists, so a listener that is
  // a component is also held by handle. The reset matters when Init is called again: a handle left
  // from an earlier listener would decide over the new one.
  if (auto* component = dynamic_cast<Engine::Component*>(&listener))
    dragListenerLife = component;
  else
    dragListenerLife.Reset();
}

ICameraDragListener* CameraDragPanel::Listener() const {
  // A handle that was set but no longer resolves means the component is gone. A handle that was
  // never set means the listener is not a component, or Init has not run, and the plain pointer is
  // returned, null in the latter case.
  if (dragListenerLife.IsSet() && !dragListenerLife) return nullptr;
  return dragListener;
}

void CameraDragPanel::Start() {
  if (ICameraDragListener* listener = Listener()) {
    // Only the centre goes through the transform; the size is passed on as set, so the panel's
    // scale does not alter it.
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
  clickRaycastResults.clear();
  auto* events = Engine::Input::EventSystem::Current();
  if (!events) return;
  events->RaycastAll(eventData.position, clickRaycastResults);
  // Every tappable object under the finger receives the tap, nearest first: a miner in front of
  // his mine and the mine both. The receivers are gathered first and called after, so no
  // handler walks a list that another's tap has changed, and one destroyed by an earlier tap
  // is skipped.
  const Engine::GameObject* own = &GetGameObject();
  clickReceivers.clear();
  for (const Engine::Input::RaycastResult& hit : clickRaycastResults) {
    Engine::GameObject* object = hit.gameObject.TryGet();
    // The panel is a click handler itself, so without this test it would call its own
    // OnPointerClick again.
    if (!object || object == own) continue;
    for (const auto& component : object->Components()) {
      auto* behaviour = dynamic_cast<Engine::Behaviour*>(component.get());
      auto* handler = dynamic_cast<Engine::Input::IPointerClickHandler*>(component.get());
      // A component that is not a Behaviour has no enabled state and only needs to be alive. A
      // disabled handler is passed over and the search goes on to the object's next component.
      if (!handler || !component->IsAlive() || (behaviour && !behaviour->IsActiveAndEnabled())) continue;
      clickReceivers.emplace_back(component.get());
      break;
    }
  }
  for (const Engine::Handle<Engine::Component>& receiver : clickReceivers)
    if (auto* handler = dynamic_cast<Engine::Input::IPointerClickHandler*>(receiver.TryGet()))
      handler->OnPointerClick(eventData);
}

}  // namespace Orvane::Game::Cameras::InputDrag
