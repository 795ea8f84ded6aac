#include "app/SceneSetup.h"

#include <cstdio>

#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/SceneContext.h"
#include "engine/SettingsStore.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/render/Canvas.h"

namespace Orvane::App {

LevelSession::LevelSession() = default;
LevelSession::~LevelSession() {
  // The container's objects may refer to templates; it goes before the level data.
  context.reset();
  level.reset();
}

std::unique_ptr<LevelSession> SetUpScene(Engine::Scene& scene, const Options& options, SceneServices& services) {
  Engine::LevelLoadResult loaded = Engine::LoadLevel(options.level);
  if (!loaded.Ok()) {
    for (const auto& line : loaded.ErrorLines()) std::fprintf(stderr, "%s\n", line.c_str());
    return nullptr;
  }
  auto session = std::make_unique<LevelSession>();
  session->level = std::move(loaded.level);

  Engine::Render::Canvas& canvas = services.canvas;
  scene.drawPhase = [&canvas] { canvas.Clear(Engine::Color::Parse("#2B2320")); };

  session->level->AddTo(scene);
  session->context = std::make_unique<Engine::SceneContext>(scene);
  // Services of the executable that the game's classes receive through injection.
  session->context->GetContainer().Bind<Engine::SettingsStore>().FromInstance(services.settings);
  try {
    session->context->Start();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: the level cannot start: %s\n", options.level.c_str(), error.what());
    return nullptr;
  }
  return session;
}

std::optional<glm::vec2> ScreenPointOf(Engine::Scene& scene, std::string_view path) {
  Engine::GameObject* object = scene.Find(path);
  if (!object) return std::nullopt;
  const glm::vec3 p = object->GetTransform().Position();
  return glm::vec2(p.x, p.y);
}

}  // namespace Orvane::App
