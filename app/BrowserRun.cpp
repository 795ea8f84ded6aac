#include "app/BrowserRun.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameApp.h"

namespace Orvane::App {
namespace {

// The one game of the page; never destroyed, as the page may call into it until it closes.
GameApp* game = nullptr;
// Frame timings since the page last asked for them, in milliseconds of update plus drawing.
std::vector<double> frameWorkMs;
double firstFrameAt = -1.0;  // performance.now() when the first frame was drawn

void BrowserFrame() {
  if (!game->Frame()) {
    emscripten_cancel_main_loop();
    game->Finish();
    return;
  }
  if (firstFrameAt < 0) firstFrameAt = emscripten_get_now();
  // Bounded, in case the page never asks: about a minute of frames.
  if (frameWorkMs.size() < 4096) frameWorkMs.push_back(game->LastFrameWorkSeconds() * 1000.0);
}

}  // namespace

int RunInBrowser(const Options& options) {
  game = new GameApp(options);
  if (!game->Begin()) return game->Finish();
  // 0: at the display's rate (requestAnimationFrame); true: main does not return, the loop runs.
  emscripten_set_main_loop(BrowserFrame, 0, true);
  return 0;
}

}  // namespace Orvane::App

extern "C" {

// The game's state as `--dump` writes it (JSON); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* orvane_dump() {
  static std::string text;
  text = Orvane::App::game ? Orvane::App::game->DumpText() : std::string("null");
  return text.c_str();
}

// The page is being hidden or left (its pagehide, which SDL does not watch): told to the game as
// SDL tells a phone's app that it goes to the background, so the game is kept the same way.
EMSCRIPTEN_KEEPALIVE void orvane_page_hidden() {
  SDL_Event event{};
  event.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&event);
}

// Where the object at `path` can be touched on the screen, as the scripts' "@path" points resolve
// it: "[x, y]" in the canvas's pixels, or "null" when no such object is there or it is not shown
// now (a button held back for its first moments, say), so that no tap is aimed at nothing.
EMSCRIPTEN_KEEPALIVE const char* orvane_screen_point(const char* path) {
  static std::string text;
  const auto point = Orvane::App::game ? Orvane::App::game->ShownPointOf(path) : std::nullopt;
  text = point ? fmt::format("[{:.1f},{:.1f}]", point->x, point->y) : std::string("null");
  return text.c_str();
}

// {"frames": frames run, "firstFrameMs": performance.now() of the first frame (-1 before it),
//  "workMs": [update plus drawing of each frame since the last call]}; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* orvane_frame_stats() {
  using namespace Orvane::App;
  static std::string text;
  std::string list;
  for (std::size_t i = 0; i < frameWorkMs.size(); ++i) list += fmt::format("{}{:.3f}", i ? "," : "", frameWorkMs[i]);
  frameWorkMs.clear();
  text = fmt::format(R"({{"frames":{},"firstFrameMs":{:.1f},"workMs":[{}]}})", game ? game->FramesRun() : 0,
                     firstFrameAt, list);
  return text.c_str();
}
}

#endif
