#pragma once
// What a level runs on when nothing is shown and nobody touches it (the balance tool, validate):
// the process set headless (no window, no browser opened by a link) and a window and canvas
// that draw into memory, with a pointer that nothing presses.
#include <memory>

#include "app/CommandLine.h"

namespace Orvane::Engine {
namespace Render {
class Window;
class Canvas;
}  // namespace Render
namespace Input {
class PointerInput;
}
}  // namespace Orvane::Engine

namespace Orvane::App {

class HeadlessSystems {
 public:
  explicit HeadlessSystems(ScreenSize size = {});
  ~HeadlessSystems();
  HeadlessSystems(const HeadlessSystems&) = delete;
  HeadlessSystems& operator=(const HeadlessSystems&) = delete;

  Engine::Render::Window& Window() { return *window; }
  Engine::Render::Canvas& Canvas() { return *canvas; }
  Engine::Input::PointerInput& Pointer() { return *pointer; }

 private:
  std::unique_ptr<Engine::Render::Window> window;
  std::unique_ptr<Engine::Render::Canvas> canvas;
  std::unique_ptr<Engine::Input::PointerInput> pointer;
};

}  // namespace Orvane::App
