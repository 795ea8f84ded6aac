#include "app/BalanceRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "app/SceneSetup.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Links.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/io/FileIo.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Window.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkersSpawner.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::App {
namespace {

using Game::ResourcesSystem::ResourcesStorage;
using Game::WorkCells::WorkingCell;
using Game::Workers::Worker;
using Game::Workers::WorkersSpawner;

constexpr float BALANCE_TIME_SCALE = 30.0f;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

struct Found {
  std::vector<WorkingCell*> cells;
  std::vector<Worker*> workers;
  WorkersSpawner* spawner = nullptr;
  ResourcesStorage* storage = nullptr;
};

void Collect(Engine::GameObject& object, Found& found) {
  if (!object.ActiveInHierarchy()) return;
  if (auto* cell = object.GetComponent<WorkingCell>()) found.cells.push_back(cell);
  if (auto* worker = object.GetComponent<Worker>()) found.workers.push_back(worker);
  if (auto* spawner = object.GetComponent<WorkersSpawner>(); spawner && !found.spawner) found.spawner = spawner;
  if (auto* storage = object.GetComponent<ResourcesStorage>(); storage && !found.storage) found.storage = storage;
  for (const auto& child : object.Children()) Collect(*child, found);
}

Found FindAll(const Engine::Scene& scene) {
  Found found;
  for (const auto& root : scene.Roots()) Collect(*root, found);
  return found;
}

class GreedyPlayer {
 public:
  GreedyPlayer(Engine::Scene& scene, BalanceReport& report) : scene(scene), report(report) {}

  void Act(int second) {
    const Found found = FindAll(scene);
    if (!found.storage) return;
    for (WorkingCell* cell : found.cells) {
      MineEvent& mine = EventOf(*cell);
      if (cell->MiningState().IsActive()) {
        if (mine.producingAt < 0) mine.producingAt = second;
        cell->OnPointerClick();
      } else if (cell->ReadyTunnelState().IsReadyTunnel() && !cell->IsBuyMine() &&
                 !cell->BuildingMineState().IsBuildingInProgress() &&
                 found.storage->HasEnoughGold(cell->PriceBuildMine())) {
        cell->OnPointerClick();
        // The player's press lands on the widget, the cell's view.
        if (auto* widget = dynamic_cast<UI::Widgets::WorkingCellUi*>(&cell->UiWidget())) widget->PressBuildMineButton();
        if (cell->IsBuyMine()) mine.boughtAt = second;
      }
    }
    if (found.spawner && found.spawner->CanSpawn()) {
      if (report.workerPurchases.empty()) report.firstWorkerCost = found.spawner->SpawnCost();
      if (found.spawner->TrySpawnUnit()) report.workerPurchases.push_back(second);
    }
    Place(found);
  }

  void Sample(int second) {
    const Found found = FindAll(scene);
    BalanceSample sample;
    sample.second = second;
    sample.gold = found.storage ? found.storage->GetGoldValue() : 0;
    sample.workers = static_cast<int>(found.workers.size());
    for (WorkingCell* cell : found.cells) {
      EventOf(*cell);
      if (cell->MiningState().IsActive()) ++sample.minesProducing;
    }
    if (report.firstIncomeAt < 0 && !report.samples.empty() && sample.gold > report.samples.back().gold) {
      report.firstIncomeAt = second;
      report.firstIncomeGold = sample.gold - report.samples.back().gold;
    }
    report.samples.push_back(sample);
  }

 private:
  MineEvent& EventOf(WorkingCell& cell) {
    const std::string path = cell.GetGameObject().Path();
    for (MineEvent& mine : report.mines)
      if (mine.cell == path) return mine;
    report.mines.push_back({path, cell.PriceBuildMine(), -1, -1});
    return report.mines.back();
  }

  // Workers just bought go where a mine still has to be opened, spreading them out.
  void Place(const Found& found) {
    for (Worker* worker : found.workers) {
      if (worker->HasWorkingCell()) continue;
      std::vector<WorkingCell*> open;
      for (WorkingCell* cell : found.cells)
        if (!cell->MiningState().IsActive()) open.push_back(cell);
      std::stable_sort(open.begin(), open.end(), [](const WorkingCell* a, const WorkingCell* b) {
        return a->Workers().size() < b->Workers().size();
      });
      bool placed = false;
      for (WorkingCell* cell : open)
        if ((placed = cell->TryPlaceWorker(*worker))) break;
      if (!placed)
        for (WorkingCell* cell : found.cells)
          if (cell->TryPlaceWorker(*worker)) break;
    }
  }

  Engine::Scene& scene;
  BalanceReport& report;
};

std::string Clock(int seconds) {
  if (seconds < 0) return "never";
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

bool PlayBalance(const Options& options, BalanceReport& report) {
  Engine::Application::SetEditor(false);
  Engine::Application::SetHeadless(true);
  Engine::Links::SetHeadless(true);

  // A settings store of its own, so that a run starts fresh and leaves the player's alone.
  const auto dataFolder =
      std::filesystem::temp_directory_path() / ("orvane-balance-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataFolder);
  Engine::Render::WindowSettings windowSettings;
  windowSettings.headless = true;
  windowSettings.width = options.size.width;
  windowSettings.height = options.size.height;
  auto window = std::make_unique<Engine::Render::Window>(windowSettings);
  auto canvas = std::make_unique<Engine::Render::Canvas>(*window);
  auto pointer = std::make_unique<Engine::Input::PointerInput>();
  auto settings = std::make_unique<Engine::SettingsStore>(dataFolder);
  auto world = std::make_unique<Engine::World>();
  Engine::Scene* scene = &world->GetScene();
  Engine::Time::SetTimeScale(BALANCE_TIME_SCALE);
  SceneServices services{*window, *canvas, *pointer, *settings};
  auto session = SetUpScene(*scene, options, services);
  if (!session) {
    scene->Clear();
    std::filesystem::remove_all(dataFolder);
    return false;
  }
  GreedyPlayer player(*scene, report);
  const int totalSeconds = static_cast<int>(options.minutes * 60.0f);
  // The cells set up their stages on their first update; the player starts after it.
  scene->RunFrame(static_cast<float>(FRAME_SECONDS));
  double gameTime = FRAME_SECONDS * BALANCE_TIME_SCALE;
  int second = 0;
  player.Sample(0);
  if (!report.samples.empty()) report.startGold = report.samples.front().gold;
  player.Act(0);
  while (second < totalSeconds) {
    scene->RunFrame(static_cast<float>(FRAME_SECONDS));
    gameTime += FRAME_SECONDS * BALANCE_TIME_SCALE;
    while (second < totalSeconds && gameTime >= second + 1) {
      ++second;
      player.Act(second);
      player.Sample(second);
    }
  }
  scene->Clear();
  session.reset();
  world.reset();
  std::filesystem::remove_all(dataFolder);
  return true;
}

std::string BalanceCsv(const BalanceReport& report) {
  std::string text = "second,gold,workers,mines_producing\n";
  for (const BalanceSample& s : report.samples)
    text += fmt::format("{},{},{},{}\n", s.second, s.gold, s.workers, s.minesProducing);
  return text;
}

std::string BalanceMarkdown(const BalanceReport& report) {
  std::string text = "| milestone | game time | detail |\n|---|---|---|\n";
  text += fmt::format("| start | 0:00 | {} gold |\n", report.startGold);
  if (report.workerPurchases.empty())
    text += "| first worker | never | |\n";
  else
    text += fmt::format("| first worker | {} | cost {} |\n", Clock(report.workerPurchases.front()), report.firstWorkerCost);
  if (report.firstIncomeAt < 0)
    text += "| first gold earned | never | |\n";
  else
    text += fmt::format("| first gold earned | {} | {} gold |\n", Clock(report.firstIncomeAt), report.firstIncomeGold);
  text += fmt::format("| workers bought | {} | {} in all |\n",
                      report.workerPurchases.empty() ? "never" : Clock(report.workerPurchases.back()),
                      report.workerPurchases.size());
  int lastMine = -1;
  bool allProducing = !report.mines.empty();
  for (const MineEvent& mine : report.mines) {
    text += fmt::format("| mine {} | {} | price {}, bought {} |\n", mine.cell, Clock(mine.producingAt), mine.price,
                        Clock(mine.boughtAt));
    if (mine.producingAt < 0) allProducing = false;
    lastMine = std::max(lastMine, mine.producingAt);
  }
  text += fmt::format("| every mine producing | {} | {} cells |\n", allProducing ? Clock(lastMine) : "never",
                      report.mines.size());
  text += "\n| minute | gold | workers | mines producing |\n|---|---|---|---|\n";
  for (const BalanceSample& s : report.samples)
    if (s.second % 60 == 0) text += fmt::format("| {} | {} | {} | {} |\n", s.second / 60, s.gold, s.workers, s.minesProducing);
  return text;
}

bool DrawBalancePlot(const BalanceReport& report, const std::string& file) {
  using Engine::Color;
  using Engine::Rect;
  constexpr float WIDTH = 900, HEIGHT = 500, LEFT = 80, RIGHT = 20, TOP = 40, BOTTOM = 50;
  Engine::Render::WindowSettings settings;
  settings.headless = true;
  settings.width = static_cast<int>(WIDTH);
  settings.height = static_cast<int>(HEIGHT);
  Engine::Render::Window window(settings);
  Engine::Render::Canvas canvas(window);
  canvas.Clear(Color(0.97f, 0.96f, 0.92f));
  const Rect plot{LEFT, TOP, WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM};
  canvas.FillRect(plot, Color::WHITE);
  canvas.DrawRect(plot, Color(0.3f, 0.3f, 0.3f));
  std::int64_t maxGold = 1;
  int maxSecond = 1;
  for (const BalanceSample& s : report.samples) {
    maxGold = std::max(maxGold, s.gold);
    maxSecond = std::max(maxSecond, s.second);
  }
  auto at = [&](int second, std::int64_t gold) {
    return glm::vec2(plot.x + plot.width * static_cast<float>(second) / static_cast<float>(maxSecond),
                     plot.y + plot.height * (1.0f - static_cast<float>(std::max<std::int64_t>(gold, 0)) / static_cast<float>(maxGold)));
  };
  Engine::Render::TextStyle label;
  label.size = 14.0f;
  label.color = Color(0.2f, 0.2f, 0.2f);
  for (int minute = 0; minute * 60 <= maxSecond; minute += std::max(1, maxSecond / 600)) {
    const glm::vec2 tick = at(minute * 60, 0);
    canvas.DrawLine(tick, tick + glm::vec2(0, 5), label.color);
    canvas.DrawText(std::to_string(minute), tick + glm::vec2(-4, 8), label);
  }
  canvas.DrawText("game minutes", glm::vec2(WIDTH / 2 - 40, HEIGHT - 22), label);
  canvas.DrawText(fmt::format("gold (max {})", maxGold), glm::vec2(8, 12), label);
  for (const MineEvent& mine : report.mines) {
    if (mine.producingAt < 0) continue;
    const glm::vec2 base = at(mine.producingAt, 0);
    canvas.DrawLine({base.x, plot.y}, base, Color(0.85f, 0.55f, 0.1f, 0.7f), 1.5f);
  }
  for (std::size_t i = 1; i < report.samples.size(); ++i)
    canvas.DrawLine(at(report.samples[i - 1].second, report.samples[i - 1].gold),
                    at(report.samples[i].second, report.samples[i].gold), Color(0.1f, 0.45f, 0.2f), 2.0f);
  for (const MineEvent& mine : report.mines) {
    if (mine.producingAt < 0) continue;
    std::int64_t gold = 0;
    for (const BalanceSample& s : report.samples)
      if (s.second == mine.producingAt) gold = s.gold;
    canvas.FillCircle(at(mine.producingAt, gold), 5.0f, Color(0.85f, 0.35f, 0.1f));
  }
  window.Present();
  return window.SaveScreenshot(file);
}

int BalanceCommand(const Options& options) {
  BalanceReport report;
  if (!PlayBalance(options, report)) return 1;
  std::error_code error;
  std::filesystem::create_directories(options.out, error);
  const std::filesystem::path out(options.out);
  const std::string markdown = BalanceMarkdown(report);
  for (const auto& [file, text] : {std::pair{out / "balance.csv", BalanceCsv(report)}, std::pair{out / "balance.md", markdown}})
    if (const auto failure = Engine::Io::WriteFileAtomic(file, text)) {
      std::fprintf(stderr, "orvane: balance: %s\n", failure->c_str());
      return 1;
    }
  // The plot's own error names the file and the reason.
  if (!DrawBalancePlot(report, (out / "balance.png").string())) return 1;
  std::fputs(markdown.c_str(), stdout);
  return 0;
}

}  // namespace Orvane::App
