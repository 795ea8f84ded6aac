#pragma once
// Stage 3: the tunnel is open. Completed, together with IsReadyTunnel, in the frame the digging
// completes (its check runs after the per-frame updates); shown until the mine is built, while
// IsReadyTunnel stays set for good.
#include "engine/Task.h"
#include "game/work_cells/working_cells/BaseState.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class ReadyTunnelState : public BaseState {
 public:
  void Setup(WorkCells::WorkingCell& workingCell) override;

  bool IsReadyTunnel() const { return isReadyTunnel; }
  void SetIsReadyTunnel(bool value) { isReadyTunnel = value; }

 protected:
  void Update() override;

 private:
  Engine::Task<> WaitForTunnelAsync();

  bool isReadyTunnel = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
