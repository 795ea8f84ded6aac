#pragma once
// The executable's run: a window (or an offscreen frame when headless), one scene with the level
// in it, and the frame loop around Scene::RunFrame — window events in, script steps in, the frame,
// then screenshots and dumps out.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSaving.h"
#include "app/GameSound.h"
#include "app/IScriptTarget.h"
#include "app/SceneSetup.h"
#include "engine/core/World.h"
#include "app/ScriptPlayer.h"

namespace Orvane::Engine {
class Scene;
class SettingsStore;
class Editor;
class FrameClock;
namespace Render {
class Window;
class Canvas;
}  // namespace Render
namespace Input {
class PointerInput;
}
}  // namespace Orvane::Engine

namespace Orvane::App {

class GameApp final : public IScriptTarget {
 public:
  explicit GameApp(Options options);
  ~GameApp() override;

  // Runs until the window closes, the frame or time limit is reached, or (headless, without a
  // limit) the script ends. Returns the process exit code.
  int Run();

  // Called with the frame's number (from 1) before the frame reads the window's events; what it
  // queues (SDL events) the frame sees as the player's own input.
  std::function<void(std::uint64_t frame)> beforeInput;
#if ORVANE_EDITOR
  // The editor of an `--editor` run once started; null otherwise.
  Engine::Editor* EditorPanels() const { return editor.get(); }
#endif

  // Run() in steps, for a host that owns the loop (the browser calls Frame once per display
  // frame). Begin false: the game cannot start, Finish() gives the exit code. Frame false: the
  // run is over and nothing was done; call Finish() once.
  bool Begin();
  bool Frame();
  int Finish();

  // The game's state as --dump writes it.
  std::string DumpText();
  // What the last frame's update and drawing took, in seconds of real time (not presenting).
  double LastFrameWorkSeconds() const { return lastFrameWorkSeconds; }
  std::uint64_t FramesRun() const { return framesRun; }

  // IScriptTarget: scripted pointer input and outputs.
  std::optional<glm::vec2> ResolvePath(std::string_view path) override;
  // Where the object at `path` can be touched now (see ShownScreenPointOf), for the browser page.
  std::optional<glm::vec2> ShownPointOf(std::string_view path);
  void Press(glm::vec2 point) override;
  void Move(glm::vec2 point) override;
  void Release(glm::vec2 point) override;
  void Screenshot(const std::string& file) override;
  void Dump(const std::string& file) override;
  void Fail(const std::string& message) override;

 private:
  bool Start();
  // Puts what saving has to tell the player on the screen.
  void ShowSavingNotices();
  // Wraps the scene's phases set by the level's session: window events and script steps before
  // its input, the editor around its drawing. Again after every fresh start.
  void WirePhases();
  // A fresh start the player confirmed in the frame just run: the level is rebuilt and kept.
  void StartOver();
  bool LoadScript();
  bool ShouldStop() const;
  void WriteOutputs();
  void WriteDump(const std::string& file);

  Options options;
  std::unique_ptr<Engine::Render::Window> window;
  std::unique_ptr<Engine::Render::Canvas> canvas;
  std::unique_ptr<Engine::Input::PointerInput> pointer;
  std::unique_ptr<Engine::SettingsStore> settings;
  std::unique_ptr<GameSound> sound;
  std::unique_ptr<Engine::World> world;
  Engine::Scene* scene = nullptr;  // the world's
  std::unique_ptr<LevelSession> session;
#if ORVANE_EDITOR
  std::unique_ptr<Engine::Editor> editor;  // editor mode only
#endif
  std::unique_ptr<Engine::FrameClock> clock;
  std::unique_ptr<ScriptPlayer> script;
  std::unique_ptr<GameSaving> saving;  // null where nothing is kept (the editor)
  std::vector<std::string> screenshotsThisFrame;
  std::vector<std::string> dumpsThisFrame;
  std::uint64_t framesRun = 0;
  double frameGameSeconds = 0.0;  // this frame's game time: real time times the time scale
  double secondsRun = 0.0;
  double lastFrameWorkSeconds = 0.0;
  bool quit = false;
  int exitCode = 0;
};

}  // namespace Orvane::App
