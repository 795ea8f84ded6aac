#pragma once
// Moves a worker between working cells under the player's finger. The drag start takes the
// worker out of the cell he belongs to (his home; none for a worker fresh from the storehouse);
// while dragged he follows the finger in the world plane Z = 0, keeping the offset at which he
// was grabbed and his own Z, and every working cell shows whether it would take him. On release
// he joins the working cell under the finger if that cell accepts him; otherwise he rejoins his
// home at once and walks back to where the drag began (his cell counts him meanwhile, its stages
// place him once he is there). A worker grabbed again on his walk back keeps the same home.
// A refused drop says why in a line: off every working cell, or on one that no neighbour opens.
//
// The target is the cell in whose grid square the finger is released.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/geometry/Plane.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/tween/Tween.h"

namespace Orvane::Engine {
class Camera;
}
namespace Orvane::Game::Maps {
class Map;
}
namespace Orvane::Game::Cameras {
class CamerasDistributor;
}

namespace Orvane::Game::Workers {
class Worker;
}
namespace Orvane::Game::WorkCells {
class WorkingCell;
}

namespace Orvane::Game::Workers::Common {

class WorkerDragger : public Engine::Behaviour,
                      public Engine::Input::IBeginDragHandler,
                      public Engine::Input::IDragHandler,
                      public Engine::Input::IEndDragHandler {
 public:
  // Stores both and fixes the drag plane: through the world origin with normal (0, 0, -1).
  void Init(Maps::Map& map, Cameras::CamerasDistributor& camerasDistributor);

  Engine::Camera& WorldCamera() const;

  // Only the pointer's screen position is read from the events.
  void OnBeginDrag(const Engine::Input::PointerEventData& eventData) override;
  void OnDrag(const Engine::Input::PointerEventData& eventData) override;
  void OnEndDrag(const Engine::Input::PointerEventData& eventData) override;

  // The dragger's level data; a copy takes these and has no drag under way.
  struct Settings {
    Engine::Handle<Worker> worker;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  // The point of the drag plane under a screen position (X, Y in pixels, Z = 0); where the ray
  // misses the plane, the plane's point nearest the ray's origin.
  glm::vec3 GetCursorWorldPosition(glm::vec3 cursorPosition) const;

  void ShowDropHints(bool dragging) const;
  void WalkBack();

  static constexpr float WALK_BACK_SPEED = 12.0f;  // world units a second
  static constexpr float WALK_BACK_SHORTEST = 0.15f;
  static constexpr float WALK_BACK_LONGEST = 0.5f;

  Engine::Handle<WorkCells::WorkingCell> home;
  Engine::Tween walkBack;
  Maps::Map* map = nullptr;
  Engine::Plane plane;
  glm::vec3 startDragPoint{0.0f};
  glm::vec3 offsetBetweenCursorAndObj{0.0f};
  Engine::Handle<Cameras::CamerasDistributor> camerasDistributor;
};

}  // namespace Orvane::Game::Workers::Common
