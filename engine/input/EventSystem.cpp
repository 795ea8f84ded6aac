/*
 * Takes a frame's queued pointer events, finds the object each one belongs to and calls the
 * matching handlers on it. Press, drag start and tap each rebuild the interface tree before hit
 * testing, since handlers of an earlier event may have changed the scene. What a press or drag
 * start finds is kept in handles, which the later up, click and drag events use instead of
 * searching afresh. The hit lists, the camera list and the tree are members reused by every query,
 * RaycastAll included.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/base/InsertionSort.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/InputPanel.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/physics/HitShape2D.h"
#include "engine/physics/Layers.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Screen.h"

namespace Orvane::Engine::Input {

namespace {
constexpr std::size_t SHAPE_HIT_ROOM = 64;

// The flag comes from the caller because an event's own flag has meaning only on a Tap, while drag
// handlers are to see true.
PointerEventData DataOf(const PointerEvent& event, bool dragging) {
  return PointerEventData{event.position, event.startPosition, event.delta, dragging};
}

Ray3D ToRay3D(const Render::Ray& ray) { return Ray3D{ray.origin, ray.direction}; }
}  // namespace

EventSystem::EventSystem(Scene& scene) : scene(scene) {
  events.reserve(32);
  cameras.reserve(8);
  interfaceHits.reserve(16);
  boxHits.reserve(32);
  receivers.reserve(8);
  current = this;
}

// Only the system that `current` points at clears it, so destroying an older one leaves a newer
// one in place.
EventSystem::~EventSystem() {
  if (current == this) current = nullptr;
}

template <class Handler>
bool EventSystem::HasHandler(const GameObject& object) {
  for (const auto& component : object.Components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
      if (behaviour->IsAlive() && behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour)) return true;
  return false;
}

// Any one of the three is enough: an object that only handles the end of a drag still takes the
// whole drag.
bool EventSystem::HasDragHandler(const GameObject& object) {
  return HasHandler<IBeginDragHandler>(object) || HasHandler<IDragHandler>(object) ||
         HasHandler<IEndDragHandler>(object);
}

template <class Handler>
GameObject* EventSystem::FindUp(GameObject* object) {
  for (; object; object = object->Parent())
    if (HasHandler<Handler>(*object)) return object;
  return nullptr;
}

// `receivers` serves as a stack, because a handler may cause another Send. With 2 entries from an
// outer call, the inner one starts at first = 2 and cuts back to 2 when done, leaving the outer
// entries intact.
template <class Handler, class Call>
void EventSystem::Send(GameObject* object, Call call) {
  if (!object || !object->IsAlive()) return;
  // Handlers may add or remove components: call the ones present now, skipping any that go.
  const std::size_t first = receivers.size();
  for (const auto& component : object->Components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
      if (dynamic_cast<Handler*>(behaviour)) receivers.emplace_back(behaviour);
  // By index, since a nested Send may grow the vector and move its storage.
  for (std::size_t i = first; i < receivers.size(); ++i) {
    Behaviour* behaviour = receivers[i].TryGet();
    // Checked just before the call, so a handler disabled by an earlier one in this same loop is
    // skipped.
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    call(*dynamic_cast<Handler*>(behaviour));
  }
  receivers.resize(first);
}

// A chosen camera is used for as long as its handle resolves; otherwise the active cameras are
// collected again on each call.
Camera* EventSystem::WorldCamera() const {
  if (Camera* chosen = worldCamera.TryGet()) return chosen;
  Camera::CollectActive(scene, cameras);
  return cameras.empty() ? nullptr : cameras.front();
}

GameObject* EventSystem::DragReceiver() const { return dragReceiver.TryGet(); }

GameObject* EventSystem::Panel() {
  InputPanel* panel = InputPanel::Find(scene);
  return panel ? &panel->GetGameObject() : nullptr;
}

void EventSystem::Rebuild() {
  Camera::CollectActive(scene, cameras);
  tree.Build(scene, Screen::Size(), cameras);
}

// The false leaves out the input panel's subtree, which would otherwise count as an interface hit
// and hide the units.
const UI::UiNode* EventSystem::TopInterfaceHit(glm::vec2 screen) {
  tree.HitAll(screen, false, interfaceHits);
  return interfaceHits.empty() ? nullptr : interfaceHits.front();
}

// `accept` returns the object that should receive the event, which may be a parent of the one hit,
// or null to look past this box to the next. Relies on `boxHits` being ordered nearest first.
template <class Accept>
GameObject* EventSystem::NearestUnit(glm::vec2 screen, Accept accept) {
  Camera* camera = WorldCamera();
  if (!camera) return nullptr;
  BoxHitShape3D::RaycastAll(ToRay3D(camera->ScreenPointToRay(screen)), boxHits);
  for (const RayHit& hit : boxHits) {
    auto* shape = static_cast<BoxHitShape3D*>(hit.userData);
    if (GameObject* found = accept(shape->GetGameObject())) return found;
  }
  return nullptr;
}

void EventSystem::Process(PointerInput& input) {
  input.TakeEvents(events);
  Dispatch(events);
  // Moves below the drag threshold and moves while unpressed queue no event, so the position is
  // read from the input itself.
  pointerPosition = input.Position();
  // A dispatched Tap has already cleared the flag. If it is still set while the input is up, the
  // press was cancelled; this also covers a cancelled drag, which queues EndDrag but no Tap.
  const bool wasPressed = pointerPressed;
  pointerPressed = input.IsPressed();
  // A press cancelled without a drag ends without any event: tell its receiver it is up.
  if (wasPressed && !pointerPressed && pressReceiver.IsSet())
    SendUp(PointerEventData{pointerPosition, input.PressPosition(), glm::vec2(0.0f), false});
}

void EventSystem::Dispatch(std::span<const PointerEvent> list) {
  for (const PointerEvent& event : list) Dispatch(event);
}

void EventSystem::Dispatch(const PointerEvent& event) {
  pointerPosition = event.position;
  switch (event.type) {
    case PointerEventType::PointerDown:
      pointerPressed = true;
      OnPointerDown(event);
      break;
    case PointerEventType::BeginDrag: OnBeginDrag(event); break;
    case PointerEventType::Drag:
      if (dragging) Send<IDragHandler>(dragReceiver.TryGet(), [&](IDragHandler& h) { h.OnDrag(DataOf(event, true)); });
      break;
    case PointerEventType::EndDrag:
      if (dragging) {
        dragging = false;
        // The receiver is read out before the state is cleared, so during OnEndDrag DragReceiver()
        // already gives null.
        GameObject* receiver = dragReceiver.TryGet();
        dragReceiver.Reset();
        Send<IEndDragHandler>(receiver, [&](IEndDragHandler& h) { h.OnEndDrag(DataOf(event, true)); });
      }
      break;
    case PointerEventType::Tap:
      pointerPressed = false;
      OnTap(event);
      break;
  }
}

void EventSystem::OnPointerDown(const PointerEvent& event) {
  const PointerEventData data = DataOf(event, false);
  pressReceiver.Reset();
  pressClickReceiver.Reset();
  Rebuild();
  GameObject* receiver = nullptr;
  if (const UI::UiNode* hit = TopInterfaceHit(event.position)) {
    // The down and click handlers may sit on different parents of the same element, so each is
    // searched and remembered separately.
    receiver = FindUp<IPointerDownHandler>(hit->object);
    pressClickReceiver = FindUp<IPointerClickHandler>(hit->object);
  } else {
    receiver = NearestUnit(event.position,
                           [](GameObject& unit) { return HasHandler<IPointerDownHandler>(unit) ? &unit : nullptr; });
    if (!receiver) {
      GameObject* panel = Panel();
      if (panel && HasHandler<IPointerDownHandler>(*panel)) receiver = panel;
    }
  }
  if (!receiver) return;
  pressReceiver = receiver;
  Send<IPointerDownHandler>(receiver, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

// Tests the press position, as the pointer has already travelled past the threshold. `dragging` is
// set even when nobody receives the drag; its later events then go to a null receiver and are
// dropped.
void EventSystem::OnBeginDrag(const PointerEvent& event) {
  dragReceiver.Reset();
  dragging = true;
  Rebuild();
  GameObject* receiver = nullptr;
  if (const UI::UiNode* hit = TopInterfaceHit(event.startPosition)) {
    for (GameObject* o = hit->object; o && !receiver; o = o->Parent())
      if (HasDragHandler(*o)) receiver = o;
  } else {
    receiver = NearestUnit(event.startPosition, [](GameObject& unit) -> GameObject* {
      for (GameObject* o = &unit; o; o = o->Parent())
        if (HasDragHandler(*o)) return o;
      return nullptr;
    });
    if (!receiver) receiver = Panel();
  }
  if (!receiver) return;
  dragReceiver = receiver;
  Send<IBeginDragHandler>(receiver, [&](IBeginDragHandler& h) { h.OnBeginDrag(DataOf(event, true)); });
}

// The handle is cleared before the call, so each press is reported up at most once, whether by a
// tap or by Process.
void EventSystem::SendUp(const PointerEventData& data) {
  GameObject* receiver = pressReceiver.TryGet();
  pressReceiver.Reset();
  Send<IPointerUpHandler>(receiver, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

void EventSystem::OnTap(const PointerEvent& event) {
  const PointerEventData data = DataOf(event, event.dragging);
  SendUp(data);
  GameObject* pressedClick = pressClickReceiver.TryGet();
  pressClickReceiver.Reset();
  // The up handlers have just run and may have moved or hidden elements.
  Rebuild();
  GameObject* receiver = nullptr;
  if (const UI::UiNode* hit = TopInterfaceHit(event.position)) {
    GameObject* click = FindUp<IPointerClickHandler>(hit->object);
    // Pressing button A and releasing on button B clicks neither.
    if (click && click == pressedClick) receiver = click;
  } else {
    // Units are not searched here: a tap that hits no interface element goes to the panel even
    // when a unit took the press.
    receiver = Panel();
  }
  Send<IPointerClickHandler>(receiver, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  Rebuild();
  // Here the true keeps the panel's subtree in the results.
  tree.HitAll(screen, true, interfaceHits);
  for (const UI::UiNode* node : interfaceHits)
    out.push_back(RaycastResult{Handle<GameObject>(node->object),
                                node->worldSpace ? RaycastSource::WorldInterface : RaycastSource::ScreenInterface, 0.0f,
                                screen, glm::vec3(0.0f)});
  Camera* camera = WorldCamera();
  if (!camera) return;
  // Interface hits stay in front, in their own order; only entries from this index on are sorted
  // by distance.
  const std::size_t firstWorld = out.size();
  const Render::Ray ray = camera->ScreenPointToRay(screen);
  BoxHitShape3D::RaycastAll(ToRay3D(ray), boxHits);
  for (const RayHit& hit : boxHits)
    out.push_back(RaycastResult{Handle<GameObject>(static_cast<BoxHitShape3D*>(hit.userData)->GetGameObject()),
                                RaycastSource::Box3D, hit.distance, screen, hit.point});

  // 2D shapes lie in planes of constant z: the ray meets the level plane z = 0 at the query
  // point, and each shape at its own z.
  const bool crossesZ = std::abs(ray.direction.z) > 1e-6f;
  // Solves origin.z + t * direction.z = 0. From z = -10 with direction.z = 1, t is 10, and a shape
  // at z = -2 gets distance 8. A ray almost parallel to the plane uses its origin as the query
  // point and distance 0.
  const float toLevel = crossesZ ? -ray.origin.z / ray.direction.z : 0.0f;
  const glm::vec3 onLevel = ray.GetPoint(toLevel);
  HitShape2D* shapes[SHAPE_HIT_ROOM];
  const int count = HitShape2D::OverlapPoint(glm::vec2(onLevel), Layers::ALL_LAYERS, shapes);
  for (int i = 0; i < count; ++i) {
    GameObject& object = shapes[i]->GetGameObject();
    const float z = object.GetTransform().Position().z;
    const float distance = crossesZ ? (z - ray.origin.z) / ray.direction.z : 0.0f;
    out.push_back(RaycastResult{Handle<GameObject>(object), RaycastSource::Shape2D, distance, screen,
                                glm::vec3(onLevel.x, onLevel.y, z)});
  }
  // Box and 2D hits were appended as two groups; this merges them into one order, nearest first.
  InsertionSort(out.begin() + static_cast<std::ptrdiff_t>(firstWorld), out.end(),
                [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

}  // namespace Orvane::Engine::Input
