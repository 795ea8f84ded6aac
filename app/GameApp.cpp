#include "app/GameApp.h"

#include <chrono>
#include <csignal>
#include <cstdio>

#include "app/AwayPlay.h"
#include "app/EconomyTable.h"
#include "app/FreshStartRebuild.h"
#include "app/SceneSetup.h"
#include "ui/widgets/NoticeLine.h"
#include "engine/core/FrameClock.h"
#include "engine/render/DebugDraw.h"
#include "engine/core/Links.h"
#include "engine/reflect/TypeRegistry.h"
#if ORVANE_EDITOR
#include "engine/editor/Editor.h"
#endif
#include "engine/editor/EditorLayout.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/persist/StateDump.h"
#include "engine/core/Time.h"
#include "engine/input/PointerInput.h"
#include "engine/io/FileIo.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "engine/scene_render/Screen.h"

namespace Orvane::App {
namespace {

// Far longer than any script written by hand or recorded; a larger file is not a script.
constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{16} * 1024 * 1024;
// A pause between two frames this long is time away, not a slow frame (FrameClock already
// counts a slow frame as at most a tenth of a second).
constexpr double AWAY_GAP_SECONDS = 1.0;

}  // namespace

using Engine::Application;
using Engine::Input::PointerSource;
using Engine::Render::WindowEventType;

namespace {

// Set by SIGTERM or SIGINT; the frame loop ends at the next frame and the game is saved.
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void RequestStop(int) { stopRequested = 1; }

// Installs the handlers for the run and puts the previous ones back after it.
class StopSignals {
 public:
  StopSignals() {
    stopRequested = 0;
    previousTerm = std::signal(SIGTERM, RequestStop);
    previousInt = std::signal(SIGINT, RequestStop);
#ifdef SIGXFSZ
    // Past the file-size limit a write fails (EFBIG) as on a full disk, and is refused the same
    // way; the signal's default would end the game in the middle of a save.
    previousFileSize = std::signal(SIGXFSZ, SIG_IGN);
#endif
  }
  ~StopSignals() {
    std::signal(SIGTERM, previousTerm);
    std::signal(SIGINT, previousInt);
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, previousFileSize);
#endif
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void (*previousTerm)(int) = SIG_DFL;
  void (*previousInt)(int) = SIG_DFL;
  void (*previousFileSize)(int) = SIG_DFL;
};

}  // namespace

GameApp::GameApp(Options options) : options(std::move(options)) {}

GameApp::~GameApp() {
  if (window) window->SetLeavingHook(nullptr);
    // The editor and the scene go first: their objects may still talk to the window as they end.
#if ORVANE_EDITOR
  editor.reset();
#endif
  if (scene) scene->Clear();
  session.reset();
  scene = nullptr;
  world.reset();
}

int GameApp::Run() {
  const StopSignals signals;
  if (!Begin()) return exitCode != 0 ? exitCode : 1;
  while (Frame()) {
  }
  return Finish();
}

bool GameApp::Begin() {
  if (!Start()) {
    if (exitCode == 0) exitCode = 1;
    return false;
  }
  // Windowed runs measure real time; headless runs take a fixed 1/60 s step, so they are
  // deterministic for the same level, settings and script.
  clock = std::make_unique<Engine::FrameClock>(options.headless);
  if (saving) {
    const auto stop = [] { return stopRequested != 0; };
    if (const std::optional<AwayReport> away = saving->Resume(WallClockSeconds(), stop)) ShowAwayPopup(*scene, *away);
    // Only once the save is restored: a save before it would write a new game over the old one.
    window->SetLeavingHook([this] { saving->SaveNow(); });
  } else if (options.away) {
    Engine::Log::Warning(
        "--away: this run keeps no saved game (a headless run keeps one only with --data-dir, the "
        "editor never), so there is no time away to play");
  }
  ShowSavingNotices();
  return true;
}

void GameApp::ShowSavingNotices() {
  if (!saving) return;
  for (const auto& notice : saving->TakeNotices())
    UI::Widgets::ShowNotice(*scene, notice.text, notice.lasting ? 0.0f : UI::Widgets::NoticeLine::SHOWN_SECONDS);
}

bool GameApp::Frame() {
  if (quit || stopRequested || ShouldStop()) return false;
  const double frameSeconds = clock->Tick();
  // A frame that comes long after the last one ends a stretch the game was not running: a browser
  // draws no frame of a hidden page, a laptop sleeps. That time is time away, played through as
  // after a restart (a closed game is credited, so a hidden one is too). Scripted runs keep their
  // own time.
  if (saving && !clock->IsFixedStep() && !script && clock->RealDeltaSeconds() >= AWAY_GAP_SECONDS)
    ShowAwayPopup(*scene, saving->PlayThrough(clock->RealDeltaSeconds() - frameSeconds));
  secondsRun += frameSeconds;
  ++framesRun;
  screenshotsThisFrame.clear();
  dumpsThisFrame.clear();
  const auto workStart = std::chrono::steady_clock::now();
  // At a high time scale the frame's game time is played in steps no longer than the catch-up's,
  // which keeps the game the same as at normal speed (within the away rule's 2 %).
  frameGameSeconds = frameSeconds * Engine::Time::TimeScale();
  scene->RunFrameInSteps(static_cast<float>(frameSeconds), static_cast<float>(AWAY_STEP_SECONDS));
  lastFrameWorkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - workStart).count();
  WriteOutputs();
  window->Present();
  if (session && FreshStartRequested(*session)) StartOver();
  if (quit) return false;
  if (saving) saving->AfterFrame(frameSeconds);
  ShowSavingNotices();
  return true;
}

int GameApp::Finish() {
  if (window) window->SetLeavingHook(nullptr);
  if (saving) saving->SaveNow();
  // The last frame's picture and state, as asked on the command line.
  if (options.screenshot && !window->SaveScreenshot(*options.screenshot)) exitCode = 1;
  if (options.dump) WriteDump(*options.dump);
  return exitCode;
}

std::string GameApp::DumpText() { return scene ? Engine::StateDump::Write(*scene) : std::string(); }

bool GameApp::Start() {
#if !ORVANE_EDITOR
  if (options.editor) {
    std::fprintf(stderr, "orvane: --editor: this build of the game has no editor\n");
    exitCode = 2;
    return false;
  }
#endif
  Application::SetEditor(options.editor);
  Application::SetHeadless(options.headless);
  Engine::Links::SetHeadless(options.headless);
  Engine::DebugDraw::SetEnabled(options.editor);

  Engine::Render::WindowSettings windowSettings;
  windowSettings.width = options.size.width;
  windowSettings.height = options.size.height;
  windowSettings.headless = options.headless;
  // The editor's window is wider: its panels stand beside the game view, which keeps its size.
  const Engine::EditorLayout layout{{options.size.width, options.size.height}};
  if (options.editor) {
    windowSettings.width = layout.WindowSize().x;
    windowSettings.height = layout.WindowSize().y;
  }
  try {
    window = std::make_unique<Engine::Render::Window>(windowSettings);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvane: cannot open the window: %s\n", error.what());
    exitCode = 1;
    return false;
  }
  canvas = std::make_unique<Engine::Render::Canvas>(*window);
  // Known before the scene starts, so that what fits itself to the screen (the world camera)
  // fits the real one from its first frame, before a saved game puts the camera back.
  const glm::ivec2 output = canvas->OutputSize();
  Engine::Screen::SetSize(glm::vec2(static_cast<float>(output.x), static_cast<float>(output.y)));
  pointer = std::make_unique<Engine::Input::PointerInput>();
  pointer->SetDragThreshold(Engine::Input::PointerInput::DEFAULT_DRAG_THRESHOLD * window->PixelDensity());

  const std::filesystem::path dataFolder =
      options.dataDir ? std::filesystem::path(*options.dataDir) : Engine::SettingsStore::DefaultFolder();
  settings = std::make_unique<Engine::SettingsStore>(dataFolder);
  sound = std::make_unique<GameSound>(options.headless, options.mute, *settings);

  world = std::make_unique<Engine::World>();
  scene = &world->GetScene();
  Engine::Time::SetTimeScale(options.timeScale);
  SceneServices services{*window, *canvas, *pointer, *settings};
  session = SetUpScene(*scene, options, services);
  if (!session) {
    exitCode = 1;
    return false;
  }
  // Headless runs keep a game only in a data folder they were given; the editor never does.
  std::error_code folderError;
  const bool keepsGame = !options.editor && (!options.headless || options.dataDir);
  if (keepsGame && !dataFolder.empty() && std::filesystem::is_directory(dataFolder, folderError)) {
    // A folder the settings store could not write is only read: its warning already said so.
    std::optional<std::string> notKept;
    if (!settings->IsPersistent()) notKept = settings->NotPersistentReason();
    saving = std::make_unique<GameSaving>(*scene, options, dataFolder, std::move(notKept));
  } else if (keepsGame) {
    UI::Widgets::ShowNotice(*scene, "This run's progress will not be kept: " + settings->NotPersistentReason() + ".",
                            0.0f);
  }
#if ORVANE_EDITOR
  if (options.editor) {
    editor = std::make_unique<Engine::Editor>(*window, *scene, layout);
    editor->saveLevel = [this] { return SaveEditedLevel(*session, *scene); };
    editor->AddTable(EconomyTable(options.out));
    editor->settingEdited = [this](Engine::Component& component, const Engine::FieldInfo& field) {
      session->editedSettings.emplace_back(Engine::Handle<Engine::Component>(&component), field.name);
    };
    editor->transformEdited = [this](Engine::GameObject& object) { session->RecordMoved(object); };
    window->SetRawEventHook([this](const SDL_Event& event) { editor->ProcessEvent(event); });
  }
#endif
  WirePhases();
  return LoadScript();
}

void GameApp::StartOver() {
  SceneServices services{*window, *canvas, *pointer, *settings};
  if (const auto problem = StartLevelOver(*scene, options, services, session)) {
    std::fprintf(stderr, "orvane: the fresh start failed: %s\n", problem->c_str());
    if (session) return;  // the level could not be loaded again: the game goes on as it was
    // Nothing runs: the saved game stays as it was before the fresh start.
    window->SetLeavingHook(nullptr);
    saving.reset();
    exitCode = 1;
    quit = true;
    return;
  }
  // The pointer's press belonged to the popup that is gone.
  pointer->Cancel();
  WirePhases();
  if (saving) saving->StartedOver();
}

void GameApp::WirePhases() {
#if ORVANE_EDITOR
  if (editor) {
    // After the frame's updates the editor makes the designer's edits, then records the debug
    // drawing, so both show in this frame's drawing; its windows are drawn on top.
    auto drawGame = scene->drawPhase;
    scene->drawPhase = [this, drawGame] {
      editor->Update();
      editor->RecordGizmos();
      canvas->SetView(editor->Layout().GameView(window->PixelDensity()));
      if (drawGame) drawGame();
      canvas->SetView({});
      editor->Draw();
      Engine::DebugDraw::NextFrame(static_cast<float>(clock->DeltaSeconds()));
    };
  }
#endif
  // Window events and script steps become pointer input at the start of the frame.
  auto dispatch = scene->inputPhase;
  scene->inputPhase = [this, dispatch] {
    if (beforeInput) beforeInput(framesRun);
    for (const auto& event : window->PollEvents()) {
      // While the editor's windows hold the pointer, the game does not see it.
      const bool pointerEvent =
          event.type == WindowEventType::PointerPressed || event.type == WindowEventType::PointerMoved;
#if ORVANE_EDITOR
      if (editor && pointerEvent && editor->WantsPointer()) continue;
      // In the editor the game sees the pointer relative to its view; a press over a panel is
      // not the game's, while a drag begun in the view goes on when it strays over a panel.
      glm::vec2 position = event.position;
      if (editor) {
        const float density = window->PixelDensity();
        if (event.type == WindowEventType::PointerPressed && !editor->Layout().GamePointOver(event.position, density))
          continue;
        position = editor->Layout().ToGame(event.position, density);
      }
#else
      (void)pointerEvent;
      const glm::vec2 position = event.position;
#endif
      switch (event.type) {
        case WindowEventType::Quit: quit = true; break;
        case WindowEventType::PointerPressed: pointer->Press(position, event.source); break;
        case WindowEventType::PointerMoved: pointer->Move(position, event.source); break;
        case WindowEventType::PointerReleased: pointer->Release(position, event.source); break;
        case WindowEventType::PointerCancelled:
          // Focus lost: the press ends, and the game is kept in case the player does not return.
          pointer->Cancel();
          if (saving) saving->RequestSave();
          break;
        // Backgrounded: kept already, the window's leaving hook saved as the event arrived.
        case WindowEventType::Backgrounded:
        default: break;
      }
    }
    // The whole frame's game time: a fast-forward frame runs in several steps (see Frame).
    if (script) script->Advance(static_cast<float>(frameGameSeconds));
    if (dispatch) dispatch();
  };
}

bool GameApp::LoadScript() {
  if (!options.script) return true;
  // A script is given on the command line: a folder, a pipe or a device there is a command
  // line error like a missing file, never an empty script run without a word.
  std::string text;
  if (const auto error = Engine::Io::ReadRegularFile(*options.script, MAX_SCRIPT_BYTES, text)) {
    std::fprintf(stderr, "orvane: --script: %s\n", error->c_str());
    exitCode = 2;
    return false;
  }
  InputScriptParseResult parsed = ParseInputScript(text, *options.script);
  if (parsed.error) {
    std::fprintf(stderr, "%s\n", parsed.error->c_str());
    exitCode = 2;
    return false;
  }
  script = std::make_unique<ScriptPlayer>(std::move(parsed.steps), *options.script, *this);
  return true;
}

bool GameApp::ShouldStop() const {
  if (exitCode != 0) return true;
  if (options.frames) return framesRun >= static_cast<std::uint64_t>(*options.frames);
  // --seconds counts frame time; the game time it covers is that times the time scale.
  if (options.seconds) return secondsRun + 1e-9 >= static_cast<double>(*options.seconds);
  if (options.headless) return framesRun > 0 && (!script || script->IsFinished());
  return false;
}

void GameApp::WriteOutputs() {
  for (const auto& file : screenshotsThisFrame)
    if (!window->SaveScreenshot(file)) exitCode = 1;
  for (const auto& file : dumpsThisFrame) WriteDump(file);
}

void GameApp::WriteDump(const std::string& file) {
  std::string error;
  if (!Engine::StateDump::WriteFile(*scene, file, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    exitCode = 1;
  }
}

std::optional<glm::vec2> GameApp::ResolvePath(std::string_view path) { return ScreenPointOf(*scene, path); }
std::optional<glm::vec2> GameApp::ShownPointOf(std::string_view path) { return ShownScreenPointOf(*scene, path); }

void GameApp::Press(glm::vec2 point) { pointer->Press(point, PointerSource::Script); }
void GameApp::Move(glm::vec2 point) { pointer->Move(point, PointerSource::Script); }
void GameApp::Release(glm::vec2 point) { pointer->Release(point, PointerSource::Script); }

// Both are written at the end of the frame they were asked in, once it is drawn.
void GameApp::Screenshot(const std::string& file) { screenshotsThisFrame.push_back(file); }
void GameApp::Dump(const std::string& file) { dumpsThisFrame.push_back(file); }

void GameApp::Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  exitCode = 1;
}

}  // namespace Orvane::App
