/*
 * Turns the progress of a cell's tunnel or mine work into a countdown label. Start takes both
 * build states from the cell, Update picks the one in progress each frame, and UpdateSecondsValue
 * and UpdateTimerText turn its progress into text in a reused buffer. Update stores the worker
 * count first, because the time left is divided by it.
 */
#include "ui/widgets/CellBuildingProgressUi.h"

#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/text/Format.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"

using Orvane::UI::Widgets::CellBuildingProgressUi;

ORVANE_REGISTER_COMPONENT(CellBuildingProgressUi, "CellBuildingProgressUi") {
  auto s = r.Settings(&CellBuildingProgressUi::settings);
  s.Field("workingCell", &CellBuildingProgressUi::Settings::workingCell);
  s.Field("progressStateView", &CellBuildingProgressUi::Settings::progressStateView);
  s.Field("progressText", &CellBuildingProgressUi::Settings::progressText);
}

namespace Orvane::UI::Widgets {

void CellBuildingProgressUi::Start() {
  buildingTunnelState = settings.workingCell->BuildTunnelState();
  buildingMineState = settings.workingCell->BuildingMineState();
}

void CellBuildingProgressUi::Update() {
  // While either state is missing the frame ends here, and the view keeps the active state it had.
  if (!buildingTunnelState || !buildingMineState) return;
  workersCount = static_cast<std::int32_t>(settings.workingCell->Workers().size());
  const auto& tunnel = buildingTunnelState.Get();
  const auto& mine = buildingMineState.Get();
  // The tunnel is tested first, so it wins if both are in progress. The workersCount test also
  // keeps UpdateSecondsValue from dividing by zero.
  if (tunnel.IsBuildingInProgress() && workersCount > 0 && !tunnel.IsCompleted())
    UpdateSecondsValue(settings.workingCell->SecondsOpeningTunnelByOneWorker(), tunnel.CurrentPercent());
  else if (mine.IsBuildingInProgress() && workersCount > 0 && !mine.IsCompleted())
    UpdateSecondsValue(settings.workingCell->SecondsOpeningMineByOneWorker(), mine.CurrentPercent());
  else
    settings.progressStateView->SetActive(false);
}

void CellBuildingProgressUi::UpdateSecondsValue(std::int32_t secondsToBuildByOneWorker, float currentPercent) {
  // currentPercent is a fraction from 0 to 1. With 120 seconds for one worker, 4 workers and 0.25
  // done, 0.75 * 30 = 22.5 seconds are left, shown as 23.
  const float left =
      (1.0f - currentPercent) * (static_cast<float>(secondsToBuildByOneWorker) / static_cast<float>(workersCount));
  UpdateTimerText(static_cast<std::int32_t>(std::ceil(left)));
  settings.progressStateView->SetActive(true);
}

void CellBuildingProgressUi::FormatTimeLeft(std::int32_t seconds, std::string& out) {
  out.clear();
  Engine::Text::AppendTimeLeft(out, seconds);
}

void CellBuildingProgressUi::UpdateTimerText(std::int32_t seconds) {
  // Rewritten in place: the buffer keeps its capacity from frame to frame.
  FormatTimeLeft(seconds, text);
  if (Engine::UI::UiText* label = settings.progressText.TryGet()) label->SetText(text);
}

}  // namespace Orvane::UI::Widgets
