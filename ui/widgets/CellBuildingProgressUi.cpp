#include "ui/widgets/CellBuildingProgressUi.h"

#include <cmath>

#include "engine/Registration.h"
#include "engine/text/Format.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"

using Orvane::UI::Widgets::CellBuildingProgressUi;

ORVANE_REGISTER_COMPONENT(CellBuildingProgressUi, "CellBuildingProgressUi") {
  r.Field("workingCell", &CellBuildingProgressUi::workingCell);
  r.Field("progressStateView", &CellBuildingProgressUi::progressStateView);
  r.Field("progressText", &CellBuildingProgressUi::progressText);
}

namespace Orvane::UI::Widgets {

void CellBuildingProgressUi::Start() {
  buildingTunnelState = workingCell->BuildTunnelState();
  buildingMineState = workingCell->BuildingMineState();
}

void CellBuildingProgressUi::Update() {
  if (!buildingTunnelState || !buildingMineState) return;
  workersCount = static_cast<std::int32_t>(workingCell->Workers().size());
  const auto& tunnel = buildingTunnelState.Get();
  const auto& mine = buildingMineState.Get();
  if (tunnel.IsBuildingInProgress() && workersCount > 0 && !tunnel.IsCompleted())
    UpdateSecondsValue(workingCell->SecondsOpeningTunnelByOneWorker(), tunnel.CurrentPercent());
  else if (mine.IsBuildingInProgress() && workersCount > 0 && !mine.IsCompleted())
    UpdateSecondsValue(workingCell->SecondsOpeningMineByOneWorker(), mine.CurrentPercent());
  else
    progressStateView->SetActive(false);
}

void CellBuildingProgressUi::UpdateSecondsValue(std::int32_t secondsToBuildByOneWorker, float currentPercent) {
  const float left = (1.0f - currentPercent) *
                     (static_cast<float>(secondsToBuildByOneWorker) / static_cast<float>(workersCount));
  UpdateTimerText(static_cast<std::int32_t>(std::ceil(left)));
  progressStateView->SetActive(true);
}

void CellBuildingProgressUi::FormatTimeLeft(std::int32_t seconds, std::string& out) {
  out.clear();
  Engine::Text::AppendTimeLeft(out, seconds);
}

void CellBuildingProgressUi::UpdateTimerText(std::int32_t seconds) {
  // Rewritten in place: the buffer keeps its capacity from frame to frame.
  FormatTimeLeft(seconds, text);
  if (Engine::UI::UiText* label = progressText.TryGet()) label->SetText(text);
}

}  // namespace Orvane::UI::Widgets
