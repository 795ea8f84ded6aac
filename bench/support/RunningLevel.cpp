/*
 * Assembles window, canvas, input, settings and world, then has SetUpScene start a level session
 * over them. After construction the caller drives it through Frame, and the scene advances only
 * then. The session works with references to the services, so teardown order matters.
 */
#include "support/RunningLevel.h"

#include <SDL.h>

#include <stdexcept>

#include "app/GameApp.h"
#include "app/SceneSetup.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Links.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"

namespace Orvane::Bench {

RunningLevel::RunningLevel(const App::Options& options, bool windowed) {
  Engine::Application::SetEditor(false);
  // Both headless flags are set even for a windowed run; `windowed` decides only the window's own
  // setting.
  Engine::Application::SetHeadless(true);
  Engine::Links::SetHeadless(true);
  Engine::Render::WindowSettings windowSettings;
  windowSettings.width = options.size.width;
  windowSettings.height = options.size.height;
  windowSettings.headless = !windowed;
  windowSettings.vsync = false;
  window = std::make_unique<Engine::Render::Window>(windowSettings);
  canvas = std::make_unique<Engine::Render::Canvas>(*window);
  pointer = std::make_unique<Engine::Input::PointerInput>();
  // The data folder is dereferenced unchecked, so the options must carry one.
  settings = std::make_unique<Engine::SettingsStore>(*options.dataDir);
  world = std::make_unique<Engine::World>();
  scene = &world->GetScene();
  Engine::Time::SetTimeScale(options.timeScale);
  App::SceneServices services{*window, *canvas, *pointer, *settings};
  session = App::SetUpScene(*scene, options, services);
  if (!session) throw std::runtime_error("the level " + options.level + " did not start");
}

RunningLevel::~RunningLevel() {
  // The scene's objects go first, while the session and the world still exist; the window, canvas,
  // pointer and settings are members destroyed after this body, so they outlast all three.
  scene->Clear();
  session.reset();
  world.reset();
}

void RunningLevel::Frame() {
  // The step is fixed, so the simulated time per frame does not depend on how long the frame took.
  scene->RunFrame(static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS));
  window->Present();
}

std::string RunningLevel::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(window->Renderer(), &info) == 0 ? info.name : "unknown renderer";
}

}  // namespace Orvane::Bench
