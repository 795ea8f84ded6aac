// The shipped level played through window mouse events: a press and its release read by the same
// frame act exactly as a press held for several frames, on interface buttons and world objects
// alike, and a flick that moves and releases within one frame pans or drops a miner as a slow drag.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/persist/SettingsStore.h"
#include "support/Json.h"
#include "support/PushedPointer.h"
#include "support/ScratchFolder.h"

namespace Orvane::App {
namespace {

constexpr std::uint64_t HIRE_FRAME = 30;
constexpr std::uint64_t PRESS_FRAME = 90;
constexpr int FRAMES = 210;
const char* const HIRE_BUTTON = "UiRoot/Canvas/SpawnButton";

// A press on `from`, moved by `travel` (or, when `to` is given, onto `to`) and released there;
// `hireFirst` buys a miner before it.
struct Gesture {
  std::string from;
  std::string to;
  glm::vec2 travel{0.0f};
  bool hireFirst = false;
};

class QuickTapRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    std::filesystem::remove_all(folder);
  }

  // Plays `gesture`, releasing `heldFrames` frames after the press, 0 meaning in the press's own
  // frame; the moves are spread over the frames held. An empty gesture plays nothing. Returns the
  // dump at the end of the run.
  Testing::Json Play(const Gesture& gesture, std::uint64_t heldFrames) {
    // Every run a new game, whose notice was accepted on an earlier run, so the level is
    // playable from the first frame.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
      Engine::SettingsStore store(folder);
      store.SetInt("PlayerConsent", 1);
      EXPECT_TRUE(store.Save());
    }
    Options options;
    options.headless = true;
    options.mute = true;
    options.frames = FRAMES;
    options.dataDir = folder.string();
    GameApp app(options);
    glm::vec2 start{0.0f};
    glm::vec2 travel = gesture.travel;
    auto pointOf = [&](const std::string& path) {
      const auto point = app.ResolvePath(path);
      EXPECT_TRUE(point.has_value()) << path;
      return point.value_or(glm::vec2(0.0f));
    };
    app.beforeInput = [&](std::uint64_t frame) {
      if (gesture.hireFirst && frame == HIRE_FRAME) {
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, pointOf(HIRE_BUTTON));
        Testing::PushPointer(SDL_MOUSEBUTTONUP, pointOf(HIRE_BUTTON));
      }
      if (gesture.from.empty() || frame < PRESS_FRAME || frame > PRESS_FRAME + heldFrames) return;
      if (frame == PRESS_FRAME) {
        start = pointOf(gesture.from);
        if (!gesture.to.empty()) travel = pointOf(gesture.to) - start;
        Testing::PushPointer(SDL_MOUSEBUTTONDOWN, start);
      }
      const std::uint64_t steps = heldFrames == 0 ? 1 : heldFrames;
      const std::uint64_t step = heldFrames == 0 ? 1 : frame - PRESS_FRAME;
      const glm::vec2 at = start + travel * (static_cast<float>(step) / static_cast<float>(steps));
      if (step > 0 && travel != glm::vec2(0.0f)) Testing::PushPointer(SDL_MOUSEMOTION, at);
      if (frame == PRESS_FRAME + heldFrames) Testing::PushPointer(SDL_MOUSEBUTTONUP, at);
    };
    EXPECT_EQ(app.Run(), 0);
    return Testing::Json::parse(app.DumpText());
  }

  // A folder of this run's own: the cases of this file run side by side.
  Testing::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path() / "data";
};

bool Visible(const Testing::Json& dump, const std::string& path) {
  for (const auto& button : dump.at("buttons"))
    if (button.at("path").get<std::string>() == path) return button.at("visible").get<bool>();
  return false;
}

double CameraY(const Testing::Json& dump) { return dump.at("camera").at("position").at(1).get<double>(); }

double MinersIn(const Testing::Json& dump, const std::string& cell) {
  for (const auto& each : dump.at("cells"))
    if (each.at("path").get<std::string>() == cell) return static_cast<double>(each.at("workers").size());
  return -1.0;
}

TEST_F(QuickTapRun, APressAndReleaseInOneFrameActsAsAPressHeldForSeveralFrames) {
  struct Case {
    const char* name;
    Gesture gesture;
    // What the gesture does, read from the end of the run; the same for fast and slow.
    std::function<double(const Testing::Json&)> outcome;
  };
  const std::vector<Case> cases{
      {"hire",
       {HIRE_BUTTON, ""},
       [](const Testing::Json& dump) { return dump.at("spawner").at("cost").get<double>(); }},
      {"storehouse",
       {"Level/Cells/Storehouse/Models/Level_1/Walls", ""},
       [](const Testing::Json& dump) {
         return Visible(dump, "Level/Cells/Storehouse/Widget/UpgradeButton") ? 1.0 : 0.0;
       }},
      {"pan", {"Level/Cells/Cell_0_2", "", glm::vec2(0.0f, -160.0f)}, CameraY},
      {"miner onto a tunnel",
       {"UiRoot/Worker[last]", "Level/Cells/Cell_0_4", glm::vec2(0.0f), true},
       [](const Testing::Json& dump) { return MinersIn(dump, "Level/Cells/Cell_0_4"); }},
  };
  const Testing::Json untouched = Play(Gesture{}, 0);
  for (const Case& each : cases) {
    const double slow = each.outcome(Play(each.gesture, 6));
    const double fast = each.outcome(Play(each.gesture, 0));
    EXPECT_NE(slow, each.outcome(untouched)) << each.name << ": the slow gesture did nothing";
    EXPECT_NEAR(fast, slow, 0.02) << each.name << ": the gesture within one frame acted otherwise";
  }
}

}  // namespace
}  // namespace Orvane::App
