#pragma once
// The first-run guide: one short line and a pointing arrow walk a new player down the first road
// — hire a miner, drag him onto the glowing cell, let him dig, tap the cell, build the mine, tap
// the pile — each step read from the game's own state, so the guide never runs ahead of or
// behind what the player sees. When the first pile is collected the road is done, and that is
// kept in the settings store ("GuideDone"), like the consent answer: the road is shown once per
// installation.
//
// Afterwards, when the player has not touched the game for `idleSeconds`, a hint names the next
// goal (a full pile, a miner to hire, the next cell to open, the storehouse's upgrade) until
// the player touches the game again.
//
// The arrow stands above its target, bobbing: the target's screen point for a world object, the
// top of its rectangle for an interface element. While the player is to drag his miner, the
// road's cell glows as it does under a dragged miner.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reflection.h"
#include "engine/SettingsStore.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/Level.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/WorkersSpawner.h"

namespace Orvane::UI::Guide {

class FirstRunGuide : public Engine::Behaviour {
 public:
  static constexpr std::string_view GUIDE_DONE_KEY = "GuideDone";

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
    std::string saveUpText = "Gather the gold to build the mine";
    std::string buildText = "Your miner builds the mine";
    std::string fillText = "The mine fills with gold";
    std::string collectText = "Tap the mine to collect its gold";
    std::string fullPileText = "A mine is full: tap it to collect";
    std::string hireMoreText = "Hire another miner";
    std::string nextCellText = "Send a miner to the next cell";
    std::string upgradeText = "Tap the storehouse to upgrade it";
  };
  Settings settings;

  void Init(Engine::SettingsStore* settingsStore, Engine::Input::PointerInput* pointerInput);

  // The hint shown now: its line, and the object the arrow points at (null for none). No text
  // means no hint.
  const std::string& HintText() const { return hintText; }
  const Engine::GameObject* HintTarget() const { return hintTarget.TryGet(); }
  bool IsRoadDone() const { return roadDone; }

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
  struct Hint {
    const std::string* text = nullptr;
    Engine::GameObject* target = nullptr;
    // A step the player only watches has no arrow, which would hide what he watches.
    bool pointAt = true;
  };
  bool FindLevel();
  Hint RoadHint();
  Hint NextGoalHint();
  // What a dug tunnel asks of the player: a tap, or the purchase its tap offered.
  Hint TunnelHint(Game::WorkCells::WorkingCell& cell);
  Game::WorkCells::WorkingCell* RoadCell();
  bool AnyWorkerBought() const;
  void Show(const Hint& hint);
  void PlaceArrow(bool pointAt);
  void GlowRoadCell(bool glow);

  // Run state.
  Engine::SettingsStore* store = nullptr;
  Engine::Input::PointerInput* pointer = nullptr;
  Engine::Handle<Game::Level> level;
  Engine::Handle<Game::WorkCells::WorkingCell> roadCell;
  bool roadCellGlows = false;
  float arrowPhase = 0.0f;
  Engine::Handle<Engine::GameObject> hintTarget;
  std::string hintText;
  std::uint64_t seenActivity = 0;
  float secondsIdle = 0.0f;
  bool roadDone = false;
};

}  // namespace Orvane::UI::Guide
