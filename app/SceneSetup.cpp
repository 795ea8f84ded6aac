#include "app/SceneSetup.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/input/PointerInput.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/container/SceneContext.h"
#include "engine/persist/SettingsStore.h"
#include "engine/container/Container.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelSaver.h"
#include "engine/level/LoadedLevel.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/physics/HitShape2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::App {

LevelSession::LevelSession() = default;
LevelSession::~LevelSession() {
  // The container's objects may refer to templates; it goes before the level data.
  events.reset();
  context.reset();
  level.reset();
}

void LevelSession::RecordMoved(Engine::GameObject& object) {
  for (const auto& moved : movedObjects)
    if (moved.TryGet() == &object) return;
  movedObjects.emplace_back(&object);
}

std::unique_ptr<LevelSession> SetUpScene(Engine::Scene& scene, const Options& options, SceneServices& services) {
  // The same checks as `validate`: a level that fails any of them runs no frame.
  Engine::LevelLoadResult loaded = Engine::LoadCheckedLevel(options.level);
  for (const auto& line : loaded.WarningLines()) Engine::Log::Warning("{}", line);
  if (!loaded.Ok()) {
    for (const auto& line : loaded.ErrorLines()) std::fprintf(stderr, "%s\n", line.c_str());
    return nullptr;
  }
  return StartLoadedLevel(scene, std::move(loaded), options, services);
}

std::unique_ptr<LevelSession> StartLoadedLevel(Engine::Scene& scene, Engine::LevelLoadResult loaded,
                                               const Options& options, SceneServices& services) {
  auto session = std::make_unique<LevelSession>();
  session->level = std::move(loaded.level);
  services.canvas.SetImageFolder(session->level->folder);

  // Pointer events reach the scene's handlers in the input phase; the frame is drawn last.
  session->events = std::make_unique<Engine::Input::EventSystem>(scene);
  session->rendering = std::make_unique<Engine::RenderSystem>();
  Engine::Input::EventSystem& events = *session->events;
  Engine::Input::PointerInput& pointer = services.pointer;
  scene.inputPhase = [&events, &pointer] { events.Process(pointer); };
  Engine::RenderSystem& rendering = *session->rendering;
  Engine::Render::Canvas& canvas = services.canvas;
  scene.drawPhase = [&scene, &rendering, &canvas] { rendering.Draw(scene, canvas); };

  session->level->AddTo(scene);
  session->context = std::make_unique<Engine::SceneContext>(scene);
  // Services of the executable that the game's classes receive through injection.
  session->context->GetContainer().Bind<Engine::SettingsStore>().FromInstance(services.settings);
  session->context->GetContainer().Bind<Engine::Input::PointerInput>().FromInstance(services.pointer);
  try {
    session->context->Start();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: the level cannot start: %s\n", options.level.c_str(), error.what());
    return nullptr;
  }
  if (auto* freshStart = session->context->GetContainer().TryResolve<Game::FreshStart::FreshStart>())
    session->freshStart = Engine::Handle<Game::FreshStart::FreshStart>(*freshStart);
  return session;
}

std::string SaveEditedLevel(const LevelSession& session, const Engine::Scene& scene) {
  if (!session.level) return "not saved: no level is loaded";
  auto edited = [&session](const Engine::Component& live, const std::string& field) {
    for (const auto& [component, name] : session.editedSettings)
      if (component.TryGet() == &live && name == field) return true;
    return false;
  };
  std::vector<const Engine::GameObject*> moved;
  for (const auto& object : session.movedObjects)
    if (const Engine::GameObject* alive = object.TryGet()) moved.push_back(alive);
  if (session.editedSettings.empty() && moved.empty()) return "nothing to save: nothing was edited";
  // The running level's templates tell the copies the installers made at start (the level, the
  // gold storage) from those made in play, and the save writes the former into their templates.
  Engine::LevelSaveResult saved = Engine::SaveLevel(session.level->folder, scene, edited, moved, session.level.get());
  if (saved.changes.empty()) return saved.message;
  // A file that loads can still break the level's own rules (a cell moved off its square): the
  // designer hears of it at once rather than at the next validate.
  const std::vector<std::string> problems = Engine::ValidateLevel(session.level->folder);
  if (problems.empty()) return saved.message;
  return fmt::format("{}; the level's checks now report {} problem(s), the first: {}", saved.message, problems.size(),
                     problems.front());
}

namespace {

constexpr std::string_view LAST_OF_NAME = "[last]";

// `PARENT/NAME[last]`: the last child called NAME, which for objects created in play (bought
// workers) is the newest one.
Engine::GameObject* FindLastOfName(Engine::Scene& scene, std::string_view path) {
  path.remove_suffix(LAST_OF_NAME.size());
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return scene.Find(path);
  Engine::GameObject* parent = scene.Find(path.substr(0, slash));
  if (!parent) return nullptr;
  const std::string_view name = path.substr(slash + 1);
  const auto& children = parent->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->Name() == name) return it->get();
  return nullptr;
}

Engine::GameObject* FindAtPath(Engine::Scene& scene, std::string_view path) {
  return path.ends_with(LAST_OF_NAME) ? FindLastOfName(scene, path) : scene.Find(path);
}

std::optional<glm::vec2> PointOf(Engine::GameObject& object) {
  // Interface rectangles are screen pixels already.
  if (auto* rect = object.GetComponent<Engine::UI::RectTransform>()) return rect->ScreenRect().Center();
  glm::vec3 point = object.GetTransform().Position();
  if (auto* shape = object.GetComponent<Engine::HitShape2D>())
    point = shape->WorldCenter();
  else if (auto* box = object.GetComponent<Engine::BoxHitShape3D>())
    point = box->WorldBox().center;
  Engine::Camera* camera =
      Engine::Input::EventSystem::Current() ? Engine::Input::EventSystem::Current()->WorldCamera() : nullptr;
  if (!camera) return glm::vec2(point.x, point.y);
  return camera->WorldToScreenPoint(point);
}

}  // namespace

std::optional<glm::vec2> ScreenPointOf(Engine::Scene& scene, std::string_view path) {
  Engine::GameObject* object = FindAtPath(scene, path);
  if (!object) return std::nullopt;
  return PointOf(*object);
}

std::optional<glm::vec2> ShownScreenPointOf(Engine::Scene& scene, std::string_view path) {
  Engine::GameObject* object = FindAtPath(scene, path);
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  if (auto* rect = object->GetComponent<Engine::UI::RectTransform>(); rect && !rect->WasShown()) return std::nullopt;
  return PointOf(*object);
}

}  // namespace Orvane::App
