#pragma once
#include <cstdint>

namespace Orvane::Game::FreshStart {

// What the player has earned towards and from fresh starts: the shares of the income multiplier
// taken so far, the gold the mines made over every run, and the gold made in this run (since the
// last fresh start, or since the game began). A saved game keeps it; a fresh start keeps the
// first two and sets the third back to 0.
struct FreshStartProgress {
  std::int32_t shares = 0;
  std::int64_t lifetimeEarnings = 0;
  std::int64_t earnedSinceFreshStart = 0;
  bool operator==(const FreshStartProgress&) const = default;
};

}  // namespace Orvane::Game::FreshStart
