#pragma once
// What the fuzzers that play a level share: the game's window, drawing, input and settings, made
// once for the whole run and headless, and a level started on them as the executable starts it,
// torn down again after each input.
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "app/SceneSetup.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/persist/SettingsStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"

namespace HeadlessPlay {

// For LLVMFuzzerInitialize: registers the program's classes, picks SDL's dummy drivers, turns the
// log off and removes `folder`, the run's scratch folder, when the run ends.
void Initialize(const std::filesystem::path& folder);

struct Platform {
  explicit Platform(const std::filesystem::path& folder);
  std::unique_ptr<Orvane::Engine::Render::Window> window;
  std::unique_ptr<Orvane::Engine::Render::Canvas> canvas;
  std::unique_ptr<Orvane::Engine::Input::PointerInput> pointer;
  std::unique_ptr<Orvane::Engine::SettingsStore> settings;
};

// The platform of the run, made at the first call with its settings under `folder`/data: a start
// builds only the scene.
Platform& SharedPlatform(const std::filesystem::path& folder);

// One step of a scripted pointer: at frame `frame`, a press, a move or a release at (x, y), in
// the pixels of the 540 x 960 screen.
struct Touch {
  enum class Kind { Press, Move, Release };
  int frame;
  Kind kind;
  float x;
  float y;
};

// The touches of `script` that fall on frame `frame`, given to `pointer` in their order.
void PlayTouches(std::span<const Touch> script, int frame, Orvane::Engine::Input::PointerInput& pointer);

// `level` started on `platform` at time scale 1, in a world of its own. A level that fails to
// start (an installer's own refusal) has no session: it is refused before any frame, as the
// executable refuses it.
class StartedLevel {
 public:
  StartedLevel(Platform& platform, const std::string& level);
  ~StartedLevel();
  StartedLevel(const StartedLevel&) = delete;
  StartedLevel& operator=(const StartedLevel&) = delete;

  bool Started() const { return session != nullptr; }
  Orvane::Engine::Scene& Scene() { return world->GetScene(); }

 private:
  std::unique_ptr<Orvane::Engine::World> world;
  std::unique_ptr<Orvane::App::LevelSession> session;
};

}  // namespace HeadlessPlay
