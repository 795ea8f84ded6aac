// Plays any level the loader and the level checks accept: the input is written out as a level
// folder (the scene file, then "%% NAME" lines starting template files, as for fuzz_level),
// started the way the executable starts it, headless, and run for a few frames while a
// scripted pointer taps and drags across the screen. What runs must stay clean under the
// sanitizers; a level that is refused must be refused before its first frame.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <glm/vec2.hpp>

#include "FuzzCheck.h"
#include "app/CommandLine.h"
#include "app/ProgramTypes.h"
#include "app/SceneSetup.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Links.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/level/LevelLoader.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

constexpr std::string_view MARKER = "%% ";
constexpr std::size_t MAX_TEMPLATES = 16;
constexpr int FRAMES = 24;
constexpr float FRAME = static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS);

// One folder for the whole run, emptied for each input.
const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("orvane-fuzz-play-" + std::to_string(::getpid()));
  return folder;
}

bool WriteText(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

// The input as a level folder; false when it cannot be written (a name the file system refuses).
bool WriteLevel(std::string_view input, const fs::path& level) {
  std::error_code ignored;
  fs::remove_all(level, ignored);
  fs::create_directories(level / "templates", ignored);
  std::string scene;
  std::string* current = &scene;
  std::vector<std::pair<std::string, std::string>> templates;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    end = end == std::string_view::npos ? input.size() : end + 1;
    const std::string_view line = input.substr(start, end - start);
    start = end;
    if (line.starts_with(MARKER) && templates.size() < MAX_TEMPLATES) {
      std::string name(line.substr(MARKER.size()));
      while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
      for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
      if (name.empty() || name.size() > 64) name = "t" + std::to_string(templates.size());
      templates.emplace_back(std::move(name), std::string());
      current = &templates.back().second;
      continue;
    }
    current->append(line);
  }
  if (!WriteText(level / "scene.yaml", scene)) return false;
  for (const auto& [name, text] : templates)
    if (!WriteText(level / "templates" / (name + ".yaml"), text)) return false;
  return true;
}

// The game's window, drawing and input, made once: a start builds only the scene.
struct Platform {
  Platform() {
    Engine::Application::SetEditor(false);
    Engine::Application::SetHeadless(true);
    Engine::Links::SetHeadless(true);
    Engine::Render::WindowSettings windowSettings;
    windowSettings.headless = true;
    window = std::make_unique<Engine::Render::Window>(windowSettings);
    canvas = std::make_unique<Engine::Render::Canvas>(*window);
    pointer = std::make_unique<Engine::Input::PointerInput>();
    settings = std::make_unique<Engine::SettingsStore>(Folder() / "data");
  }
  std::unique_ptr<Engine::Render::Window> window;
  std::unique_ptr<Engine::Render::Canvas> canvas;
  std::unique_ptr<Engine::Input::PointerInput> pointer;
  std::unique_ptr<Engine::SettingsStore> settings;
};

Platform& Shared() {
  static Platform platform;
  return platform;
}

// The scripted pointer of frame `frame`, over a 540 x 960 screen: a tap in the middle, a tap
// where the hire button sits, a drag up the shaft and a drag from the left across it.
void Script(int frame, Engine::Input::PointerInput& pointer) {
  using Engine::Input::PointerSource;
  const auto at = [](float x, float y) { return glm::vec2(x, y); };
  switch (frame) {
    case 2: pointer.Press(at(270, 480), PointerSource::Script); break;
    case 3: pointer.Release(at(270, 480), PointerSource::Script); break;
    case 5: pointer.Press(at(270, 900), PointerSource::Script); break;
    case 6: pointer.Release(at(270, 900), PointerSource::Script); break;
    case 8: pointer.Press(at(270, 700), PointerSource::Script); break;
    case 9: pointer.Move(at(270, 550), PointerSource::Script); break;
    case 10: pointer.Move(at(270, 300), PointerSource::Script); break;
    case 11: pointer.Release(at(270, 300), PointerSource::Script); break;
    case 14: pointer.Press(at(60, 400), PointerSource::Script); break;
    case 15: pointer.Move(at(300, 420), PointerSource::Script); break;
    case 17: pointer.Release(at(480, 440), PointerSource::Script); break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  App::RegisterProgramTypes();
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
  });
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Warnings of a level that plays (a missing image, say) are the game's to give, not faults.
  Engine::Log::Logger().set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path level = Folder() / "level";
  if (!WriteLevel(std::string_view(reinterpret_cast<const char*>(data), size), level)) return 0;
  // Only levels that pass every check are played; the others are fuzz_level's to explore.
  const Engine::LevelLoadResult checked = Engine::LoadCheckedLevel(level);
  FUZZ_CHECK(checked.Ok() == (checked.level != nullptr));
  if (!checked.Ok()) return 0;

  Platform& platform = Shared();
  Engine::Time::SetTimeScale(1.0f);
  App::Options options;
  options.level = level.string();
  options.headless = true;
  {
    auto world = std::make_unique<Engine::World>();
    Engine::Scene& scene = world->GetScene();
    App::SceneServices services{*platform.window, *platform.canvas, *platform.pointer, *platform.settings};
    std::unique_ptr<App::LevelSession> session = App::SetUpScene(scene, options, services);
    // A level the checks accept may still fail to start (an installer's own refusal); it is
    // then refused before any frame, as the executable refuses it.
    if (session) {
      Engine::Input::PointerInput& pointer = *platform.pointer;
      for (int frame = 0; frame < FRAMES; ++frame) {
        Script(frame, pointer);
        scene.RunFrame(FRAME);
        platform.window->Present();
      }
      pointer.Cancel();
    }
    scene.Clear();
    session.reset();
    world.reset();
  }
  return 0;
}
