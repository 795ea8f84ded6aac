#pragma once
// Stage 3: the tunnel is open. Completed, together with IsReadyTunnel, in the frame the digging
// completes (its check runs after the per-frame updates); shown until the mine is built, while
// IsReadyTunnel stays set for good. While the mine is neither bought nor offered, its optional
// `tapBadge` invites the player to tap the cell.
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "game/work_cells/working_cells/BaseState.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class ReadyTunnelState : public BaseState {
 public:
  void Setup(WorkCells::WorkingCell& workingCell) override;

  bool IsReadyTunnel() const { return isReadyTunnel; }
  void SetIsReadyTunnel(bool value) { isReadyTunnel = value; }
  // Whether the badge inviting a tap shows; false without a badge.
  bool IsTapBadgeShown() const;

  // The stage's level data; a copy takes these, with the tunnel not ready.
  struct Settings {
    Engine::Handle<Engine::GameObject> tapBadge;
  };
  Settings settings;

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
  Engine::Task<> WaitForTunnelAsync();
  void UpdateTapBadge();

  bool isReadyTunnel = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
