#pragma once
// Fits the world camera to the window: the shaft fills the width of a portrait window, and a
// wider window shows at least `minVisibleHeight` world units, so the shaft takes a share of a
// landscape window instead of a thin strip, and everything in the world grows with the window.
// The cameras in `fittedCameras` (the world interface's) get the same size.
//
// It also keeps the pan inside `content` (the world rectangle the player may look at; z is not
// used): the camera's centre may go where the view's top edge reaches the content's top and
// where the content's bottom sits on the top edge of `bottomBar` (the bar of buttons at the
// bottom of the screen), so that every part of the content can be seen clear of the bar. Along
// an axis where the content fits the view, the centre stays in the middle. The drag handler
// is told these bounds every frame; the camera itself is put inside them whenever the window
// changes size (the first frame included), keeping the world point at `keptViewPoint` of the
// view's height from its top where it was (0 keeps the top edge, 0.5 the centre).
//
// The interface's `bars` (opaque panels along the screen's edges) take their share of the
// screen: the world is drawn only in the rectangle they leave free, so nothing of it lies under
// them. A bar across the screen's middle column takes from the top or the bottom, one across
// its middle row from the left or the right; the fitted cameras draw into the same rectangle.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/geometry/Bounds.h"
#include "engine/scene_render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/input_drag/CameraDragHandler.h"

namespace Orvane::Game::Cameras {

class CameraFit : public Engine::Behaviour {
 public:
  struct Settings {
    Engine::Bounds content{glm::vec3(0.0f), glm::vec3(12.0f, 24.0f, 1.0f)};
    float minVisibleHeight = 12.0f;
    float keptViewPoint = 0.0f;
    std::vector<Engine::Handle<Engine::Camera>> fittedCameras;
    Engine::Handle<Engine::UI::RectTransform> bottomBar;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> bars;
    Engine::Handle<InputDrag::CameraDragHandler> dragHandler;
  };
  Settings settings;

  // The camera centres the pan allows for a view of `viewport` pixels: x and y from `low` to
  // `high` (equal along an axis where the content fits).
  struct PanRange {
    glm::vec2 low{0.0f};
    glm::vec2 high{0.0f};
  };
  // World units shown per pixel, the orthographic size and the pan range for a view of
  // `viewport` pixels with `bottomInset` pixels of it covered by the bottom bar.
  static float PixelsPerUnit(const Settings& settings, glm::vec2 viewport);
  static PanRange Range(const Settings& settings, glm::vec2 viewport, float bottomInset);
  // The part of a screen of `screen` pixels that bars of these screen rectangles leave free.
  static Engine::Rect FreeArea(glm::vec2 screen, const std::vector<Engine::Rect>& barRects);

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
  float BottomInset(const Engine::Rect& viewport) const;
  // Gives the cameras the free part of the screen; true when that changed.
  bool FitViewport(Engine::Camera& camera, glm::vec2 screen);

  glm::vec2 fittedFor{0.0f};
  glm::vec4 fittedViewport{0.0f};
  std::vector<Engine::Rect> barRects;
};

}  // namespace Orvane::Game::Cameras
