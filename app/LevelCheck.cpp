#include "app/LevelCheck.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/HeadlessSystems.h"
#include "app/SceneSetup.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/level/LevelLoader.h"
#include "engine/persist/SettingsStore.h"

namespace Orvane::App {
namespace {

// Starts the checked level headless exactly as a game starts it, keeping nothing: what a start
// refuses (an installer that binds nothing a behaviour asks for, say) validate refuses with the
// same line. The game's own log is quiet meanwhile, as validate reports only the level's faults.
bool StartsAsAGameWould(const std::string& folder, Engine::LevelLoadResult checked) {
  HeadlessSystems systems;
  spdlog::logger& log = Engine::Log::Logger();
  const spdlog::level::level_enum level = log.level();
  log.set_level(spdlog::level::off);
  Engine::SettingsStore settings{std::filesystem::path()};
  bool started = false;
  {
    auto world = std::make_unique<Engine::World>();
    Engine::Scene& scene = world->GetScene();
    Options options;
    options.level = folder;
    options.headless = true;
    SceneServices services{systems.Window(), systems.Canvas(), systems.Pointer(), settings};
    std::unique_ptr<LevelSession> session = StartLoadedLevel(scene, std::move(checked), options, services);
    started = session != nullptr;
    // The scene's objects go before the session that owns their templates, as in a game.
    scene.Clear();
    session.reset();
  }
  log.set_level(level);
  return started;
}

}  // namespace

int ValidateLevelCommand(const std::string& folder) {
  Engine::LevelLoadResult checked = Engine::LoadCheckedLevel(folder);
  for (const auto& line : checked.WarningLines()) std::fprintf(stderr, "warning: %s\n", line.c_str());
  const std::vector<std::string> errors = checked.ErrorLines();
  if (!errors.empty()) {
    for (const auto& line : errors) std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
  }
  if (!StartsAsAGameWould(folder, std::move(checked))) return 1;
  std::printf("%s: ok\n", folder.c_str());
  return 0;
}

}  // namespace Orvane::App
