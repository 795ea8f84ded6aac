// A window tells its leaving hook, at once, of the events after which no frame may come.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/Window.h"

namespace Orvane::Engine::Render {
namespace {

SDL_Event AppEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

SDL_Event WindowChange(Uint8 change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  return event;
}

TEST(Window, TheLeavingHookIsCalledAsABackgroundHiddenOrEndingEventArrivesAndForNothingElse) {
  WindowSettings settings;
  settings.width = 64;
  settings.height = 64;
  Window window(settings);  // a real window on the tests' dummy video driver
  int calls = 0;
  window.SetLeavingHook([&] { ++calls; });
  struct Case {
    const char* name;
    SDL_Event event;
    bool leaves;
  };
  const std::vector<Case> cases{
      {"background", AppEvent(SDL_APP_WILLENTERBACKGROUND), true},
      {"ending", AppEvent(SDL_APP_TERMINATING), true},
      {"hidden", WindowChange(SDL_WINDOWEVENT_HIDDEN), true},
      {"focus lost", WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), false},
      {"shown", WindowChange(SDL_WINDOWEVENT_SHOWN), false},
      {"foreground", AppEvent(SDL_APP_DIDENTERFOREGROUND), false},
      {"key", AppEvent(SDL_KEYDOWN), false},
  };
  for (const Case& each : cases) {
    calls = 0;
    SDL_Event event = each.event;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << each.name << ": " << SDL_GetError();
    // Before any poll: the hook runs as the event arrives, not when a frame reads it.
    EXPECT_EQ(calls, each.leaves ? 1 : 0) << each.name;
    EXPECT_EQ(Window::LeavesScreen(event), each.leaves) << each.name;
    window.PollEvents();
    EXPECT_EQ(calls, each.leaves ? 1 : 0) << each.name << ": reading the queue calls it no more";
  }
  window.SetLeavingHook(nullptr);
  SDL_Event hidden = WindowChange(SDL_WINDOWEVENT_HIDDEN);
  calls = 0;
  SDL_PushEvent(&hidden);
  EXPECT_EQ(calls, 0) << "a cleared hook is not called";
}

}  // namespace
}  // namespace Orvane::Engine::Render
