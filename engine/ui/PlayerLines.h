#pragma once
// Lines the game says to the player when a tap or a drop did nothing, so that he sees why ("the
// storehouse is at its top level", "that cell is closed"). The game names the moment by a key;
// whatever interface the program set up shows its own text for the key, for a few seconds. As
// with sound cues, code that says a line never knows whether it is shown: with no output, or a
// key the output has no text for, nothing is. Main thread only; one output at a time, owned by
// whoever set it.
#include <string_view>

namespace Orvane::Engine::UI {

class IPlayerLineOutput {
 public:
  virtual ~IPlayerLineOutput() = default;
  virtual void Say(std::string_view key) = 0;
};

// Sets the output lines go to; null for none. The caller keeps the output alive until it sets
// another or null.
void SetPlayerLineOutput(IPlayerLineOutput* output);
IPlayerLineOutput* CurrentPlayerLineOutput();

void SayToPlayer(std::string_view key);

// Sets an output for a scope and restores the previous one at its end (tests, tools).
class ScopedPlayerLineOutput {
 public:
  explicit ScopedPlayerLineOutput(IPlayerLineOutput& output) : previous(CurrentPlayerLineOutput()) {
    SetPlayerLineOutput(&output);
  }
  ~ScopedPlayerLineOutput() { SetPlayerLineOutput(previous); }
  ScopedPlayerLineOutput(const ScopedPlayerLineOutput&) = delete;
  ScopedPlayerLineOutput& operator=(const ScopedPlayerLineOutput&) = delete;

 private:
  IPlayerLineOutput* previous;
};

}  // namespace Orvane::Engine::UI
