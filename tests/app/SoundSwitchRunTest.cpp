// The sound switch of the shipped level across runs sharing one settings folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

const std::string ACCEPT = "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton";
const std::string SWITCH = "tap @UiRoot/Canvas/SoundButton";

std::string MutedEntry(const std::string& settingsFile) {
  std::ifstream in(settingsFile);
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("SoundMuted=")) return line;
  return "absent";
}

TEST(SoundSwitchRuns, ATapMutesTheNextRunStartsMutedAndATapThereUnmutes) {
  ShaftRun run("levels/default");
  GameRun first = run.Run({"wait 0.2", ACCEPT, "wait 0.3", SWITCH, "wait 0.2"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(MutedEntry(run.SettingsFile()), "SoundMuted=1");

  // Starting muted, the next tap unmutes: the switch took its state from the stored answer.
  GameRun second = run.Run({"wait 0.2", SWITCH, "wait 0.2"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(MutedEntry(run.SettingsFile()), "SoundMuted=0");

  // --mute mutes a run without touching the stored switch.
  GameRun third =
      RunGame({"--headless", "--level", "levels/default", "--data-dir", run.DataDir(), "--mute", "--frames", "5"});
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(MutedEntry(run.SettingsFile()), "SoundMuted=0");
}

}  // namespace
}  // namespace Orvane::Testing
