#pragma once
// Turns the primary pointer's logical events into calls of the handler interfaces of the scene's
// behaviours. Wiring, in the app (after creating the window, canvas and PointerInput):
//
//   Input::EventSystem events(scene);
//   scene.inputPhase = [&] { events.Process(pointer); };   // each frame's input phase
//
// Who receives what:
// - An interface element is hit at a point when it has an active raycast-target graphic, every
//   canvas group above it blocks raycasts, and the point lies in its rectangle (and inside any
//   mask above it). Elements are tried topmost first: screen canvases by sort order, then world
//   canvases; within a canvas, later drawn first. The input panel's own subtree is not tried.
//   An element that is hit takes the event: handlers are looked for on it and up its parents,
//   and if none is found the event ends there (a popup shields what lies below it).
// - Press (PointerDown): the hit element; else the nearest unit under the finger (3D boxes, a
//   ray from the world camera) with a down handler; else the input panel.
// - Drag (BeginDrag, Drag, EndDrag): decided once, at the press position, when the drag begins:
//   over an element, that element's drag handler (up its parents) or nobody; else the nearest
//   unit with a drag handler (on the box's object or up its parents); else the input panel. The
//   whole drag goes to that receiver, even when the finger leaves it.
// - Tap (release): over an element, its click handler (up its parents), but only when the press
//   began on the same element's click handler; else the input panel's click handler. A tap that
//   ends a drag carries the dragging flag and goes the same way (buttons and the panel ignore
//   it). The object that received the press hears OnPointerUp first.
// Every handler on the receiving object is called, in component order; handlers of inactive or
// disabled behaviours are skipped.
//
// Main thread only. Dispatching a steady stream of events allocates nothing once warm.
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/physics/Raycast3D.h"
#include "engine/ui/UiTree.h"

namespace Orvane::Engine {
class Behaviour;
class Camera;
class GameObject;
class Scene;
class HitShape2D;
}  // namespace Orvane::Engine

namespace Orvane::Engine::Input {

class PointerInput;

class EventSystem {
 public:
  explicit EventSystem(Scene& scene);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The most recently created event system still alive, or null.
  static EventSystem* Current() { return current; }

  // Takes `input`'s queued events and dispatches them in order.
  void Process(PointerInput& input);
  void Dispatch(std::span<const PointerEvent> events);
  void Dispatch(const PointerEvent& event);

  // The primary pointer: the position of the event being dispatched (between frames, of the
  // last one) and whether it is held down.
  glm::vec2 PointerPosition() const { return pointerPosition; }
  bool IsPointerPressed() const { return pointerPressed; }

  // The camera whose rays find units and 2D hit shapes: the one set here, else the active
  // camera of lowest depth.
  void SetWorldCamera(Handle<Camera> camera) { worldCamera = std::move(camera); }
  Camera* WorldCamera() const;

  // Every hit at `screen`: interface elements topmost first (the panel included), then world
  // objects (3D boxes and 2D hit shapes) nearest to the world camera first. `out` is cleared
  // first and its storage kept.
  void RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out);

  // Who receives the running drag (null when none).
  GameObject* DragReceiver() const;

 private:
  template <class Handler>
  static bool HasHandler(const GameObject& object);
  static bool HasDragHandler(const GameObject& object);
  template <class Handler>
  static GameObject* FindUp(GameObject* object);
  template <class Handler, class Call>
  void Send(GameObject* object, Call call);

  void Rebuild();
  const UI::UiNode* TopInterfaceHit(glm::vec2 screen);
  // The nearest unit under `screen` accepted by `wanted`, or null.
  template <class Accept>
  GameObject* NearestUnit(glm::vec2 screen, Accept accept);
  GameObject* Panel();

  void OnPointerDown(const PointerEvent& event);
  void OnBeginDrag(const PointerEvent& event);
  void OnTap(const PointerEvent& event);
  void SendUp(const PointerEventData& data);

  Scene& scene;
  Handle<Camera> worldCamera;
  glm::vec2 pointerPosition{0.0f};
  bool pointerPressed = false;
  Handle<GameObject> pressReceiver;
  Handle<GameObject> pressClickReceiver;
  Handle<GameObject> dragReceiver;
  bool dragging = false;

  UI::UiTree tree;
  std::vector<PointerEvent> events;
  mutable std::vector<Camera*> cameras;
  std::vector<const UI::UiNode*> interfaceHits;
  std::vector<RayHit> boxHits;
  std::vector<Handle<Behaviour>> receivers;
  static inline EventSystem* current = nullptr;
};

}  // namespace Orvane::Engine::Input
