#pragma once
// Puts the level into a new scene and wires the systems around the frame loop: pointer events
// in the input phase, drawing in the draw phase. Kept apart from the run loop so tests can build
// the same scene headless.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "app/CommandLine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/level/LevelLoader.h"
#include "game/fresh_start/FreshStart.h"

namespace Orvane::Engine {
class Scene;
class SceneContext;
class LoadedLevel;
class SettingsStore;
class RenderSystem;
namespace Input {
class EventSystem;
}
namespace Render {
class Window;
class Canvas;
}  // namespace Render
namespace Input {
class PointerInput;
}
}  // namespace Orvane::Engine

namespace Orvane::App {

struct SceneServices {
  Engine::Render::Window& window;
  Engine::Render::Canvas& canvas;
  Engine::Input::PointerInput& pointer;
  Engine::SettingsStore& settings;
};

// What a running level keeps besides its scene objects: the loaded data (it owns the
// templates) and the container. Taken down after the scene's objects, before the scene.
class LevelSession {
 public:
  LevelSession();
  ~LevelSession();
  std::unique_ptr<Engine::LoadedLevel> level;
  std::unique_ptr<Engine::SceneContext> context;
  std::unique_ptr<Engine::Input::EventSystem> events;
  std::unique_ptr<Engine::RenderSystem> rendering;
  // Settings the designer changed in the editor, as (component, setting name); only these are saved.
  std::vector<std::pair<Engine::Handle<Engine::Component>, std::string>> editedSettings;
  // Objects the designer moved, rotated or scaled in the editor; only their transforms are saved.
  std::vector<Engine::Handle<Engine::GameObject>> movedObjects;
  void RecordMoved(Engine::GameObject& object);
  // The level's fresh start, where it has one; null otherwise.
  Game::FreshStart::FreshStart* FreshStart() const { return freshStart.TryGet(); }
  Engine::Handle<Game::FreshStart::FreshStart> freshStart;
};

// Loads the level of `options` into `scene` and starts it. On failure prints why and returns null.
std::unique_ptr<LevelSession> SetUpScene(Engine::Scene& scene, const Options& options, SceneServices& services);
// The second half of SetUpScene: starts `loaded` (a level that loaded without faults) in `scene`,
// which holds no objects. On failure prints why and returns null.
std::unique_ptr<LevelSession> StartLoadedLevel(Engine::Scene& scene, Engine::LevelLoadResult loaded,
                                               const Options& options, SceneServices& services);

// The editor's "Save level": writes the settings and transforms edited in `scene` back to the
// session's level folder and returns the line to show.
std::string SaveEditedLevel(const LevelSession& session, const Engine::Scene& scene);

// The screen point of the scene object at `path`: the centre of an interface element's last
// laid-out rectangle, else the centre of its hit shape (2D or 3D box) where it has one, else its
// world position, through the world camera. Where siblings share a name the path names the
// first; `PATH[last]` names the last of them (the newest of the workers bought, say).
std::optional<glm::vec2> ScreenPointOf(Engine::Scene& scene, std::string_view path);
// As ScreenPointOf, where a player could touch the object now: nothing for an inactive object or
// an interface element not on the screen (not laid out yet, held back by a delay, or no longer
// drawn), whose last rectangle is no place to tap. Scripts keep ScreenPointOf: they may tap at
// a button that is shown only at times, and miss it when it is not.
std::optional<glm::vec2> ShownScreenPointOf(Engine::Scene& scene, std::string_view path);

}  // namespace Orvane::App
