#pragma once
// A level running in this process the way the executable runs it, headless or in a real window,
// without its run loop: a benchmark drives single frames, each drawn and presented.
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace Orvane::Engine {
class Scene;
class World;
class SettingsStore;
namespace Render {
class Window;
class Canvas;
}  // namespace Render
namespace Input {
class PointerInput;
}
}  // namespace Orvane::Engine
namespace Orvane::App {
class LevelSession;
}

namespace Orvane::Bench {

class RunningLevel {
 public:
  // `windowed`: into a real window (vsync off) on the display SDL is given, else headless.
  // Throws std::runtime_error when the level does not start.
  explicit RunningLevel(const App::Options& options, bool windowed = false);
  ~RunningLevel();
  RunningLevel(const RunningLevel&) = delete;
  RunningLevel& operator=(const RunningLevel&) = delete;

  // One frame of 1/60 s, drawn and presented.
  void Frame();

  Engine::Scene& Scene() { return *scene; }
  Engine::Render::Window& Window() { return *window; }
  Engine::Render::Canvas& Canvas() { return *canvas; }
  std::string RendererName() const;

 private:
  std::unique_ptr<Engine::Render::Window> window;
  std::unique_ptr<Engine::Render::Canvas> canvas;
  std::unique_ptr<Engine::Input::PointerInput> pointer;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<Engine::World> world;
  Engine::Scene* scene = nullptr;  // the world's
  std::unique_ptr<App::LevelSession> session;
};

}  // namespace Orvane::Bench
