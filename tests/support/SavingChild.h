#pragma once
// A child process that saves a settings store in a loop and is stopped by a signal part-way, for
// tests of what a kill or a termination in the middle of saving leaves behind.
#include <cstdint>
#include <filesystem>

namespace Orvane::Testing {

struct InterruptedSaves {
  std::int32_t lastSaved = 0;  // the last save the child reported finished before the signal
  int status = 0;              // the child's wait status
};

// Each round sets "Counter" and "Key{round % keys}" to the round and saves. Once the child has
// reported `saves` finished saves, it is sent `signal`.
InterruptedSaves InterruptSavingLoop(const std::filesystem::path& folder, int keys, std::int32_t saves, int signal);

}  // namespace Orvane::Testing
