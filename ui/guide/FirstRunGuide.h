#pragma once
// The first-run guide: one short line and a pointing arrow walk a new player down the first road
// — hire a miner, drag him onto the glowing cell, let him dig, tap the cell, build the mine, tap
// the pile — each step read from the game's own state, so the guide never runs ahead of or
// behind what the player sees. When the first pile is collected the road is done, and that is
// kept in the settings store ("GuideDone"), like the consent answer: the road is shown once per
// installation.
//
// The road goes on after the first pile, one step at a time and each shown once (kept as
// "GuideSteps"): a second miner and where he goes, the second mine, the storehouse's upgrade,
// and a word on the manager. A step that needs gold the player does not have waits, showing a
// pile to collect meanwhile.
//
// Afterwards, when the player has not touched the game for `idleSeconds`, a hint names the next
// goal (a full pile, a dug tunnel, a new miner to place, the cheapest of another miner and a
// mine's next level, the storehouse's upgrade) until the player touches the game again.
//
// The guide never asks for harm: it asks to drag only a miner who has no cell yet (never the last
// miner of a mine), to the same cell until he is there, and after asking to hire it asks to
// place the new miner.
//
// The same line answers a tap or a drop that did nothing (engine/ui/PlayerLines.h): the guide is
// the output of those lines while it is enabled, and shows the text of the key for
// `lineSeconds` of real time in place of its hint, without the arrow; its hint comes back after.
//
// The arrow stands above its target, bobbing: the target's screen point for a world object, the
// top of its rectangle for an interface element. While the player is to drag his miner, the
// road's cell glows as it does under a dragged miner.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/persist/SettingsStore.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/PlayerLines.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/Level.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkersSpawner.h"

namespace Orvane::UI::Guide {

class FirstRunGuide : public Engine::Behaviour, public Engine::UI::IPlayerLineOutput {
 public:
  static constexpr std::string_view GUIDE_DONE_KEY = "GuideDone";
  static constexpr std::string_view GUIDE_STEPS_KEY = "GuideSteps";

  // What a hint asks of the player.
  enum class Action { Watch, Tap, Press, Drag };

  FirstRunGuide() = default;

  struct Settings {
    Engine::Handle<Game::Workers::WorkersSpawner> spawner;
    Engine::Handle<Engine::UI::RectTransform> spawnButton;
    Engine::Handle<Engine::GameObject> panel;
    Engine::Handle<Engine::UI::UiText> label;
    Engine::Handle<Engine::UI::RectTransform> arrow;
    float idleSeconds = 12.0f;
    std::string hireText = "Hire a miner";
    std::string dragText = "Drag your miner onto the glowing cell";
    std::string digText = "He digs the tunnel: watch the timer";
    std::string tapCellText = "The tunnel is ready: tap the cell";
    std::string buyText = "Build the mine";
    std::string buildText = "Your miner builds the mine";
    std::string fillText = "The mine fills with gold";
    std::string collectText = "Tap the mine to collect its gold";
    std::string fullPileText = "A mine is full: tap it to collect";
    std::string hireMoreText = "Hire another miner";
    std::string nextCellText = "Send your new miner to the glowing cell";
    std::string upgradeText = "Tap the storehouse to upgrade it";
    std::string mineLevelText = "Raise this mine's level: it mines more";
    std::string transportText = "Better transport: the manager carries more";
    std::string secondMinerText = "Hire a second miner";
    std::string secondMineText = "Tap the dug tunnel to open a second mine";
    std::string upgradeStepText = "Tap the storehouse: its upgrade is free";
    std::string upgradePressText = "Press Upgrade: the manager walks faster";
    std::string managerText = "The manager carries the piles' gold home";
    float managerSeconds = 6.0f;
    float lineSeconds = 3.0f;
    std::string storehouseTopLine = "The storehouse is at its top level";
    std::string dropNowhereLine = "Drop a miner on a cell of the shaft";
    std::string dropClosedLine = "That cell is closed: open one beside it";
    std::string cellClosedLine = "Open a cell beside this one first";
    std::string cellOpenLine = "Drag a miner here to dig this cell";
    std::string diggingLine = "Your miners are digging: watch the timer";
    std::string buildingLine = "Your miners are building this mine";
    std::string pileEmptyLine = "The pile is empty: the miners fill it";
    std::string noMinerLine = "No miner works here: drag one onto it";
  };
  Settings settings;

  void Init(Engine::SettingsStore* settingsStore, Engine::Input::PointerInput* pointerInput,
            Game::ResourcesSystem::ResourcesStorage* goldStorage);

  // Shows the text of `key` (one of game/GameLines.h) for lineSeconds; an unknown key shows
  // nothing.
  void Say(std::string_view key) override;
  // The line said last while it shows, else empty.
  const std::string& SaidLine() const { return saidLine; }

  // The hint shown now: its line, and the object the arrow points at (null for none). No text
  // means no hint.
  const std::string& HintText() const { return hintText; }
  const Engine::GameObject* HintTarget() const { return hintTarget.TryGet(); }
  Action HintAction() const { return hintAction; }
  // For a drag: the miner to drag (the target is the cell).
  Game::Workers::Worker* HintWorker() const { return hintWorker.TryGet(); }
  bool IsRoadDone() const { return roadDone; }
  // The steps after the first road that are done, 0 to STEP_COUNT.
  int StepsDone() const { return stepsDone; }
  static constexpr int STEP_COUNT = 4;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ORVANE_REFLECTED;
  using WorkingCell = Game::WorkCells::WorkingCell;
  struct Hint {
    const std::string* text = nullptr;
    Engine::GameObject* target = nullptr;
    // A step the player only watches has no arrow, which would hide what he watches.
    bool pointAt = true;
    Action action = Action::Tap;
    Game::Workers::Worker* worker = nullptr;
  };
  bool FindLevel();
  Hint RoadHint();
  Hint NextGoalHint();
  // The step after the road now, or no text while it waits; advances stepsDone.
  Hint StepHint();
  Hint HireHint(const std::string& text);
  // A miner without a cell and the cell he is to go to, or no text when there is none.
  Hint PlaceHint(const std::string& text);
  Game::Workers::Worker* FreeWorker() const;
  WorkingCell* GoalCell();
  int PlacedWorkers() const;
  // While a step waits for `price`: a pile to tap that brings what is missing (or is full); no
  // text when no pile is worth it yet.
  Hint CollectHint(std::int64_t price);
  void FinishStep();
  Game::WorkCells::StorehouseCell::StorehouseCell* Storehouse() const;
  bool CanAfford(const WorkingCell& cell) const;
  // What a dug tunnel asks of the player: a tap, or the purchase its tap offered.
  Hint TunnelHint(Game::WorkCells::WorkingCell& cell);
  Game::WorkCells::WorkingCell* RoadCell();
  bool AnyWorkerBought() const;
  void Show(const Hint& hint);
  void PlaceArrow(bool pointAt);
  void GlowCell(WorkingCell* cell);

  // Run state.
  Engine::SettingsStore* store = nullptr;
  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> gold;
  Engine::Input::PointerInput* pointer = nullptr;
  Engine::Handle<Game::Level> level;
  Engine::Handle<Game::WorkCells::WorkingCell> roadCell;
  Engine::Handle<Game::WorkCells::WorkingCell> goalCell;
  Engine::Handle<Game::WorkCells::WorkingCell> glowingCell;
  Engine::Handle<Game::WorkCells::WorkingCell> secondMine;
  Engine::Handle<Game::Workers::Worker> hintWorker;
  Action hintAction = Action::Watch;
  int stepsDone = 0;
  float managerShownSeconds = 0.0f;
  float arrowPhase = 0.0f;
  Engine::Handle<Engine::GameObject> hintTarget;
  std::string hintText;
  std::string labelText;
  std::string saidLine;
  float saidSecondsLeft = 0.0f;
  std::uint64_t seenActivity = 0;
  float secondsIdle = 0.0f;
  bool roadDone = false;
};

}  // namespace Orvane::UI::Guide
