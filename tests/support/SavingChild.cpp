/*
 * Forks a child that saves a settings store round after round and writes the number of each
 * finished round to a pipe, while the parent reads those numbers, signals the child and collects
 * its wait status.
 */
#include "support/SavingChild.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/persist/SettingsStore.h"

namespace Orvane::Testing {

InterruptedSaves InterruptSavingLoop(const std::filesystem::path& folder, int keys, std::int32_t saves, int signal) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("cannot create a pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    ::close(pipeEnds[0]);
    Engine::SettingsStore store(folder);
    for (std::int32_t round = 1; round < 1'000'000; ++round) {
      // Every save differs in length too, so a torn file could not pass for a whole one.
      store.SetInt("Counter", round);
      store.SetInt(fmt::format("Key{}", round % keys), round);
      if (!store.Save()) ::_exit(1);
      // Sent only after Save has succeeded, so the parent never counts an unfinished save.
      if (::write(pipeEnds[1], &round, sizeof round) != sizeof round) ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  InterruptedSaves result;
  // The parent has closed its own write end, so a child that exits early gives end of file here
  // and the loop stops below `saves`.
  while (result.lastSaved < saves &&
         ::read(pipeEnds[0], &result.lastSaved, sizeof result.lastSaved) == sizeof result.lastSaved) {
  }
  ::kill(child, signal);
  ::close(pipeEnds[0]);
  if (::waitpid(child, &result.status, 0) != child) throw std::runtime_error("cannot wait for the saving child");
  return result;
}

}  // namespace Orvane::Testing
