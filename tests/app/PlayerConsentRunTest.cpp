// The consent notice across runs of the real executable sharing one settings folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

// Compared whole with what Screens returns, so an extra screen or another order fails the test
// just as a missing popup does.
const std::vector<std::string> SHOWING_CONSENT{"GameScreen", "PlayerConsentPopup"};
const std::vector<std::string> GAME_ONLY{"GameScreen"};

// True only when a whole line equals the setting, so longer text that merely begins with it does
// not count. A file that does not exist yet ends the loop at once and gives false, which lets the
// kill test poll before the first save.
bool HoldsConsent(const std::string& settingsFile) {
  std::ifstream in(settingsFile);
  std::string line;
  while (std::getline(in, line))
    if (line == "PlayerConsent=1") return true;
  return false;
}

TEST(PlayerConsentRuns, TheFirstRunAsksAcceptingStoresTheAnswerAndTheNextRunDoesNotAsk) {
  ShaftRun run;
  GameRun first = run.Run({"wait 0.2", "dump asked.json", std::string("tap ") + ShaftPoints::CONSENT_ACCEPT, "wait 0.5",
                           "dump accepted.json"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(Screens(run.Dump("asked.json")), SHOWING_CONSENT);
  EXPECT_EQ(Screens(run.Dump("accepted.json")), GAME_ONLY);
  EXPECT_TRUE(HoldsConsent(run.SettingsFile()));

  // The same ShaftRun keeps the settings folder of the first run. This script dumps nothing
  // itself, so the second argument names the dump that is read below.
  GameRun second = run.Run({"wait 0.2"}, "second.json");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(Screens(run.Dump("second.json")), GAME_ONLY);
}

TEST(PlayerConsentRuns, ADamagedSettingsFileGivesOneWarningAndAFirstRun) {
  ShaftRun run;
  std::filesystem::create_directories(run.DataDir());
  std::ofstream(run.SettingsFile()) << "PlayerConsent=1 but not a settings file\n";
  GameRun game = run.Run({"wait 0.2"});
  ASSERT_EQ(game.exitCode, 0) << game.output;
  // Equality over the whole output, so a second warning or any other printed line fails.
  EXPECT_EQ(game.output, "[warning] settings file '" + run.SettingsFile() +
                             "' is damaged: line 1 is not the header 'orvane-settings 1'; it was set aside as "
                             "'settings.txt.damaged-1' and the settings start empty\n");
  EXPECT_EQ(Screens(run.Dump("end.json")), SHOWING_CONSENT);
  EXPECT_TRUE(std::filesystem::exists(run.SettingsFile() + ".damaged-1"));
}

TEST(PlayerConsentRuns, AnAnswerSavedJustBeforeTheGameIsKilledIsNotAskedForAgain) {
  ShaftRun run;
  // The run would go on for a day of game time; it is killed as soon as the answer is on disk.
  const std::string script =
      run.WriteScript({"wait 0.2", std::string("tap ") + ShaftPoints::CONSENT_ACCEPT, "wait 86400"});
  const pid_t child =
      StartProgram(GameBinary(), run.HeadlessArguments(script),
                   {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, run.Path("killed.log"));
  // Polls without a deadline of its own: ctest's timeout ends a run that never saves.
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has ended, so a
  // game that stops early fails here instead of leaving the loop polling forever.
  while (!HoldsConsent(run.SettingsFile())) {
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended before saving: " << run.ReadText("killed.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // SIGKILL cannot be caught, so nothing saved on a normal exit can help: the next run sees only
  // what was already written.
  kill(child, SIGKILL);
  // A death by signal is expected as 128 plus the signal's number, here 128 + 9 = 137.
  EXPECT_EQ(WaitProgram(child), 128 + SIGKILL);

  GameRun next = run.Run({"wait 0.2"}, "next.json");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(Screens(run.Dump("next.json")), GAME_ONLY);
}

}  // namespace
}  // namespace Orvane::Testing
