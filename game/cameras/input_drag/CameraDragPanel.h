#pragma once
// The input panel's behaviour: its drags pan the camera through the drag listener, and a tap
// that is not the end of a drag reaches every tappable object under the finger, nearest first
// (the first tap handler of each hit object; its parents are not searched).
// Its object also carries the engine's InputPanel marker, so that it receives the drags and
// taps that nothing else takes.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/geometry/Bounds.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/RaycastResult.h"
#include "game/cameras/input_drag/ICameraDragListener.h"

namespace Orvane::Game::Cameras::InputDrag {

class CameraDragPanel : public Engine::Behaviour,
                        public Engine::Input::IBeginDragHandler,
                        public Engine::Input::IDragHandler,
                        public Engine::Input::IEndDragHandler,
                        public Engine::Input::IPointerClickHandler {
 public:
  static constexpr std::size_t CLICK_RESULTS_CAPACITY = 8;

  CameraDragPanel() {
    clickRaycastResults.reserve(CLICK_RESULTS_CAPACITY);
    clickReceivers.reserve(CLICK_RESULTS_CAPACITY);
  }

  void Init(ICameraDragListener& listener);

  // The panel's level data; a copy takes these and has no listener yet.
  struct Settings {
    Engine::Bounds localDragBounds{glm::vec3(0.0f), glm::vec3(10.0f)};
    glm::vec3 dragPlaneNormal{0.0f, 0.0f, -1.0f};
  };
  Settings settings;

  void OnBeginDrag(const Engine::Input::PointerEventData& eventData) override;
  void OnDrag(const Engine::Input::PointerEventData& eventData) override;
  void OnEndDrag(const Engine::Input::PointerEventData& eventData) override;
  void OnPointerClick(const Engine::Input::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  ORVANE_REFLECTED;
  ICameraDragListener* Listener() const;

  std::vector<Engine::Input::RaycastResult> clickRaycastResults;
  std::vector<Engine::Handle<Engine::Component>> clickReceivers;  // of the tap being given
  ICameraDragListener* dragListener = nullptr;
  Engine::Handle<Engine::Component> dragListenerLife;  // set when the listener is a component
};

}  // namespace Orvane::Game::Cameras::InputDrag
