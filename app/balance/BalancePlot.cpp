/*
 * Draws each strategy's minute rows as curves in a panel of its own and saves the picture from a
 * headless window. DrawBalancePlot sizes the window by the number of reports and gives each panel
 * its left edge. DrawPanel finds the panel's largest values first, because every later position
 * goes through the scale made from them. What is drawn later covers what came before, so the order
 * runs from shading and axes to curves and dots.
 */
#include "app/balance/BalancePlot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Window.h"

namespace Orvane::App::Balance {
namespace {

using Engine::Color;
using Engine::Rect;

// In pixels. The margins leave a plot of 470 by 410 in each panel.
constexpr float PANEL_WIDTH = 560, HEIGHT = 520, LEFT = 70, RIGHT = 20, TOP = 60, BOTTOM = 50;
const Color EARNED(0.1f, 0.45f, 0.2f);
const Color BY_MANAGER(0.15f, 0.35f, 0.8f);
const Color GOLD(0.55f, 0.4f, 0.05f);
const Color MINE(0.85f, 0.35f, 0.1f);

// Cuts off rather than rounds, and changes unit only from ten of the next one up, so at least two
// digits stay: 9999 is written in full, 12999 becomes 12k.
std::string Short(std::int64_t value) {
  if (value >= 10'000'000'000) return fmt::format("{}G", value / 1'000'000'000);
  if (value >= 10'000'000) return fmt::format("{}M", value / 1'000'000);
  if (value >= 10'000) return fmt::format("{}k", value / 1'000);
  return std::to_string(value);
}

void DrawPanel(Engine::Render::Canvas& canvas, const StrategyReport& report, float originX) {
  const Rect plot{originX + LEFT, TOP, PANEL_WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM};
  canvas.FillRect(plot, Color::WHITE);
  // Starting at 1 keeps the scale from dividing by zero when no gold was ever held or earned;
  // `maxMinute` is kept at 1 or more for the same reason.
  std::int64_t maxGold = 1;
  const int maxMinute = std::max(1, report.minutes.empty() ? 1 : report.minutes.back().minute);
  for (const MinuteRow& row : report.minutes) maxGold = std::max({maxGold, row.earned, row.gold});
  // Screen y grows downwards, so the share of gold is taken from 1: `maxGold` lands on y 60 and
  // zero on y 470. Negative gold is drawn on the axis.
  auto at = [&](double minute, std::int64_t gold) {
    return glm::vec2(plot.x + plot.width * static_cast<float>(minute / maxMinute),
                     plot.y + plot.height * (1.0f - static_cast<float>(std::max<std::int64_t>(gold, 0)) /
                                                        static_cast<float>(maxGold)));
  };
  for (std::size_t i = 1; i < report.minutes.size(); ++i)
    if (report.minutes[i].away) {
      // A row marked away shades the stretch from the row before it, over the full height of the
      // plot.
      const glm::vec2 from = at(report.minutes[i - 1].minute, maxGold), to = at(report.minutes[i].minute, 0);
      canvas.FillRect({from.x, from.y, to.x - from.x, to.y - from.y}, Color(0.85f, 0.88f, 0.95f));
    }
  canvas.DrawRect(plot, Color(0.3f, 0.3f, 0.3f));
  Engine::Render::TextStyle label;
  label.size = 14.0f;
  label.color = Color(0.2f, 0.2f, 0.2f);
  // Beyond three hours the axis counts whole hours: 200 minutes give 3 units, with ticks at
  // minutes 0, 60, 120 and 180.
  const bool hours = maxMinute > 180;
  const int unit = hours ? 60 : 1;
  const int units = maxMinute / unit;
  // The smallest round step that leaves at most ten ticks.
  int step = 1;
  for (int round : {1, 2, 5, 10, 12, 15, 24, 30, 48, 60, 120, 240, 480, 1440})
    if ((step = round) * 10 >= units) break;
  // With 95 minutes the step is 10, the first whose tenfold reaches 95, and the ticks run from 0
  // to 90. A run too long for the whole list keeps the last step, 1440.
  for (int tick = 0; tick <= units; tick += step) {
    const glm::vec2 point = at(tick * unit, 0);
    canvas.DrawLine(point, point + glm::vec2(0, 5), label.color);
    canvas.DrawText(std::to_string(tick), point + glm::vec2(-4, 8), label);
  }
  canvas.DrawText(hours ? "game hours" : "game minutes", glm::vec2(plot.x + plot.width / 2 - 40, HEIGHT - 22), label);
  canvas.DrawText(Short(maxGold), glm::vec2(originX + 8, plot.y - 7), label);
  Engine::Render::TextStyle title = label;
  title.size = 18.0f;
  title.bold = true;
  canvas.DrawText(report.strategy, glm::vec2(plot.x, 12), title);
  // Each legend entry colours a copy of `label`, which stays grey for the others.
  canvas.DrawText("earned", glm::vec2(plot.x + 120, 16), [&] {
    auto s = label;
    s.color = EARNED;
    return s;
  }());
  canvas.DrawText("by manager", glm::vec2(plot.x + 190, 16), [&] {
    auto s = label;
    s.color = BY_MANAGER;
    return s;
  }());
  canvas.DrawText("balance", glm::vec2(plot.x + 295, 16), [&] {
    auto s = label;
    s.color = GOLD;
    return s;
  }());
  for (const MineEvent& mine : report.mines) {
    // A negative time means the mine never produced, so it gets no mark.
    if (mine.producingAt < 0) continue;
    const glm::vec2 base = at(mine.producingAt / 60.0, 0);
    canvas.DrawLine({base.x, plot.y}, base, Color(0.85f, 0.55f, 0.1f, 0.5f), 1.0f);
  }
  for (std::size_t i = 1; i < report.minutes.size(); ++i) {
    const MinuteRow& a = report.minutes[i - 1];
    const MinuteRow& b = report.minutes[i];
    canvas.DrawLine(at(a.minute, a.gold), at(b.minute, b.gold), GOLD, 1.5f);
    canvas.DrawLine(at(a.minute, a.byManager), at(b.minute, b.byManager), BY_MANAGER, 2.0f);
    canvas.DrawLine(at(a.minute, a.earned), at(b.minute, b.earned), EARNED, 2.0f);
  }
  // Raised by its radius, the dot rests on the time axis.
  for (const MineEvent& mine : report.mines)
    if (mine.producingAt >= 0) canvas.FillCircle(at(mine.producingAt / 60.0, 0) - glm::vec2(0, 4), 4.0f, MINE);
}

}  // namespace

bool DrawBalancePlot(const std::vector<StrategyReport>& reports, const std::string& file) {
  Engine::Render::WindowSettings settings;
  settings.headless = true;
  // At least one panel wide, so an empty list still gives a valid window and a blank picture.
  settings.width = static_cast<int>(PANEL_WIDTH) * static_cast<int>(std::max<std::size_t>(1, reports.size()));
  settings.height = static_cast<int>(HEIGHT);
  Engine::Render::Window window(settings);
  Engine::Render::Canvas canvas(window);
  canvas.Clear(Color(0.97f, 0.96f, 0.92f));
  for (std::size_t i = 0; i < reports.size(); ++i) DrawPanel(canvas, reports[i], PANEL_WIDTH * static_cast<float>(i));
  window.Present();
  return window.SaveScreenshot(file);
}

}  // namespace Orvane::App::Balance
