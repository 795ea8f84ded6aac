/*
 * Checks what a new worker costs, when one can be bought and where he appears. The price formula
 * is tested alone with a table of values; the purchases run on a SpawnerLevel, which joins a
 * spawner to a gold balance. There a first frame has to run before the spawner quotes a price or
 * sells. A purchase then takes the gold, creates the worker and moves on to the next price, all
 * within the call. The last test builds a faulty level by hand and reads the messages of the level
 * checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "support/Json.h"
#include "engine/persist/StateDump.h"
#include "engine/level/LevelChecks.h"
#include "game/workers/WorkersSpawner.h"
#include "game/workers/common/WorkerDragger.h"
#include "support/game/SpawnerLevel.h"

namespace Orvane::Testing {
namespace {

using Game::Workers::WorkersSpawner;

constexpr std::int64_t HIGHEST = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t LOWEST = std::numeric_limits<std::int64_t>::min();

// The expected price is initialCost x expPower ^ exponent, rounded: 100 x 1.5 ^ 5 = 759.375 gives
// 759. Despite its name, expPower is the base.
struct CostCase {
  std::int64_t initialCost;
  float expPower;
  std::int32_t exponent;
  std::int64_t expected;
};

class ExponentialCostCases : public testing::TestWithParam<CostCase> {};

TEST_P(ExponentialCostCases, RoundsToNearestWithTiesToEvenAndSaturatesBeyondTheRange) {
  const CostCase& c = GetParam();
  EXPECT_EQ(WorkersSpawner::ExponentialCost(c.initialCost, c.expPower, c.exponent), c.expected);
}

// Results beyond the range stop at the nearer limit: 2^63 gives HIGHEST and -2^70 gives LOWEST.
// Zero times infinity is not a number, and such results also give HIGHEST, which makes the worker
// unaffordable instead of free.
INSTANTIATE_TEST_SUITE_P(
    Prices, ExponentialCostCases,
    testing::Values(
        CostCase{100, 1.5f, 0, 100}, CostCase{100, 1.5f, 1, 150}, CostCase{100, 1.5f, 2, 225},
        CostCase{100, 1.5f, 3, 338},  // 337.5, to the even neighbour
        CostCase{100, 1.5f, 4, 506}, CostCase{100, 1.5f, 5, 759},
        CostCase{5, 0.5f, 1, 2},                                                       // 2.5, to the even neighbour
        CostCase{1, 2.0f, 30, 1 << 30}, CostCase{1, 2.0f, 31, std::int64_t{1} << 31},  // past 32 bits, prices go on
        CostCase{100, 2.0f, 40, std::int64_t{100} << 40}, CostCase{1 << 30, 4.0f, 1, std::int64_t{1} << 32},
        CostCase{1, 2.0f, 62, std::int64_t{1} << 62}, CostCase{1, 2.0f, 63, HIGHEST},  // 2^63 is one past the range
        CostCase{HIGHEST, 2.0f, 1, HIGHEST}, CostCase{1, std::numeric_limits<float>::infinity(), 1, HIGHEST},
        CostCase{0, std::numeric_limits<float>::infinity(), 1, HIGHEST},  // not a number
        CostCase{1, std::numeric_limits<float>::quiet_NaN(), 1, HIGHEST},
        CostCase{-1, 2.0f, 63, LOWEST},  // -2^63 itself is in range
        CostCase{-1, 2.0f, 70, LOWEST}));

TEST(WorkersSpawner, BeforeItsFirstUpdateThePriceIsZeroAndNothingCanBeBought) {
  SpawnerLevel setup;
  setup.level.Gold().AddGold(1000);
  // A price of zero here means not known yet, not free: the purchase is refused although there is
  // gold for it.
  EXPECT_EQ(setup.spawner->SpawnCost(), 0);
  EXPECT_FALSE(setup.spawner->CanSpawn());
  EXPECT_FALSE(setup.spawner->TrySpawnUnit());
  setup.level.RunFrames(1);
  EXPECT_EQ(setup.spawner->SpawnCost(), 10);
  EXPECT_TRUE(setup.spawner->CanSpawn());
}

TEST(WorkersSpawner, PricesFollowTheListThenGrowExponentiallyFromTheInitialCost) {
  SpawnerLevel setup;
  setup.level.Gold().AddGold(100000);
  setup.level.RunFrames(1);
  std::vector<std::int32_t> paid;
  for (int i = 0; i < 8; ++i) {
    const std::int32_t before = setup.level.Gold().GetGoldValue();
    // Read before buying, since a successful purchase already moves the spawner on to the next
    // price.
    paid.push_back(setup.spawner->SpawnCost());
    ASSERT_TRUE(setup.spawner->TrySpawnUnit());
    EXPECT_EQ(setup.level.Gold().GetGoldValue(), before - paid.back());
  }
  // Two listed prices come first, then the formula with exponents from 0. Each price is worked out
  // anew from the initial 100, not from the last rounded one: 100 x 1.5 ^ 4 = 506.25 gives 506,
  // where 338 x 1.5 would give 507.
  EXPECT_EQ(paid, (std::vector<std::int32_t>{10, 20, 100, 150, 225, 338, 506, 759}));
  EXPECT_EQ(setup.spawner->SpawnCost(), 1139);  // 1139.0625
}

TEST(WorkersSpawner, WithoutListedPricesTheFirstPriceIsTheInitialCost) {
  // With an empty list the first purchase already uses exponent 0, so 100 x 2 ^ 0 = 100 and then
  // 200.
  SpawnerLevel setup({}, 100, 2.0f);
  setup.level.Gold().AddGold(1000);
  setup.level.RunFrames(1);
  EXPECT_EQ(setup.spawner->SpawnCost(), 100);
  ASSERT_TRUE(setup.spawner->TrySpawnUnit());
  EXPECT_EQ(setup.spawner->SpawnCost(), 200);
}

TEST(WorkersSpawner, SpawnPointsAreUsedInTurn) {
  SpawnerLevel setup;
  setup.level.Gold().AddGold(100000);
  setup.level.RunFrames(1);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(setup.spawner->TrySpawnUnit());
  const auto workers = setup.Workers();
  ASSERT_EQ(workers.size(), 5u);
  // Three points for five workers: after the last point the turn goes back to the first. The
  // comparison relies on the workers being listed in the order they were bought.
  const std::vector<std::size_t> expectedPoints{0, 1, 2, 0, 1};
  for (std::size_t i = 0; i < workers.size(); ++i) {
    EXPECT_EQ(workers[i]->GetTransform().Position(), setup.points[expectedPoints[i]]) << "worker " << i;
    EXPECT_EQ(workers[i]->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NE(workers[i]->GetComponent<Game::Workers::Common::WorkerDragger>(), nullptr);
    EXPECT_FALSE(workers[i]->GetComponent<Game::Workers::Worker>()->HasWorkingCell());
  }
}

TEST(WorkersSpawner, GoldEqualToThePriceBuysAndLeavesNothing) {
  SpawnerLevel setup;
  setup.level.Gold().AddGold(10);
  setup.level.RunFrames(1);
  EXPECT_TRUE(setup.spawner->CanSpawn());
  ASSERT_TRUE(setup.spawner->TrySpawnUnit());
  EXPECT_EQ(setup.level.Gold().GetGoldValue(), 0);
  EXPECT_EQ(setup.spawner->SpawnCost(), 20);
  EXPECT_FALSE(setup.spawner->CanSpawn());
}

TEST(WorkersSpawner, AnUnaffordablePurchaseChangesNothing) {
  SpawnerLevel setup;
  setup.level.Gold().AddGold(9);
  setup.level.RunFrames(1);
  EXPECT_FALSE(setup.spawner->TrySpawnUnit());
  EXPECT_EQ(setup.level.Gold().GetGoldValue(), 9);
  // The refused purchase must not use up a listed price either, or the next one would cost 20.
  EXPECT_EQ(setup.spawner->SpawnCost(), 10);
  EXPECT_TRUE(setup.Workers().empty());
}

TEST(WorkersSpawner, EveryChangeOfTheBalanceAnnouncesTheAvailabilityAgain) {
  SpawnerLevel setup;
  setup.level.RunFrames(1);
  EXPECT_EQ(setup.announcements, 1);
  // No frame runs between the changes and the counts, so the announcement is made within the
  // change itself.
  setup.level.Gold().AddGold(1);  // still unaffordable: announced all the same
  EXPECT_EQ(setup.announcements, 2);
  EXPECT_FALSE(setup.spawner->CanSpawn());
  setup.level.Gold().AddGold(9);
  EXPECT_EQ(setup.announcements, 3);
  EXPECT_TRUE(setup.spawner->CanSpawn());
}

TEST(WorkersSpawner, ASaturatedPriceStaysUnaffordable) {
  // The first price is 2^62, still in range and affordable. The second would be 2^62 x 4 = 2^64
  // and is held at HIGHEST.
  SpawnerLevel setup({}, std::int64_t{1} << 62, 4.0f);
  setup.level.Gold().AddGold(HIGHEST);
  setup.level.Gold().RemoveGold(1);
  setup.level.RunFrames(1);
  ASSERT_TRUE(setup.spawner->TrySpawnUnit());
  EXPECT_EQ(setup.spawner->SpawnCost(), HIGHEST);
  EXPECT_FALSE(setup.spawner->CanSpawn());
  EXPECT_FALSE(setup.spawner->TrySpawnUnit());
  // Not even with the balance at the limit as well.
  setup.level.Gold().AddGold(HIGHEST - setup.level.Gold().GetGoldValue());
  // Balance and price are now equal, which buys at any ordinary price. At HIGHEST it must not,
  // because that value stands for a price too large to express.
  ASSERT_EQ(setup.level.Gold().GetGoldValue(), HIGHEST);
  EXPECT_FALSE(setup.spawner->CanSpawn());
  EXPECT_FALSE(setup.spawner->TrySpawnUnit());
}

TEST(WorkersSpawner, TheDumpShowsThePriceAndTheAvailability) {
  SpawnerLevel setup;
  setup.level.Gold().AddGold(15);
  setup.level.RunFrames(1);
  ASSERT_TRUE(setup.spawner->TrySpawnUnit());
  // Taken after the purchase: 15 - 10 leaves 5 gold against a next price of 20, so the dump has to
  // show the state as it is now and not as it was at the start.
  const Testing::Json dump = Testing::Json::parse(Engine::StateDump::Write(setup.level.GetScene()));
  EXPECT_EQ(Testing::WholeNumber(dump.at("spawner").at("cost")), 20);
  EXPECT_FALSE(dump.at("spawner").at("canSpawn").get<bool>());
  EXPECT_EQ(Testing::WholeNumber(dump.at("gold")), 5);
}

}  // namespace
}  // namespace Orvane::Testing

namespace Orvane::Testing {
namespace {

TEST(WorkersSpawnerLevelCheck, ASpawnerWithoutSpawnPointsOrWorkerTemplateIsALevelFault) {
  Engine::LoadedLevel level;
  // Only text for the messages here; the level is put together in memory and no scene is loaded
  // from this path.
  level.sceneFile = "levels/x/scene.yaml";
  auto root = std::make_unique<Engine::GameObject>("Level");
  // The spawner keeps its default settings, so both fields are unset. It is added before root is
  // moved into the level, after which the local pointer is empty.
  root->CreateChild("Spawner").AddComponent<WorkersSpawner>();
  level.roots.push_back(std::move(root));
  Engine::LevelErrors errors;
  Engine::LevelChecks::Run(level, errors);
  // Both faults come out of one run, so the first does not hide the second. The lines are compared
  // whole and in order, so a change of wording or of the order of checks shows up here.
  EXPECT_EQ(errors.Lines(),
            (std::vector<std::string>{
                "levels/x/scene.yaml: Level/Spawner: WorkersSpawner.spawnPoints: expected at least one "
                "spawn point",
                "levels/x/scene.yaml: Level/Spawner: WorkersSpawner.workerPrefab: expected the worker's "
                "template (a template with a Worker at its root)",
            }));
}

}  // namespace
}  // namespace Orvane::Testing
