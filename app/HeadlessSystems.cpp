/*
 * Switches the process to headless first, then builds a window, a canvas on it and a pointer, and
 * takes them down in reverse order.
 */
#include "app/HeadlessSystems.h"

#include "engine/core/Links.h"
#include "engine/core/Time.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"

namespace Orvane::App {

HeadlessSystems::HeadlessSystems(ScreenSize size) {
  // These settings belong to the process, not to this object: the destructor leaves them as they
  // are.
  Engine::Application::SetEditor(false);
  Engine::Application::SetHeadless(true);
  Engine::Links::SetHeadless(true);
  Engine::Render::WindowSettings windowSettings;
  windowSettings.headless = true;
  windowSettings.width = size.width;
  windowSettings.height = size.height;
  window = std::make_unique<Engine::Render::Window>(windowSettings);
  canvas = std::make_unique<Engine::Render::Canvas>(*window);
  pointer = std::make_unique<Engine::Input::PointerInput>();
}

// The canvas draws through the window: it goes first.
HeadlessSystems::~HeadlessSystems() {
  pointer.reset();
  canvas.reset();
  window.reset();
}

}  // namespace Orvane::App
