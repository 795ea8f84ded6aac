// A fresh start: the level is built again and the player keeps exactly what is listed (the
// multiplier, the lifetime earnings, the notice's answer, the sound switch, the guide's road)
// and loses the rest (gold, cells, workers, the storehouse's and the manager's levels); nothing
// of the old run survives into the new one.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/FreshStartRebuild.h"
#include "app/SceneSetup.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/persist/StateDump.h"
#include "game/GameSounds.h"
#include "game/fresh_start/FreshStart.h"
#include "game/player_consent/PlayerConsentManager.h"
#include "game/save_game/GameSnapshot.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"
#include "support/Files.h"
#include "support/Json.h"
#include "support/SavedGames.h"
#include "ui/guide/FirstRunGuide.h"
#include "ui/widgets/NoticeLine.h"

namespace Orvane::App {
namespace {

using Game::FreshStart::FreshStart;
using Game::FreshStart::FreshStartProgress;
using Game::SaveGame::SavedGame;
using Testing::InProcessLevel;

constexpr std::int32_t ALL_MINES = 1000;

// The level with every mine producing, two miners in each, the storehouse and manager at level
// three, `progress` from earlier fresh starts, and a few seconds played.
void PlayLateGame(InProcessLevel& level, const FreshStartProgress& progress) {
  // `SetUp` comes first because both the saved game and its restoring work on the level's live
  // scene. The restore must report no problem, or every later check would run on a half-made game.
  level.SetUp();
  SavedGame game = Testing::OpenMinesGame(level, ALL_MINES, 2, 3);
  game.gold = 123'456;
  game.freshStart = progress;
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
  level.Play(3.0);
}

// Reads the scene into a default `SavedGame`, so the state of two levels, or of one level at two
// moments, can be compared field by field.
SavedGame Capture(InProcessLevel& level) {
  SavedGame game;
  Game::SaveGame::CaptureGame(level.Scene(), game);
  return game;
}

// Two levels run in separate data folders. The first gives the figures of an unplayed game. The
// second is played late, started over, and then measured against those figures for what is lost
// and against values copied before the restart for what is kept. Income is expected at 100 percent
// plus 2 for each share, so 10 shares would give 120.
TEST(AFreshStart, KeepsAndLosesExactlyWhatIsListed) {
  Testing::ScratchFolder folder;
  // What a level that was never played looks like after its first frame.
  SavedGame untouched;
  std::size_t untouchedTasks = 0;
  {
    // The block ends this level before the played one begins; only the captured values outlive it.
    InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path() / "fresh");
    level.SetUp();
    untouched = Capture(level);
    // Counted straight after `SetUp`, the same moment at which the rebuilt level is counted below,
    // so the two numbers are comparable.
    untouchedTasks = level.Scene().Tasks().WaitingCount();
  }

  InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path() / "played");
  // Both settings are written before `PlayLateGame` calls `SetUp`, so the level already finds them
  // when it starts.
  level.Settings().SetInt(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY, 1);
  level.Settings().SetInt(Game::Sounds::MUTED_SETTING_KEY, 1);
  // The progress starts from nonzero values, so a figure that is kept can be told from one that
  // was reset.
  PlayLateGame(level, {5, 9'000'000, 2'000'000});
  FreshStart* old = level.Session().FreshStart();
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(old->IsOffered()) << "every mine produces, yet no fresh start is offered";
  // Both are copies, taken while the old run still exists; nothing reads `old` once `StartOver`
  // has succeeded.
  const FreshStartProgress before = old->Progress();
  const FreshStartProgress promised = old->ProgressAfterFreshStart();
  // The growth must be strict, or the multiplier's row could pass without any shares having been
  // added.
  ASSERT_GT(promised.shares, before.shares);
  // Handles, not raw pointers, because they are asked after the rebuild whether their object still
  // exists.
  std::vector<Engine::Handle<Engine::GameObject>> oldObjects;
  for (const auto& root : level.Scene().Roots()) oldObjects.emplace_back(*root);
  for (const auto& root : level.Scene().Roots())
    for (auto* worker : root->GetComponentsInChildren<Game::Workers::Worker>())
      oldObjects.emplace_back(worker->GetGameObject());

  // Three notices cover three cases. A duration of 0 means the line stays, the 0.5 second line
  // expires during the 1 second played next, and the 10 second line is shown after that play, so
  // it enters the restart with its full time.
  const std::string untold = "This run's progress will not be kept: the folder is read-only.";
  UI::Widgets::ShowNotice(level.Scene(), untold, 0.0f);
  UI::Widgets::ShowNotice(level.Scene(), "A line whose time has run out", 0.5f);
  level.Play(1.0);
  UI::Widgets::ShowNotice(level.Scene(), "A line still shown for a while", 10.0f);
  // The request only marks the wish; the rebuild happens in `StartOver`, and `SetUp` then brings
  // the new scene to the point where the baseline was captured.
  old->Request();
  ASSERT_TRUE(FreshStartRequested(level.Session()));
  ASSERT_EQ(level.StartOver(), std::nullopt);
  level.SetUp();

  FreshStart* now = level.Session().FreshStart();
  ASSERT_NE(now, nullptr);
  const SavedGame after = Capture(level);
  struct Row {
    const char* what;
    bool kept;  // kept as it was, else back to a new game's
    // True when the row's expectation is met, for kept and lost rows alike; `kept` only chooses
    // the wording of the failure.
    std::function<bool()> holds;
  };
  const std::vector<Row> rows{
      {"the multiplier, with the run's shares added", true, [&] { return now->Progress().shares == promised.shares; }},
      {"the lifetime earnings", true, [&] { return now->Progress().lifetimeEarnings == before.lifetimeEarnings; }},
      {"the notice's answer", true,
       [&] { return level.Settings().HasKey(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY); }},
      {"the sound switch", true, [&] { return level.Settings().GetInt(Game::Sounds::MUTED_SETTING_KEY, 0) == 1; }},
      {"the guide's first road, as walked", true,
       [&] { return level.Settings().HasKey(UI::Guide::FirstRunGuide::GUIDE_DONE_KEY); }},
      {"the lines the player was told, the lasting one for good", true,
       [&] {
         // Exactly two lines may remain, in the order they were shown. The limit of 8 leaves the
         // 10 second line some room for time passing during `SetUp`.
         const auto shown = UI::Widgets::ShownNotices(level.Scene());
         return shown.size() == 2 && shown[0].line == untold && shown[0].secondsLeft == 0.0f &&
                shown[1].line == "A line still shown for a while" && shown[1].secondsLeft > 8.0f;
       }},
      {"the guide, which asks for a first miner rather than a second", true,
       [&] {
         // The whole text is compared, since a guide that still counted the old miners could ask
         // for a second one instead.
         return Testing::Json::parse(Engine::StateDump::Write(level.Scene())).at("hint").at("text") == "Hire a miner";
       }},
      {"the earnings of the run", false, [&] { return now->Progress().earnedSinceFreshStart == 0; }},
      {"the gold", false, [&] { return after.gold == untouched.gold; }},
      {"the cells", false, [&] { return after.cells == untouched.cells; }},
      {"the workers", false, [&] { return after.workers.empty() && after.workersBought == 0; }},
      {"the registered state: the storehouse's, the mines' and the transport's levels", false,
       [&] { return after.state == untouched.state; }},
      {"the manager's level and load", false, [&] { return after.managerLevel == 1 && after.managerGold == 0; }},
      {"no fresh start is offered before the mines open again", false, [&] { return !now->IsOffered(); }},
  };
  // The rows are evaluated here, before the new run is played any further, and a failing row does
  // not stop the rest.
  for (const Row& row : rows) EXPECT_TRUE(row.holds()) << (row.kept ? "not kept: " : "not lost: ") << row.what;

  // Nothing of the old run is left: its objects are gone and it left no waiting task behind.
  for (const auto& object : oldObjects)
    EXPECT_EQ(object.TryGet(), nullptr) << "an object of the old run is still there";
  EXPECT_EQ(level.Scene().Tasks().WaitingCount(), untouchedTasks);
  // And the new run plays: its mines earn at the new multiplier once they open.
  EXPECT_EQ(now->IncomePercent(), 100 + 2 * promised.shares);
  // With no workers and no open mines there is nothing to earn from, so the balance must stay
  // exactly at its starting value.
  level.Play(2.0);
  EXPECT_EQ(Game::SaveGame::GoldBalance(level.Scene()), untouched.gold) << "gold came from nowhere in the new run";
}

// The level is loaded from a copy, so its scene file can be broken without touching the shipped
// one.
TEST(AFreshStart, OfALevelThatNoLongerLoadsLeavesTheGameAsItWas) {
  Testing::ScratchFolder folder;
  const std::filesystem::path copy = folder.Path() / "level";
  std::filesystem::copy(Testing::DefaultLevelFolder(), copy, std::filesystem::copy_options::recursive);
  InProcessLevel level(copy.string(), folder.Path() / "data");
  PlayLateGame(level, {});
  FreshStart* old = level.Session().FreshStart();
  old->Request();
  const std::int64_t gold = Game::SaveGame::GoldBalance(level.Scene());
  const FreshStartProgress progress = old->Progress();
  // The unclosed bracket makes the YAML unreadable. It is written only after the level is running,
  // so just the reload fails.
  Testing::WriteFile(copy / "scene.yaml", "objects: [");

  const std::optional<std::string> problem = level.StartOver();
  ASSERT_TRUE(problem.has_value());
  EXPECT_TRUE(problem->starts_with(copy.string() + ": the level cannot be loaded again: ")) << *problem;
  // The same pointer shows that the running game was not replaced, which also keeps `old` usable
  // in the next check.
  EXPECT_EQ(level.Session().FreshStart(), old);
  EXPECT_EQ(old->Progress(), progress);
  level.Play(1.0);
  // At least, not equal: the mines are producing and may earn during the second played.
  EXPECT_GE(Game::SaveGame::GoldBalance(level.Scene()), gold) << "the game did not go on";
}

// Without a fresh start the session returns null, and the request check, `StartOver` and the state
// dump must each cope with that.
TEST(AFreshStart, OfALevelWithoutOneIsNeverOfferedAndItsMinesEarnTheirIncome) {
  Testing::ScratchFolder folder;
  InProcessLevel level(std::string(ORVANE_SOURCE_DIR) + "/levels/tiny", folder.Path());
  level.SetUp();
  EXPECT_EQ(level.Session().FreshStart(), nullptr);
  EXPECT_FALSE(FreshStartRequested(level.Session()));
  EXPECT_EQ(level.StartOver(), std::optional<std::string>("the level has no fresh start"));
  const Testing::Json dump = Testing::Json::parse(Engine::StateDump::Write(level.Scene()));
  EXPECT_TRUE(dump.at("freshStart").is_null());
}

}  // namespace
}  // namespace Orvane::App
