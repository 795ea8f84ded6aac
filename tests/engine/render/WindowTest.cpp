// A window tells its leaving hook, at once, of the events after which no frame may come; a window
// that SDL gives only its software renderer shows the frame painted in memory.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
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

// The window's pixels (its surface, which SDL's software renderer presents into) against the
// headless frame's, colour channels only: how many differ.
int DifferingPixels(Window& shown, Window& headless) {
  SDL_Surface* surface = SDL_GetWindowSurface(shown.SdlWindow());
  if (!surface) return -1;
  SDL_Surface* window = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* frame = headless.OffscreenSurface();
  if (!window || window->w != frame->w || window->h != frame->h) {
    if (window) SDL_FreeSurface(window);
    return -1;
  }
  int differing = 0;
  for (int y = 0; y < frame->h; ++y)
    for (int x = 0; x < frame->w; ++x) {
      const auto at = [x, y](const SDL_Surface* s) {
        return static_cast<const Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * s->pitch / 4 + x] & 0xFFFFFFu;
      };
      if (at(window) != at(frame)) ++differing;
    }
  SDL_FreeSurface(window);
  return differing;
}

TEST(Window, OnSdlsSoftwareRendererItShowsTheFrameItsSpanFillsPaintedBeforeAndAfterAResize) {
  WindowSettings settings;
  settings.width = 120;
  settings.height = 90;
  Window window(settings);  // the dummy video driver has no graphics card: SDL's software renderer
  ASSERT_NE(window.OffscreenSurface(), nullptr) << "the window is not painted in memory";
  Canvas canvas(window);
  ASSERT_NE(canvas.Raster(), nullptr);
  const auto paint = [](Canvas& c) {
    c.Clear(Color::Parse("#203040"));
    c.FillCircle({60.0f, 40.0f}, 30.0f, Color::Parse("#F5C242"));
    c.FillRect({10.0f, 60.0f, 150.0f, 20.0f}, Color::WHITE.WithAlpha(0.5f));
    c.DrawText("Gold 1,250", glm::vec2{8.0f, 4.0f}, TextStyle{.size = 18.0f, .color = Color::WHITE});
  };
  for (const glm::ivec2 size : {glm::ivec2(120, 90), glm::ivec2(200, 150), glm::ivec2(80, 60)}) {
    if (size != glm::ivec2(120, 90)) {
      SDL_SetWindowSize(window.SdlWindow(), size.x, size.y);
      window.PollEvents();
    }
    EXPECT_EQ(canvas.OutputSize(), size);
    paint(canvas);
    window.Present();
    Window headless(WindowSettings{.width = size.x, .height = size.y, .headless = true});
    Canvas reference(headless);
    paint(reference);
    EXPECT_EQ(DifferingPixels(window, headless), 0) << "at " << size.x << " x " << size.y;
  }
}

}  // namespace
}  // namespace Orvane::Engine::Render
