/*
 * Reduces SDL's mouse, touch, key and window events to a single stream of window events, with
 * pointer positions in output pixels. Translate handles one event at a time and returns nothing
 * for those it drops. Between calls it remembers only the finger that drives the pointer and the
 * sizes from SetSizes, which have to be current before positions are converted.
 */
#include "engine/render/SdlEventTranslator.h"

#include <glm/common.hpp>

namespace Orvane::Engine::Render {

using Input::PointerSource;

void SdlEventTranslator::SetSizes(glm::ivec2 points, glm::ivec2 pixels) {
  // At least 1 each way, since MousePixels divides by the window size.
  windowPoints = glm::max(points, glm::ivec2(1));
  outputPixels = glm::max(pixels, glm::ivec2(1));
}

glm::vec2 SdlEventTranslator::MousePixels(int x, int y) const {
  // The cast comes first so that the division keeps fractions: x = 270 in a 540-point window with
  // 1080 output pixels gives 540.
  return {static_cast<float>(x) * outputPixels.x / windowPoints.x,
          static_cast<float>(y) * outputPixels.y / windowPoints.y};
}

glm::vec2 SdlEventTranslator::FingerPixels(float x, float y) const { return {x * outputPixels.x, y * outputPixels.y}; }

std::optional<WindowEvent> SdlEventTranslator::Translate(const SDL_Event& event) {
  WindowEvent out;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.type = WindowEventType::Quit; return out;
    case SDL_APP_WILLENTERBACKGROUND: out.type = WindowEventType::Backgrounded; return out;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE) {
        out.type = WindowEventType::Quit;
        return out;
      }
      out.type = WindowEventType::KeyDown;
      out.key = event.key.keysym.sym;
      return out;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        out.type = WindowEventType::Resized;
        // Only reported here; the conversion sizes change through SetSizes alone.
        out.size = {event.window.data1, event.window.data2};
        return out;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Forgetting the finger makes its later motion and release events drop out, so nothing
        // follows the cancel until a new finger goes down.
        fingerDown = false;
        out.type = WindowEventType::PointerCancelled;
        return out;
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      out.type = event.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::PointerPressed : WindowEventType::PointerReleased;
      out.position = MousePixels(event.button.x, event.button.y);
      out.source = PointerSource::Mouse;
      return out;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = WindowEventType::PointerMoved;
      out.position = MousePixels(event.motion.x, event.motion.y);
      out.source = PointerSource::Mouse;
      return out;
    case SDL_FINGERDOWN:
      // Further fingers are ignored while one is held. After that one lifts, a finger still
      // resting stays ignored; only a new touch takes over.
      if (fingerDown) return std::nullopt;
      fingerDown = true;
      primaryFinger = event.tfinger.fingerId;
      out.type = WindowEventType::PointerPressed;
      out.position = FingerPixels(event.tfinger.x, event.tfinger.y);
      out.source = PointerSource::Touch;
      return out;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!fingerDown || event.tfinger.fingerId != primaryFinger) return std::nullopt;
      if (event.type == SDL_FINGERUP) fingerDown = false;
      out.type = event.type == SDL_FINGERUP ? WindowEventType::PointerReleased : WindowEventType::PointerMoved;
      out.position = FingerPixels(event.tfinger.x, event.tfinger.y);
      out.source = PointerSource::Touch;
      return out;
    default: return std::nullopt;
  }
}

}  // namespace Orvane::Engine::Render
