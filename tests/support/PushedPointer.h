#pragma once
// Left-button mouse input pushed into SDL's queue, read by the next frame as a player's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

namespace Orvane::Testing {

// A press, motion (with the button held) or release at a window point.
inline void PushPointer(Uint32 type, glm::vec2 at) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
  }
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

}  // namespace Orvane::Testing
