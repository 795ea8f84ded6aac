// The game in a real window on a virtual X display, driven by real mouse input.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

// A private X display for one test, started with Xvfb and ended with it. Xvfb picks a free
// display number and writes it on a pipe once it accepts clients.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    server = fork();
    if (server == 0) {
      close(fds[0]);
      dup2(fds[1], 3);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name = ":" + number;
  }
  ~VirtualDisplay() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    WaitProgram(server);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Started() const { return !name.empty(); }
  const std::string& Name() const { return name; }

  // Runs xdotool on this display; its output, trimmed.
  std::string Input(const std::vector<std::string>& arguments) const {
    GameRun run = RunProgram("xdotool", arguments, {{"DISPLAY", name}});
    EXPECT_EQ(run.exitCode, 0) << "xdotool: " << run.output;
    while (!run.output.empty() && (run.output.back() == '\n' || run.output.back() == ' ')) run.output.pop_back();
    return run.output;
  }

 private:
  pid_t server = -1;
  std::string name;
};

TEST(RealWindow, DraggingTheMousePansTheCameraAndClickingAcceptClosesTheConsent) {
  VirtualDisplay display;
  if (!display.Started()) GTEST_SKIP() << "Xvfb could not start a virtual display";
  ShaftRun run;
  // The X11 driver loads system libraries (D-Bus, GL) that keep allocations until exit; in a
  // sanitizer build the leak check would report them, not the game. Headless runs keep it.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  const std::string windowAsanOptions = std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0";
  // --seconds only bounds the run; it ends, writing its dump, when it is asked to quit.
  const pid_t game = StartProgram(GameBinary(),
                                  {"--level", ShaftRun::LEVEL, "--data-dir", run.DataDir(), "--dump", run.Path("end.json"),
                                   "--seconds", "60"},
                                  {{"DISPLAY", display.Name()},
                                   {"SDL_VIDEODRIVER", "x11"},
                                   {"SDL_AUDIODRIVER", "dummy"},
                                   {"ASAN_OPTIONS", windowAsanOptions}},
                                  run.Path("game.log"));
  const std::string window = display.Input({"search", "--sync", "--onlyvisible", "--pid", std::to_string(game)});
  ASSERT_FALSE(window.empty());
  const std::string id = window.substr(0, window.find('\n'));
  auto moveTo = [&](int x, int y) { display.Input({"mousemove", "--window", id, std::to_string(x), std::to_string(y)}); };
  // Each step waits for a few frames, so that the game sees every motion as its own.
  auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); };

  moveTo(270, 666);
  settle();
  display.Input({"click", "1"});
  settle();
  moveTo(400, 700);
  settle();
  display.Input({"mousedown", "1"});
  for (int step = 1; step <= 8; ++step) {
    moveTo(400 - 12 * step, 700 - 12 * step);
    settle();
  }
  display.Input({"mouseup", "1"});
  settle();
  kill(game, SIGTERM);
  ASSERT_EQ(WaitProgram(game), 0) << run.ReadText("game.log");

  const Testing::Json dump = run.Dump("end.json");
  EXPECT_EQ(Screens(dump), std::vector<std::string>{"GameScreen"});
  const Testing::Json& camera = dump.at("camera").at("position");
  EXPECT_GT(camera.at(0).get<double>(), 0.0);
  EXPECT_LT(camera.at(1).get<double>(), 1.0);
  EXPECT_EQ(camera.at(2).get<double>(), -10.0);
}

}  // namespace
}  // namespace Orvane::Testing
