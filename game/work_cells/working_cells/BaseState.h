#pragma once
// The common base of a working cell's stages. A stage is a behaviour on its own scene object
// under the cell; it is active while that object is active by its own flag, and only then do
// its visuals show and its per-frame logic run. IsCompleted is set by the stage itself, once,
// and never cleared.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Orvane::Game::WorkCells {
class WorkingCell;
}

namespace Orvane::Game::WorkCells::WorkingCells {

class BaseState : public Engine::Behaviour {
 public:
  ~BaseState() override = 0;

  bool IsCompleted() const { return isCompleted; }
  bool IsActive() const { return GetGameObject().ActiveSelf(); }

  // Stores the cell and deactivates the stage's object. Every stage calls this first, then
  // starts its own waiting or logic.
  virtual void Setup(WorkCells::WorkingCell& workingCell);
  // A saved game puts the stage back as it was: shown or hidden, completed or not. A stage that
  // was shown or completed had already been entered, so its own wait for that moment must not
  // enter it a second time (EnteredByRestore). Called after Setup.
  void RestoreStage(bool shown, bool completed);

 protected:
  BaseState() = default;

  Engine::GameObject& Root() const { return GetGameObject(); }
  WorkCells::WorkingCell& WorkingCell() const { return workingCell.Get(); }
  void SetCompleted() { isCompleted = true; }
  bool EnteredByRestore() const { return enteredByRestore; }

 private:
  Engine::Handle<WorkCells::WorkingCell> workingCell;
  bool isCompleted = false;
  bool enteredByRestore = false;
};

inline BaseState::~BaseState() = default;

}  // namespace Orvane::Game::WorkCells::WorkingCells
