/*
 * Runs level checks through ValidateLevel() and compares the exact fault lines. A check is
 * registered under a name, gets the loaded level and a report, and adds its faults to that report;
 * ValidateLevel() returns them as text, with an empty list for a clean level. Registration
 * outlives the call that made it, so ScopedCheck takes each check out again when its test ends,
 * even after a failed assertion.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LevelSourcesFixture.h"
#include "LevelTestComponents.h"
#include "engine/level/LevelChecks.h"
#include "engine/level/LevelLoader.h"

namespace Orvane::Engine::Testing {
namespace {

// Registers a check for one test and removes it after.
class ScopedCheck {
 public:
  // The parameter hides the member and has been moved from by the time the body runs, so the
  // registration has to read `this->name`.
  ScopedCheck(std::string name, LevelCheck check) : name(std::move(name)) {
    LevelChecks::Register(this->name, std::move(check));
  }
  ~ScopedCheck() { LevelChecks::Unregister(name); }

 private:
  std::string name;
};

void StorageExists(const LoadedLevel& level, LevelCheckReport& report) {
  for (const auto& root : level.roots)
    if (!root->GetComponentsInChildren<ProbeStorage>().empty()) return;
  report.Error("the level has no ProbeStorage");
}

void PricesBelowAThousand(const LoadedLevel& level, LevelCheckReport& report) {
  for (const auto& root : level.roots)
    for (ProbeCell* cell : root->GetComponentsInChildren<ProbeCell>())
      if (cell->price >= 1000) report.Error(cell->GetGameObject(), "ProbeCell.price", "expected a price below 1000");
}

TEST(LevelChecks, ValidationRunsEveryRegisteredCheckOnACleanLevel) {
  ScopedCheck storage("storage exists", StorageExists);
  ScopedCheck prices("prices below a thousand", PricesBelowAThousand);
  EXPECT_EQ(ValidateLevel(MakeSources(R"(objects:
  - Level:
      children:
        - Cheap: {components: {ProbeCell: {price: 5}}}
        - Dear: {template: cell, set: {ProbeCell.price: 5000}}
)",
                                      {{"cell", CELL_TEMPLATE}})),
            (std::vector<std::string>{
                "levels/x/scene.yaml: the level has no ProbeStorage",
                "levels/x/scene.yaml:5:11: Level/Dear: ProbeCell.price: expected a price below 1000",
            }));
  EXPECT_EQ(ValidateLevel(MakeSources("objects:\n  - S: {components: {ProbeStorage: {}}}\n")),
            std::vector<std::string>{});
}

TEST(LevelChecks, ChecksRunOnlyWhenTheLevelLoads) {
  bool ran = false;
  // The price 0 stops the load, so the result holds the loader's error alone and the flag stays
  // false.
  ScopedCheck probe("records a run", [&](const LoadedLevel&, LevelCheckReport&) { ran = true; });
  EXPECT_EQ(
      ValidateLevel(MakeSources("objects:\n  - A: {components: {ProbeCell: {price: 0}}}\n")),
      std::vector<std::string>{"levels/x/scene.yaml:2:41: A: ProbeCell.price: expected an integer above 0, got 0"});
  EXPECT_FALSE(ran);
}

TEST(LevelChecks, ACheckThatThrowsIsReportedAsAFault) {
  ScopedCheck failing("grid", [](const LoadedLevel&, LevelCheckReport&) { throw std::runtime_error("no grid"); });
  EXPECT_EQ(ValidateLevel(MakeSources("objects:\n  - A: {}\n")),
            std::vector<std::string>{"levels/x/scene.yaml: level check 'grid' failed: no grid"});
}

TEST(LevelChecks, ChecksOfOneRunShareWhatTheFirstDerivedAndTheNextRunDerivesItAgain) {
  struct Gathered {
    int made = 0;
    std::size_t roots = 0;
  };
  int made = 0;
  std::vector<const Gathered*> seen;
  const auto gather = [&](const LoadedLevel&, LevelCheckReport& report) {
    // Shared<Gathered>() calls the function when the run has no Gathered yet and returns the
    // stored one after that, so in one run `made` goes up to 1 and both checks get the same
    // address. Once the run is over the pointers in `seen` are compared, not followed.
    const Gathered& gathered = report.Shared<Gathered>([&](const LoadedLevel& level) {
      return Gathered{++made, level.roots.size()};
    });
    seen.push_back(&gathered);
    EXPECT_EQ(gathered.roots, 2u);
  };
  ScopedCheck first("gathers first", gather);
  ScopedCheck second("gathers second", gather);
  const auto sources = MakeSources("objects:\n  - A: {}\n  - B: {}\n");
  EXPECT_EQ(ValidateLevel(sources), std::vector<std::string>{});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]) << "the second check of the run gets the first one's";
  EXPECT_EQ(made, 1);
  EXPECT_EQ(ValidateLevel(sources), std::vector<std::string>{});
  EXPECT_EQ(made, 2) << "a new run derives it anew";
}

}  // namespace
}  // namespace Orvane::Engine::Testing
