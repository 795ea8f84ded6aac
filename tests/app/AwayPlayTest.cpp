// The promise of the time away: a saved game left alone and played through on return earns
// what the same game left running would have earned, within 2 %.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/AwayPlay.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene_render/ScreenFacing.h"
#include "engine/ui/UiGraphic.h"
#include "game/save_game/GameSnapshot.h"
#include "game/workers/WorkerAnimatorSwitcher.h"
#include "game/workers/WorkerPoseRig.h"
#include "support/SavedGames.h"

namespace Orvane::App {
namespace {

using Testing::InProcessLevel;

// One comparison to run: both runs of a test build their game from the same case, so that only the
// way the time passes differs between them. `name` becomes part of the test's name, where
// GoogleTest takes letters, digits and underscores and wants each one unique within its suite.
struct AwayCase {
  const char* name;
  double seconds;
  int openMines;
  int workersPerMine;
  int managerLevel;
  std::int32_t freshStartShares = 0;  // of the income multiplier, from earlier fresh starts
};

// Carries the parameter type and the suite's name; all set-up happens in `EarnedBy`, because each
// test needs two levels and not one.
class TimeAwayEarnsWhatContinuousPlayEarns : public ::testing::TestWithParam<AwayCase> {};

// Gold gained over the case's time in a level of its own. `data` must differ between the calls of
// one test, so that neither run finds files the other left behind.
std::int64_t EarnedBy(const AwayCase& c, bool away, const std::filesystem::path& data) {
  InProcessLevel level(Testing::DefaultLevelFolder(), data);
  level.SetUp();
  Game::SaveGame::SavedGame game = Testing::OpenMinesGame(level, c.openMines, c.workersPerMine, c.managerLevel);
  // Set on the saved game before it is restored, so the income multiplier already holds for the
  // first second played.
  game.freshStart = Game::FreshStart::FreshStartProgress{c.freshStartShares, 0, 0};
  // An empty result means the game was restored. This is an EXPECT because GoogleTest's fatal
  // assertions need a function returning void.
  EXPECT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
  // Read after the restore: the gold that comes with the saved game must not count as earned.
  const std::int64_t before = Game::SaveGame::GoldBalance(level.Scene());
  if (away)
    PlayAwayTime(level.Scene(), c.seconds);
  else
    level.Play(c.seconds);
  return Game::SaveGame::GoldBalance(level.Scene()) - before;
}

TEST_P(TimeAwayEarnsWhatContinuousPlayEarns, WithinTwoPercent) {
  const AwayCase& c = GetParam();
  Testing::ScratchFolder folder;
  const std::int64_t continuous = EarnedBy(c, false, folder.Path() / "a");
  const std::int64_t away = EarnedBy(c, true, folder.Path() / "b");
  // The gold of the continuous run is the divisor below, and a level that earns nothing would
  // prove nothing, so the test stops here at zero.
  ASSERT_GT(continuous, 0) << "the mines earned nothing in " << c.seconds << " s";
  // Cast before dividing, since whole numbers would round the share down to 0. With 50,000 earned
  // continuously and 49,200 away, the difference is 800 / 50,000 = 0.016 and passes; 48,800 would
  // give 0.024 and fail.
  const double difference = std::abs(static_cast<double>(away - continuous)) / static_cast<double>(continuous);
  // Both amounts go into the test report even when the test passes, so a drift within the 2 % can
  // be seen.
  RecordProperty("continuous", std::to_string(continuous));
  RecordProperty("away", std::to_string(away));
  EXPECT_LE(difference, 0.02) << "continuous " << continuous << ", away " << away;
}

INSTANTIATE_TEST_SUITE_P(DefaultLevel, TimeAwayEarnsWhatContinuousPlayEarns,
                         ::testing::Values(AwayCase{"TenMinutesSixMinesManagerLevelTwo", 600.0, 6, 2, 2},
                                           AwayCase{"TwoHoursSixMines", 7200.0, 6, 2, 1},
                                           AwayCase{"TenMinutesNineMinesUpgradedManager", 600.0, 9, 3, 3},
                                           // ×1.62: income the mines make in hundredths of a coin.
                                           AwayCase{"TenMinutesNineMinesAfterFreshStarts", 600.0, 9, 3, 3, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fast-forward (--time-scale) is the same game: a frame of many game seconds runs in the
// catch-up's steps, so its timers and the manager's walks end when they would at normal speed.
TEST(FastForward, EarnsWhatNormalSpeedEarnsWithinTwoPercent) {
  const AwayCase c{"AnHourSixMinesManagerLevelTwo", 3600.0, 6, 2, 2};
  Testing::ScratchFolder folder;
  // Played once at normal speed and used as the yardstick for both scales.
  const std::int64_t normal = EarnedBy(c, false, folder.Path() / "normal");
  ASSERT_GT(normal, 0);
  // 1000 is the largest scale `--time-scale` accepts, so the second round covers the coarsest
  // frames a player can ask for.
  for (const float scale : {20.0f, 1000.0f}) {
    // The cast gives the folders the names `x20` and `x1000`; a float would be written with its
    // decimals.
    InProcessLevel level(Testing::DefaultLevelFolder(),
                         folder.Path() / ("x" + std::to_string(static_cast<int>(scale))));
    level.SetUp();
    const Game::SaveGame::SavedGame game = Testing::OpenMinesGame(level, c.openMines, c.workersPerMine, c.managerLevel);
    ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
    const std::int64_t before = Game::SaveGame::GoldBalance(level.Scene());
    level.PlayFastForward(c.seconds, scale);
    const std::int64_t fast = Game::SaveGame::GoldBalance(level.Scene()) - before;
    const double difference = std::abs(static_cast<double>(fast - normal)) / static_cast<double>(normal);
    EXPECT_LE(difference, 0.02) << "at " << scale << "x: normal speed " << normal << ", fast-forward " << fast;
  }
}

// What one object shows: whether it is active, where it stands, its tint and, for a posed unit,
// the state of its animation. The parts of a unit's drawing (under its ScreenFacing) follow the
// pose's cycle, whose phase depends on frames shown; for those it is enough that the pose drawn
// is the one their controller holds now.
struct ObjectLook {
  // Names joined from the root down, as in `/Level/Tool`. It takes part in the comparison, so an
  // object that was renamed or moved to another parent counts as a difference.
  std::string path;
  bool active = false;
  // Position, rotation and scale stay empty for the parts of a drawing, and two empty values
  // compare equal.
  std::optional<glm::vec3> position;
  std::optional<glm::quat> rotation;
  std::optional<glm::vec3> scale;
  std::optional<Engine::Color> tint;
  std::optional<Engine::AnimatorState> animation;
  // Compares every field exactly, floats included: the two runs must agree to the bit pattern's
  // value, with no tolerance.
  bool operator==(const ObjectLook&) const = default;
};

// GoogleTest picks this up to print a look when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ObjectLook& look) {
  out << look.path << (look.active ? " active" : " inactive");
  if (look.position) out << " at " << look.position->x << ", " << look.position->y << ", " << look.position->z;
  if (look.rotation)
    out << " turned " << look.rotation->w << ", " << look.rotation->x << ", " << look.rotation->y << ", "
        << look.rotation->z;
  if (look.scale) out << " scaled " << look.scale->x << ", " << look.scale->y << ", " << look.scale->z;
  if (look.tint)
    out << " tint " << look.tint->r << ", " << look.tint->g << ", " << look.tint->b << ", " << look.tint->a;
  if (look.animation) out << " animation " << static_cast<int>(*look.animation);
  return out;
}

// Walks the tree depth first, each parent ahead of its children, so the same index in two lists
// means the same object as long as the trees agree.
void Look(Engine::GameObject& object, const std::string& parentPath, bool inDrawing, std::vector<ObjectLook>& out) {
  ObjectLook look;
  look.path = parentPath + "/" + object.Name();
  look.active = object.ActiveSelf();
  if (!inDrawing) {
    look.position = object.GetTransform().Position();
    look.rotation = object.GetTransform().Rotation();
    look.scale = object.GetTransform().LossyScale();
  }
  if (const auto* graphic = object.GetComponent<Engine::UI::UiGraphic>()) look.tint = graphic->Tint();
  auto* rig = object.GetComponent<Game::Workers::WorkerPoseRig>();
  auto* switcher = object.GetComponent<Game::Workers::WorkerAnimatorSwitcher>();
  if (rig && switcher) {
    look.animation = switcher->Animator().State();
    std::vector<glm::mat4> before;
    for (const auto* transform : object.GetComponentsInChildren<Engine::Transform>())
      before.push_back(transform->LocalToWorldMatrix());
    // Applying the controller's current pose again must move nothing. Had the rig been left on an
    // older pose, some matrix would change and the comparison below would fail.
    rig->Apply(switcher->Animator().Pose());
    std::vector<glm::mat4> after;
    for (const auto* transform : object.GetComponentsInChildren<Engine::Transform>())
      after.push_back(transform->LocalToWorldMatrix());
    EXPECT_EQ(before, after) << look.path << " does not show its controller's pose";
  }
  out.push_back(look);
  // The flag starts at the children, so the object holding the `ScreenFacing` still has its own
  // place compared; once set, it holds for the whole branch below.
  const bool childrenInDrawing = inDrawing || object.GetComponent<Engine::ScreenFacing>() != nullptr;
  for (const auto& child : object.Children()) Look(*child, look.path, childrenInDrawing, out);
}

struct AfterAway {
  std::string saved;
  std::int64_t earned = 0;
  std::vector<ObjectLook> looks;  // after one shown frame
};

// Plays the time away and collects what is kept and what is shown. The save is captured before the
// extra frame, so it holds the state exactly at the end of the time away.
AfterAway PlayAway(const AwayCase& c, AwayPresentation presentation, const std::filesystem::path& data) {
  InProcessLevel level(Testing::DefaultLevelFolder(), data);
  level.SetUp();
  EXPECT_EQ(Game::SaveGame::RestoreGame(level.Scene(),
                                        Testing::OpenMinesGame(level, c.openMines, c.workersPerMine, c.managerLevel)),
            std::nullopt);
  AfterAway after;
  const std::int64_t before = Game::SaveGame::GoldBalance(level.Scene());
  PlayAwayTime(level.Scene(), c.seconds, AWAY_STEP_SECONDS, presentation);
  EXPECT_FALSE(level.Scene().PresentationPaused()) << "the pause outlived the time away";
  after.earned = Game::SaveGame::GoldBalance(level.Scene()) - before;
  Game::SaveGame::SavedGame game;
  Game::SaveGame::CaptureGame(level.Scene(), game);
  Game::SaveGame::WriteSavedGame(game, after.saved);
  // One fixed step brings the display up to date after a paused presentation; the looks are taken
  // only then.
  level.Scene().RunFrame(static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS));
  for (const auto& root : level.Scene().Roots()) Look(*root, "", false, after.looks);
  return after;
}

class NothingShownWhileAwayChangesNothingKept : public ::testing::TestWithParam<AwayCase> {};

// Leaving out the work that only shows the game keeps every saved field exactly, and the first
// frame shown afterwards looks as it would have.
TEST_P(NothingShownWhileAwayChangesNothingKept, TheSaveIsTheSameAndTheFirstShownFrameLooksTheSame) {
  const AwayCase& c = GetParam();
  Testing::ScratchFolder folder;
  const AfterAway shown = PlayAway(c, AwayPresentation::Running, folder.Path() / "shown");
  const AfterAway paused = PlayAway(c, AwayPresentation::Paused, folder.Path() / "paused");
  ASSERT_GT(shown.earned, 0) << "the mines earned nothing in " << c.seconds << " s";
  // Exact, unlike the 2 % above: both runs take the same steps and differ only in whether the game
  // is shown.
  EXPECT_EQ(paused.earned, shown.earned);
  EXPECT_EQ(paused.saved, shown.saved);
  // Fatal, because the loop below indexes both lists by the length of one.
  ASSERT_EQ(paused.looks.size(), shown.looks.size());
  for (std::size_t i = 0; i < shown.looks.size(); ++i) EXPECT_EQ(paused.looks[i], shown.looks[i]);
}

INSTANTIATE_TEST_SUITE_P(DefaultLevel, NothingShownWhileAwayChangesNothingKept,
                         ::testing::Values(AwayCase{"TenMinutesSixMines", 600.0, 6, 2, 2},
                                           AwayCase{"TwentyMinutesEveryMineUpgradedManager", 1200.0, 1000, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::App
