/*
 * Checks level prices from both directions: what a run of steps costs, and how many steps an
 * amount of gold pays for. Both tests walk a table of rows. The second also feeds the answer of
 * AffordableSteps back into PriceOf, so the two methods have to agree with each other and not just
 * with the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/work_cells/LevelPrice.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::GOLD_LIMIT;
using Game::WorkCells::LevelPrice;

TEST(LevelPrice, PricesEachStepByTheGrowthAndRunsOfStepsByTheirSum) {
  struct Case {
    LevelPrice price;
    std::int32_t level;
    std::int32_t steps;
    std::int64_t expected;
  };
  // One step from level n costs the base times the growth to the power n − 1: from level 3 that is
  // 100 × 1.15². What does not fit stays at GOLD_LIMIT.
  const Case cases[] = {
      {{100, 1.15}, 1, 1, 100},
      {{100, 1.15}, 2, 1, 115},
      {{100, 1.15}, 3, 1, 132},  // 132.25
      {{100, 1.15}, 0, 1, 100},  // below level 1 counts as 1
      {{100, 1.15}, 1, 0, 0},
      // ×10 from level 1: 100 + 115 + 132 + 152 + 175 + 201 + 231 + 266 + 306 + 352
      {{100, 1.15}, 1, 10, 2030},
      {{50, 1.0}, 7, 10, 500},
      {{1, 2.0}, 1, 63, GOLD_LIMIT},  // 2^63 − 1 is the limit itself
      {{1, 2.0}, 1, 62, (std::int64_t{1} << 62) - 1},
      {{1, 2.0}, 64, 1, GOLD_LIMIT},  // 2^63 does not fit
      {{GOLD_LIMIT, 1.07}, 1, 10, GOLD_LIMIT},
      {{1000, 1.1}, std::numeric_limits<std::int32_t>::max(), 2, GOLD_LIMIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price.base << " x " << c.price.growth << " from " << c.level << " by "
                                    << c.steps);
    EXPECT_EQ(c.price.PriceOf(c.level, c.steps), c.expected);
  }
}

TEST(LevelPrice, AffordsTheMostStepsTheGoldPaysForAndNeverAPriceAtTheLimit) {
  struct Case {
    LevelPrice price;
    std::int32_t level;
    std::int64_t gold;
    std::int32_t maxSteps;
    std::int32_t expected;
  };
  // A single step priced at GOLD_LIMIT is not sold even for that much gold, yet a sum that lands
  // on the limit is: 63 doubling steps cost 2^63 − 1 and are granted.
  const Case cases[] = {
      {{100, 1.15}, 1, 99, 1000, 0},
      {{100, 1.15}, 1, 100, 1000, 1},
      {{100, 1.15}, 1, 2029, 1000, 9},
      {{100, 1.15}, 1, 2030, 1000, 10},
      {{100, 1.15}, 1, 2030, 4, 4},
      {{100, 1.15}, 1, -5, 1000, 0},
      {{1, 2.0}, 1, GOLD_LIMIT, 1000, 63},  // 2^63 − 1 exactly; the 64th step's price does not fit
      {{1, 2.0}, 1, (std::int64_t{1} << 62) - 1, 1000, 62},
      {{3, 1.0}, 1, GOLD_LIMIT, 5000, 5000},
      {{GOLD_LIMIT, 1.1}, 1, GOLD_LIMIT, 10, 0},
      {{1, 1.0}, std::numeric_limits<std::int32_t>::max() - 1, GOLD_LIMIT, 10, 1},  // the last level there is
      {{1, 1.07}, 700, GOLD_LIMIT, 10, 0},                                          // 1.07^699 is past the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price.base << " x " << c.price.growth << " from " << c.level << " with "
                                    << c.gold);
    const std::int32_t steps = c.price.AffordableSteps(c.level, c.gold, c.maxSteps);
    EXPECT_EQ(steps, c.expected);
    // The answer is the largest: its price is paid, one more step is not.
    if (steps > 0) {
      EXPECT_LE(c.price.PriceOf(c.level, steps), c.gold);
    }
    // Skips the check where no next step exists: from one level below the 32-bit maximum, one step
    // is the last.
    if (steps < c.maxSteps && c.level < std::numeric_limits<std::int32_t>::max() - steps) {
      // With the gold at the limit no price can exceed it, so a price at the limit counts as out
      // of reach too.
      EXPECT_TRUE(c.price.PriceOf(c.level, steps + 1) > c.gold || c.price.PriceOf(c.level, steps + 1) == GOLD_LIMIT);
    }
  }
}

}  // namespace
}  // namespace Orvane::Testing
