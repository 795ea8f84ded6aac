/*
 * Prepares a run of the game without a visible window, then starts and ends levels on it.
 * Initialize comes first, since SDL reads its driver variables when it starts. The platform is
 * made once and kept, while each level gets its own world and session.
 */
#include "HeadlessPlay.h"

#include <cstdlib>
#include <system_error>

#include <glm/vec2.hpp>

#include "app/CommandLine.h"
#include "app/ProgramTypes.h"
#include "engine/base/Log.h"
#include "engine/core/Links.h"
#include "engine/core/Time.h"

namespace HeadlessPlay {

using namespace Orvane;
namespace fs = std::filesystem;

void Initialize(const fs::path& folder) {
  App::RegisterProgramTypes();
  // Static so that the exit handler, which can capture nothing, can reach it. It is built before
  // the handler is registered, so it still exists when the handler runs.
  static fs::path scratch;
  scratch = folder;
  std::atexit([] {
    // With an error code a failed removal is ignored; an exception leaving an exit handler would
    // end the process.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  });
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Warnings of a level that plays (a missing image, say) are the game's to give, not faults.
  Engine::Log::Logger().set_level(spdlog::level::off);
}

Platform::Platform(const fs::path& folder) {
  Engine::Application::SetEditor(false);
  Engine::Application::SetHeadless(true);
  Engine::Links::SetHeadless(true);
  Engine::Render::WindowSettings windowSettings;
  windowSettings.headless = true;
  window = std::make_unique<Engine::Render::Window>(windowSettings);
  canvas = std::make_unique<Engine::Render::Canvas>(*window);
  pointer = std::make_unique<Engine::Input::PointerInput>();
  settings = std::make_unique<Engine::SettingsStore>(folder / "data");
}

Platform& SharedPlatform(const fs::path& folder) {
  // Only the first call's folder counts; later calls return the same platform.
  static Platform platform(folder);
  return platform;
}

void PlayTouches(std::span<const Touch> script, int frame, Engine::Input::PointerInput& pointer) {
  using Engine::Input::PointerSource;
  for (const Touch& touch : script) {
    // The whole script is searched for each frame, so its touches need not be sorted by frame.
    if (touch.frame != frame) continue;
    const glm::vec2 at(touch.x, touch.y);
    switch (touch.kind) {
      case Touch::Kind::Press: pointer.Press(at, PointerSource::Script); break;
      case Touch::Kind::Move: pointer.Move(at, PointerSource::Script); break;
      case Touch::Kind::Release: pointer.Release(at, PointerSource::Script); break;
    }
  }
}

StartedLevel::StartedLevel(Platform& platform, const std::string& level) {
  Engine::Time::SetTimeScale(1.0f);
  App::Options options;
  options.level = level;
  options.headless = true;
  world = std::make_unique<Engine::World>();
  App::SceneServices services{*platform.window, *platform.canvas, *platform.pointer, *platform.settings};
  session = App::SetUpScene(world->GetScene(), options, services);
}

StartedLevel::~StartedLevel() {
  // The scene is emptied while the session still exists; the world goes last because the session
  // was set up on its scene.
  world->GetScene().Clear();
  session.reset();
  world.reset();
}

}  // namespace HeadlessPlay
