/*
 * Checks what a tap on a worker or a manager does, from the click to the upgrade effect. A click
 * goes through OnPointerClick to the recording opener, which notes whether a manager was tapped
 * and holds the callback the unit passed in. The second test then calls that callback itself, in
 * place of a screen, and steps time by hand to watch the effect object. Every case builds a fresh
 * Units, so no recorded opening carries over to the next.
 */
#include "game/workers/common/BaseUnit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/Level.h"
#include "game/workers/Worker.h"
#include "game/workers/common/IUnitScreenOpener.h"
#include "game/workers/manager/ManagerUnit.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::Workers::Common::BaseUnit;

// Stands in for the screen switcher: records each opening of the unit screen and keeps the
// close callback of the last.
class UnitScreenOpener final : public Game::Workers::Common::IUnitScreenOpener {
 public:
  void ShowUnitScreen(std::function<void(bool wasUpgraded)> closed, bool isManagerUnit) override {
    openedForManager.push_back(isManagerUnit);
    onClosed = std::move(closed);
  }
  std::vector<bool> openedForManager;
  std::function<void(bool wasUpgraded)> onClosed;
};

// A storehouse, which creates the manager on its first update, and a worker with an upgrade
// effect, both tapped through `opener`.
struct Units {
  Units() {
    level.Root().AddComponent<Game::Level>();
    storehouse = &level.AddStorehouse({0, 0}, "{StorehouseCell.managerPrefab: manager}");
    level.Compose();
    worker = &level.AddWorker();
    vfx = &worker->GetGameObject().CreateChild("UpgradeVFX");
    // Hidden from the start, so finding it active later means the unit switched it on.
    vfx->SetActive(false);
    worker->settings.upgradeVfx = *vfx;
    // The storehouse makes its manager during an update, so ManagerUnit() is read after this frame
    // and not straight after Compose().
    level.RunFrames(1);
    manager = storehouse->ManagerUnit();
    worker->Init(&opener);
    // ManagerUnit has an Init of its own that takes the map and the gold; the cast picks the one
    // from BaseUnit that takes the opener.
    if (manager) static_cast<BaseUnit&>(*manager).Init(&opener);
  }
  UnitScreenOpener opener;  // outlives the units that hold it
  CellLevel level;
  Game::WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  Game::Workers::Manager::ManagerUnit* manager = nullptr;  // null if the storehouse made none
  Game::Workers::Worker* worker = nullptr;
  Engine::GameObject* vfx = nullptr;
};

TEST(BaseUnit, ATapOpensTheUnitScreenForThatUnitButTheEndOfADragOpensNothing) {
  struct Case {
    const char* what;
    bool manager, dragging;
    std::vector<bool> opened;
  };
  const std::vector<Case> cases{
      {"a worker tapped", false, false, {false}},
      {"a worker released at the end of his drag", false, true, {}},
      {"the manager tapped", true, false, {true}},
      {"a drag ending on the manager", true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Units units;
    ASSERT_NE(units.manager, nullptr);
    // Both branches must give one type: the manager is cast to BaseUnit& and the worker then
    // converts to it.
    BaseUnit& unit = c.manager ? static_cast<BaseUnit&>(*units.manager) : *units.worker;
    unit.OnPointerClick(c.dragging);
    EXPECT_EQ(units.opener.openedForManager, c.opened);
  }
}

TEST(BaseUnit, ShowsItsUpgradeEffectAQuarterSecondAfterTheScreenClosesWithAnUpgradeOnly) {
  // Two eighths add up to exactly 0.25 in binary floating point, so the second frame lands on the
  // quarter second with no rounding to tip it either way.
  constexpr float EIGHTH = 0.125f;
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded ? "upgraded" : "closed without an upgrade");
    Units units;
    units.worker->OnPointerClick(false);
    ASSERT_TRUE(units.opener.onClosed);
    units.opener.onClosed(upgraded);
    units.level.RunFrames(1, EIGHTH);
    EXPECT_FALSE(units.vfx->ActiveSelf()) << "an eighth of a second later";
    units.level.RunFrames(1, EIGHTH);
    EXPECT_EQ(units.vfx->ActiveSelf(), upgraded) << "a quarter of a second later";
    // Two more seconds show that the effect stays on after an upgrade, and that no late timer
    // starts it after a plain close.
    units.level.RunSeconds(2.0f);
    EXPECT_EQ(units.vfx->ActiveSelf(), upgraded) << "and after";
  }
}

}  // namespace
}  // namespace Orvane::Testing
