#pragma once
// The working cell's timer: while the cell's workers dig its tunnel or build its mine, the time
// the work has left at the present number of workers, as "1d 2h 3m 4s" with the zero parts
// left out. It polls its cell every frame and hides its view when no work is timed.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiText.h"

namespace Orvane::Game::WorkCells {
class WorkingCell;
namespace WorkingCells {
class BuildTunnelState;
class BuildingMineState;
}  // namespace WorkingCells
}  // namespace Orvane::Game::WorkCells

namespace Orvane::UI::Widgets {

class CellBuildingProgressUi : public Engine::Behaviour {
 public:
  static constexpr std::size_t TEXT_CAPACITY = 15;

  CellBuildingProgressUi() { text.reserve(TEXT_CAPACITY); }

  // Writes `seconds` as days, hours, minutes and seconds into `out` (cleared first): each part
  // only when above 0, every part but the seconds followed by a blank.
  static void FormatTimeLeft(std::int32_t seconds, std::string& out);

  struct Settings {
    Engine::Handle<Game::WorkCells::WorkingCell> workingCell;
    Engine::Handle<Engine::GameObject> progressStateView;
    Engine::Handle<Engine::UI::UiText> progressText;
  };
  Settings settings;

  // The text last written: "" before any and when no time is left.
  const std::string& Text() const { return text; }

 protected:
  void Start() override;
  void Update() override;
  bool OnlyPresents() const override { return true; }

 private:
  ORVANE_REFLECTED;
  void UpdateSecondsValue(std::int32_t secondsToBuildByOneWorker, float currentPercent);
  void UpdateTimerText(std::int32_t seconds);

  Engine::Handle<Game::WorkCells::WorkingCells::BuildTunnelState> buildingTunnelState;
  Engine::Handle<Game::WorkCells::WorkingCells::BuildingMineState> buildingMineState;
  std::int32_t workersCount = 0;
  std::string text;
};

}  // namespace Orvane::UI::Widgets
