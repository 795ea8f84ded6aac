#pragma once
// One mine level of the shaft. It holds the workers dragged into it and opens itself through
// seven stages, each a behaviour on its own child object; it sets all seven up on its first
// update, and from then on each stage decides for itself when it shows and when it completes.
//
// A cell accepts a worker when a neighbouring cell lets it through: the storehouse always does,
// a working cell once its tunnel is ready. The cell's own stage plays no part, so a cell keeps
// accepting workers through all its stages.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/reflect/Reflection.h"
#include "game/work_cells/BaseWorkCell.h"
#include "game/work_cells/StageSequence.h"
#include "game/work_cells/WorkingCellView.h"

namespace Orvane::Game::Maps {
class Map;
}
namespace Orvane::Game::ResourcesSystem {
class ResourcesStorage;
}
namespace Orvane::Game::Workers {
class Worker;
}
namespace Orvane::Game::WorkCells::WorkingCells {
class BaseState;
class NotActivatedState;
class ElevatorState;
class BuildTunnelState;
class ReadyTunnelState;
class RightBridgeState;
class BuildingMineState;
class MiningState;
}  // namespace Orvane::Game::WorkCells::WorkingCells

namespace Orvane::Game::WorkCells {

class MineLevels;

class WorkingCell : public BaseWorkCell, public Engine::Input::IPointerClickHandler {
 public:
  void Init(Maps::Map& map, ResourcesSystem::ResourcesStorage& resourcesStorage);

  // Whether a neighbour lets workers through into this cell (right, left, above, below).
  bool AcceptsWorkers() const;
  // Accepts the worker if a neighbour lets it through, lists it in Workers and tells it this is
  // its cell. A worker belongs to one cell and is listed there once: one accepted here leaves the
  // cell it was in, and one already here stays listed once.
  bool TryPlaceWorker(Workers::Worker& worker);
  // Takes back a worker whose move elsewhere was refused, whatever the neighbours say now: a
  // cell never shuts out the workers it had.
  void ReturnWorker(Workers::Worker& worker);
  // While a worker is dragged, every cell shows whether it would take him.
  enum class DropHint { None, Accepts, Refuses };
  void ShowDropHint(DropHint hint);
  // Takes the worker's first entry out of Workers and tells it it has no cell; a worker not in
  // the cell is ignored.
  void RemovePlaceWorker(Workers::Worker& worker);
  // The player tapped the cell: with the tunnel ready and the mine not being built, offer the
  // mine (greyed out while the gold cannot pay for it); with mining shown, collect the pile.
  // Both checks run on every tap.
  void OnPointerClick();
  // A tap that reaches the cell through its hit shape; the end of a drag is no tap. A tap that
  // does nothing says why in a line (game/GameLines.h).
  void OnPointerClick(const Engine::Input::PointerEventData& eventData) override;
  // The line's key for a tap on the cell now, or empty when the tap offers the mine or
  // collects a pile.
  std::string_view WhyATapDoesNothing() const;

  const std::vector<Engine::Handle<Workers::Worker>>& Workers() const { return workers; }
  WorkingCells::NotActivatedState& NotActivatedState() const;
  WorkingCells::ElevatorState& ElevatorState() const;
  WorkingCells::BuildTunnelState& BuildTunnelState() const;
  WorkingCells::ReadyTunnelState& ReadyTunnelState() const;
  WorkingCells::RightBridgeState& RightBridgeState() const;
  WorkingCells::BuildingMineState& BuildingMineState() const;
  WorkingCells::MiningState& MiningState() const;
  WorkingCellView& UiWidget() const;
  // A fresh array of the seven stages, in the order of the stage sequence.
  std::array<WorkingCells::BaseState*, STAGE_COUNT> States() const;
  // The stage at `index` of the sequence as the level data name it; null where they name none.
  WorkingCells::BaseState* TryState(std::size_t index) const;

  std::int64_t PriceBuildMine() const { return settings.priceBuildMine; }
  // Whether the gold covers the mine's price: a mine is bought only then.
  bool CanAffordMine() const;
  std::int32_t SecondsOpeningTunnelByOneWorker() const { return settings.secondsOpeningTunnelByOneWorker; }
  std::int32_t SecondsOpeningMineByOneWorker() const { return settings.secondsOpeningMineByOneWorker; }
  std::int32_t GoldIncomePerSecond() const { return settings.goldIncomePerSecond; }
  std::int32_t GoldStorageCapacity() const { return settings.goldStorageCapacity; }
  // What a miner brings each second and what the pile holds now: the level data's values, or
  // those of the mine's level where the cell has MineLevels.
  std::int64_t MinerIncomePerSecond() const;
  std::int64_t PileCapacity() const;
  // The cell's mine levels; null where the level gives the cell none.
  MineLevels* Levels() const;
  bool IsBuyMine() const { return isBuyMine; }
  // A saved game: whether the mine was bought (nothing is paid again), and a worker put back
  // into the cell at the end of its list, as he was, without the neighbours' say.
  void RestorePurchase(bool bought) { isBuyMine = bought; }
  void RestoreWorker(Workers::Worker& worker);

  // The cell's level data; a copy of the cell takes these and holds no workers.
  struct Settings {
    std::int64_t priceBuildMine = 100;
    std::int32_t goldIncomePerSecond = 1;
    std::int32_t goldStorageCapacity = 100;
    std::int32_t secondsOpeningTunnelByOneWorker = 60;
    std::int32_t secondsOpeningMineByOneWorker = 60;
    Engine::Handle<WorkingCells::NotActivatedState> notActivatedState;
    Engine::Handle<WorkingCells::ElevatorState> elevatorState;
    Engine::Handle<WorkingCells::BuildTunnelState> buildTunnelState;
    Engine::Handle<WorkingCells::ReadyTunnelState> readyTunnelState;
    Engine::Handle<WorkingCells::RightBridgeState> rightBridgeState;
    Engine::Handle<WorkingCells::BuildingMineState> buildingMineState;
    Engine::Handle<WorkingCells::MiningState> miningState;
    Engine::Handle<WorkingCellView> uiWidget;
    Engine::Handle<Engine::GameObject> dropAcceptsHint;
    Engine::Handle<Engine::GameObject> dropRefusesHint;
  };
  Settings settings;

 protected:
  // The first update: the widget is reset and the stages are set up in sequence order.
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  // The offer's callback: takes the price and marks the mine bought; refused, with nothing
  // taken, when the gold falls short (the view refuses such a press itself).
  void BuyMine();
  void ShowMineAffordability();
  bool PassesHorizontal(const BaseWorkCell& neighbour) const;
  bool PassesVertical(const BaseWorkCell& neighbour) const;
  void AddWorker(Workers::Worker& worker);

  std::vector<Engine::Handle<Workers::Worker>> workers;
  // The mine levels found last: a pile and its views ask for them every tick.
  mutable Engine::Handle<MineLevels> foundLevels;
  Maps::Map* map = nullptr;
  // The gold account's change event, held while the cell lives, keeps the offer's grey current.
  Engine::Handle<ResourcesSystem::ResourcesStorage> goldEvents;
  Engine::SubscriptionId goldSubscription = 0;
  ResourcesSystem::ResourcesStorage* resourcesStorage = nullptr;
  bool isBuyMine = false;
};

}  // namespace Orvane::Game::WorkCells
