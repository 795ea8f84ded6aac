#pragma once
// A miner the player buys and drags into working cells. It belongs to at most one cell at a
// time, and chooses every frame, from its cell's stages, whether to work (pickaxe shown, mining
// pose) or to stand idle.
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "game/workers/WorkerAnimatorSwitcher.h"
#include "game/workers/common/BaseUnit.h"

namespace Orvane::Game::WorkCells {
class WorkingCell;
}

namespace Orvane::Game::Workers {

class Worker : public Common::BaseUnit {
 public:
  // Called by the cell that accepts the worker.
  void SetWorkingCell(WorkCells::WorkingCell& workingCell);
  // Called by the cell that lets the worker go; the argument is not used.
  void ResetWorkingCell(WorkCells::WorkingCell& workingCell);
  void DoMove();

  // Whether the worker belongs to a cell now.
  bool HasWorkingCell() const { return !isWorkingCellNotSet; }
  // The cell last assigned, kept after the worker leaves it; null before the first.
  WorkCells::WorkingCell* WorkingCell() const { return workingCell.TryGet(); }
  // A refused worker walks back to where his drag began while already listed in his cell again:
  // the cell counts him, but its stages leave his position to the walk until it ends, and he
  // stands idle meanwhile.
  void SetWalkingBack(bool walking) { walkingBack = walking; }
  bool IsWalkingBack() const { return walkingBack; }
  WorkerAnimatorSwitcher& AnimatorSwitcher() const { return workerSettings.animatorSwitcher.Get(); }
  bool IsPickaxeShown() const { return workerSettings.pickaxeRoot->ActiveSelf(); }

  // The worker's level data; a copy takes these (and the unit's) and belongs to no cell.
  struct WorkerSettings {
    Engine::Handle<WorkerAnimatorSwitcher> animatorSwitcher;
    Engine::Handle<Engine::GameObject> pickaxeRoot;
  };
  WorkerSettings workerSettings;

 protected:
  void Update() override;
  // Update only picks the animation and shows or hides the pickaxe, from the cell's state as it
  // stands; it also clears any walk trigger left from frames nobody saw.
  bool OnlyPresents() const override { return true; }

 private:
  ORVANE_REFLECTED;
  bool ShouldWork() const;
  void DoIdle();
  void DoMining();

  Engine::Handle<WorkCells::WorkingCell> workingCell;
  bool isWorkingCellNotSet = true;
  bool walkingBack = false;
};

}  // namespace Orvane::Game::Workers
