// The game in a real window on a virtual X display, driven by real mouse input.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/FrameClock.h"
#include "support/Json.h"
#include "support/VirtualDisplay.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

// Runs xdotool on `display`; its output, trimmed.
std::string Input(const VirtualDisplay& display, const std::vector<std::string>& arguments) {
  GameRun run = RunProgram("xdotool", arguments, {{"DISPLAY", display.Name()}});
  EXPECT_EQ(run.exitCode, 0) << "xdotool: " << run.output;
  while (!run.output.empty() && (run.output.back() == '\n' || run.output.back() == ' ')) run.output.pop_back();
  return run.output;
}

// The game in a window on `display`, followed through the dump its script writes every
// DUMP_INTERVAL of game time. A fixed pause says nothing on a loaded machine, where a frame may
// take longer than the whole input: every step waits instead for what the game's own dumps show,
// up to WAIT_LIMIT.
class WindowRun {
 public:
  static constexpr double DUMP_INTERVAL = 0.05;
  static constexpr auto WAIT_LIMIT = std::chrono::seconds(90);
  // Bounds the run; far longer than every wait together, and the script dumps for all of it
  // (a frame's game time is never more than its real time).
  static constexpr int RUN_SECONDS = 300;

  WindowRun(const VirtualDisplay& display, const ShaftRun& run) : display(display), run(run) {
    std::vector<std::string> script;
    for (int step = 0; step * DUMP_INTERVAL <= RUN_SECONDS; ++step) {
      script.push_back("dump live.json");
      script.push_back(fmt::format("wait {}", DUMP_INTERVAL));
    }
    // The X11 driver loads system libraries (D-Bus, GL) that keep allocations until exit; in a
    // sanitizer build the leak check would report them, not the game. Headless runs keep it.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    const std::string windowAsanOptions = std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0";
    // --seconds only bounds the run; it ends, writing its dump, when it is asked to quit.
    game = StartProgram(GameBinary(),
                        {"--level", ShaftRun::LEVEL, "--data-dir", run.DataDir(), "--script", run.WriteScript(script),
                         "--dump", run.Path("end.json"), "--seconds", std::to_string(RUN_SECONDS)},
                        {{"DISPLAY", display.Name()},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"ASAN_OPTIONS", windowAsanOptions}},
                        run.Path("game.log"));
  }
  // A test that stopped half way leaves no game behind.
  ~WindowRun() {
    if (game > 0) Stop();
  }
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  pid_t Pid() const { return game; }

  // Asks the game to quit, as a desktop does, and waits for it: its exit code.
  int Stop() {
    kill(game, SIGTERM);
    const int exitCode = WaitProgram(game);
    game = -1;
    return exitCode;
  }

  // The state the game dumped last; none before its first frame.
  std::optional<Testing::Json> Latest() const {
    // The writer replaces the file whole, so a read sees one dump or the one before it.
    const std::string text = run.ReadText("live.json");
    if (text.empty()) return std::nullopt;
    return Testing::Json::parse(text);
  }

  // Waits until a dump shows `condition`; false when WAIT_LIMIT passed or the game ended first.
  bool WaitUntil(const std::function<bool(const Testing::Json&)>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + WAIT_LIMIT;
    while (std::chrono::steady_clock::now() < deadline && Running()) {
      if (const auto dump = Latest(); dump && condition(*dump)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Sends `arguments` to xdotool, then waits for a frame that began after the input arrived, so
  // the game has taken it before the next step. The frame running now ends before the game clock
  // passes the last dump by one interval (no due dump in between) and one frame at its longest;
  // a dump beyond that comes from a later frame.
  bool Send(const std::vector<std::string>& arguments) const {
    Input(display, arguments);
    const auto sent = Latest();
    if (!sent) return false;
    const double after =
        sent->at("time").get<double>() + DUMP_INTERVAL + Engine::FrameClock::MAX_FRAME_SECONDS + CLOCK_TOLERANCE;
    return WaitUntil([after](const Testing::Json& dump) { return dump.at("time").get<double>() > after; });
  }

 private:
  // Frame times are floats summed into a double.
  static constexpr double CLOCK_TOLERANCE = 1e-3;

  // Whether the game is still there; it stays to be waited for.
  bool Running() const {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(game), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  }

  const VirtualDisplay& display;
  const ShaftRun& run;
  pid_t game = -1;
};

TEST(RealWindow, DraggingTheMousePansTheCameraAndClickingAcceptClosesTheConsent) {
  VirtualDisplay display;
  if (!display.Started()) GTEST_SKIP() << "Xvfb could not start a virtual display";
  ShaftRun run;
  WindowRun game(display, run);
  // Visible means mapped: from then on the X server hands the window its input.
  const std::string window = Input(display, {"search", "--sync", "--onlyvisible", "--pid", std::to_string(game.Pid())});
  ASSERT_FALSE(window.empty());
  const std::string id = window.substr(0, window.find('\n'));
  auto said = [&] { return "; the game said:\n" + run.ReadText("game.log"); };
  // The first frames are drawn with the consent up: its button is laid out where the click goes.
  ASSERT_TRUE(game.WaitUntil([](const Testing::Json& dump) {
    return Screens(dump) == std::vector<std::string>{"GameScreen", "PlayerConsentPopup"};
  })) << "no frame with the consent was drawn"
      << said();
  // No window manager runs on the display: the window is given the focus, so that no focus
  // change arrives in the middle of the drag and cancels it.
  ASSERT_TRUE(game.Send({"windowfocus", "--sync", id})) << said();
  auto moveTo = [&](int x, int y) {
    return game.Send({"mousemove", "--sync", "--window", id, std::to_string(x), std::to_string(y)});
  };

  ASSERT_TRUE(moveTo(270, 666)) << said();
  Input(display, {"click", "1"});
  ASSERT_TRUE(game.WaitUntil([](const Testing::Json& dump) {
    return Screens(dump) == std::vector<std::string>{"GameScreen"};
  })) << "the click on Accept did not close the consent"
      << said();
  // Each step of the drag is its own frame's input, as a hand's would be.
  ASSERT_TRUE(moveTo(400, 700)) << said();
  ASSERT_TRUE(game.Send({"mousedown", "1"})) << said();
  for (int step = 1; step <= 8; ++step)
    ASSERT_TRUE(moveTo(400 - 12 * step, 700 - 12 * step)) << "step " << step << said();
  ASSERT_TRUE(game.Send({"mouseup", "1"})) << said();
  ASSERT_EQ(game.Stop(), 0) << run.ReadText("game.log");

  const Testing::Json dump = run.Dump("end.json");
  EXPECT_EQ(Screens(dump), std::vector<std::string>{"GameScreen"});
  const Testing::Json& camera = dump.at("camera").at("position");
  EXPECT_GT(camera.at(0).get<double>(), 0.0);
  EXPECT_LT(camera.at(1).get<double>(), 1.0);
  EXPECT_EQ(camera.at(2).get<double>(), -10.0);
}

}  // namespace
}  // namespace Orvane::Testing
