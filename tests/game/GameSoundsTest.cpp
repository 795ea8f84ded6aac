/*
 * Checks which sound cues the game offers and when a mine plays them, with a recorder standing in
 * for the sound output. The second test drives one working cell from digging to a collected pile
 * and compares the whole list of cues after each stage, so a sound that is early, missing or
 * repeated shows up at the stage where it happens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

// Keeps a copy of each cue as a string, because the view passed in need not outlive the call.
struct RecordingOutput : Engine::Audio::ISoundOutput {
  std::vector<std::string> cues;
  void Play(std::string_view cue) override { cues.emplace_back(cue); }
};

TEST(GameSounds, EveryCueHasASoundOfItsOwn) {
  std::vector<std::string_view> cues;
  for (const Game::Sounds::CueSound& sound : Game::Sounds::SoundSet()) cues.push_back(sound.cue);
  std::sort(cues.begin(), cues.end());
  // Both sides are in text order, so a missing, extra or doubled cue breaks the match. A new cue
  // has to be entered here at its sorted place.
  EXPECT_EQ(cues, (std::vector<std::string_view>{Game::Sounds::COIN, Game::Sounds::MINE_DONE, Game::Sounds::PURCHASE,
                                                 Game::Sounds::REFUSAL, Game::Sounds::STAGE_DONE, Game::Sounds::TAP}));
}

// Each moment of a mine's road sounds once, when it happens.
TEST(GameSounds, TheTunnelTheMinesPurchaseItsCompletionAndACollectingTapEachSoundOnceInOrder) {
  RecordingOutput output;
  // Declared after the recorder and before the level, so the level is destroyed first and the
  // recorder outlives them both.
  Engine::Audio::ScopedSoundOutput scope(output);
  CellLevel level;
  level.AddStorehouse({0, 2});
  Game::WorkCells::WorkingCell& cell = level.AddWorkingCell(
      {0, 1},
      "{WorkingCell.priceBuildMine: 5, WorkingCell.goldIncomePerSecond: 4, WorkingCell.goldStorageCapacity: 30,"
      " WorkingCell.secondsOpeningTunnelByOneWorker: 2, WorkingCell.secondsOpeningMineByOneWorker: 2,"
      " MiningState: {MiningState.delayBeforeStartMining: 0.5}}");
  level.Compose();
  level.RunFrames(1);
  ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
  // One worker needs 2 seconds for the tunnel, and later 2 for the mine, so 2.5 seconds finishes
  // either stage with some to spare.
  level.RunSeconds(2.5f);
  ASSERT_TRUE(cell.ReadyTunnelState().IsReadyTunnel());
  EXPECT_EQ(output.cues, std::vector<std::string>{"stage_done"});

  Testing::BuyMine(cell, level.Gold());
  level.RunSeconds(2.5f);
  ASSERT_TRUE(cell.BuildingMineState().IsCompleted());
  EXPECT_EQ(output.cues, (std::vector<std::string>{"stage_done", "purchase", "mine_done"}));

  level.RunSeconds(2.0f);
  ASSERT_GT(cell.MiningState().CurrentGoldAmount(), 0);
  cell.OnPointerClick();
  cell.OnPointerClick();  // an empty pile gives no coin
  EXPECT_EQ(output.cues, (std::vector<std::string>{"stage_done", "purchase", "mine_done", "coin"}));
}

}  // namespace
}  // namespace Orvane::Testing
