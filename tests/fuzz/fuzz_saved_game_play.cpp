// Restores any saved game the reader accepts into the shipped level, plays a few frames while a
// scripted pointer taps and drags, and saves it again. The input is read as fuzz_saved_game reads
// it (odd first byte: the rest sealed as fact lines), named for the shipped level. What runs must
// stay clean under the sanitizers, a save that does not fit the level must change nothing, and
// what the game saves afterwards must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
#include "engine/persist/CheckedText.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "game/save_game/GameSnapshot.h"
#include "game/save_game/LevelIdentity.h"
#include "game/save_game/SavedGame.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;
using Game::SaveGame::SavedGame;

constexpr int FRAMES = 12;
constexpr float FRAME = static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS);

std::string LevelFolder() { return std::string(ORVANE_SOURCE_DIR) + "/levels/default"; }

const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("orvane-fuzz-save-" + std::to_string(::getpid()));
  return folder;
}

std::string Shape(std::string_view input) {
  if (input.empty() || (static_cast<unsigned char>(input.front()) & 1u) == 0) return std::string(input);
  std::string body(input.substr(1));
  if (!body.empty() && body.back() != '\n') body.push_back('\n');
  std::size_t lines = 0;
  for (const char c : body) lines += c == '\n';
  std::string text = "orvane-save " + std::to_string(Game::SaveGame::SAVE_FORMAT_VERSION) + "\n" + body;
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", lines, static_cast<unsigned long long>(Engine::Fnv1a(text)));
  return text + end;
}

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

// Taps on the shaft's middle and on the hire button, a drag up the shaft.
void Script(int frame, Engine::Input::PointerInput& pointer) {
  using Engine::Input::PointerSource;
  const auto at = [](float x, float y) { return glm::vec2(x, y); };
  switch (frame) {
    case 1: pointer.Press(at(270, 480), PointerSource::Script); break;
    case 2: pointer.Release(at(270, 480), PointerSource::Script); break;
    case 3: pointer.Press(at(270, 860), PointerSource::Script); break;
    case 4: pointer.Release(at(270, 860), PointerSource::Script); break;
    case 6: pointer.Press(at(270, 700), PointerSource::Script); break;
    case 7: pointer.Move(at(270, 500), PointerSource::Script); break;
    case 9: pointer.Release(at(270, 300), PointerSource::Script); break;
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
  Engine::Log::Logger().set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Game::SaveGame::SaveParseResult parsed =
      Game::SaveGame::ParseSavedGame(Shape(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (!parsed.Ok()) return 0;
  static const Game::SaveGame::LevelIdentity level = Game::SaveGame::IdentifyLevel(LevelFolder());

  Platform& platform = Shared();
  Engine::Time::SetTimeScale(1.0f);
  App::Options options;
  options.level = LevelFolder();
  options.headless = true;
  auto world = std::make_unique<Engine::World>();
  Engine::Scene& scene = world->GetScene();
  App::SceneServices services{*platform.window, *platform.canvas, *platform.pointer, *platform.settings};
  std::unique_ptr<App::LevelSession> session = App::SetUpScene(scene, options, services);
  FUZZ_CHECK(session != nullptr);
  scene.RunFrame(0.0f);
  SavedGame before;
  Game::SaveGame::CaptureGame(scene, before);
  if (const auto refused = Game::SaveGame::RestoreGame(scene, parsed.game)) {
    // Refused: the level is as its set-up left it.
    SavedGame after;
    Game::SaveGame::CaptureGame(scene, after);
    FUZZ_CHECK_SHOWING(after == before, *refused);
  } else {
    Engine::Input::PointerInput& pointer = *platform.pointer;
    for (int frame = 0; frame < FRAMES; ++frame) {
      Script(frame, pointer);
      scene.RunFrame(FRAME);
    }
    pointer.Cancel();
  }
  SavedGame saved;
  Game::SaveGame::CaptureGame(scene, saved);
  saved.levelName = level.name;
  saved.levelHash = level.hash;
  saved.savedAt = parsed.game.savedAt;
  std::string text;
  Game::SaveGame::WriteSavedGame(saved, text);
  const auto again = Game::SaveGame::ParseSavedGame(text);
  FUZZ_CHECK_SHOWING(again.Ok(), again.error);
  scene.Clear();
  session.reset();
  world.reset();
  return 0;
}
