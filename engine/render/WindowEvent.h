#pragma once
// What the window reports from one poll, already in the engine's terms: pointer positions are
// screen pixels of the render output (top-left origin, y down), whatever the pixel density.
#include <glm/vec2.hpp>

#include "engine/input/PointerSource.h"

namespace Orvane::Engine::Render {

enum class WindowEventType {
  Quit,              // the window was closed or Escape was pressed
  Resized,           // `size` is the new render output size in pixels
  PointerPressed,    // primary button or first finger down at `position`
  PointerMoved,      // pointer moved to `position`
  PointerReleased,   // primary button or the primary finger up at `position` (may be outside)
  PointerCancelled,  // the window lost focus: an ongoing press must end without a tap
  KeyDown,           // any other key; `key` is the SDL key code
  Backgrounded,      // the app is being sent to the background (phones): keep what must be kept now
};

struct WindowEvent {
  WindowEventType type = WindowEventType::Quit;
  glm::vec2 position{0.0f};
  glm::ivec2 size{0};
  Input::PointerSource source = Input::PointerSource::Mouse;
  int key = 0;
};

}  // namespace Orvane::Engine::Render
