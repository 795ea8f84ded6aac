#pragma once
// Another game running on a data folder: a child process that takes the folder's lock and holds
// it until it is stopped, as a game started from a second terminal would.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/io/DataFolderLock.h"

namespace Orvane::Testing {

class OtherGame {
 public:
  explicit OtherGame(const std::filesystem::path& folder) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    process = ::fork();
    if (process == 0) {
      ::close(ready[0]);
      Engine::Io::DataFolderLock lock(folder);
      const char answer = lock.Owned() ? 'y' : 'n';
      [[maybe_unused]] const ssize_t put = ::write(ready[1], &answer, 1);
      ::close(ready[1]);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    owns = process > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~OtherGame() { Stop(); }
  OtherGame(const OtherGame&) = delete;
  OtherGame& operator=(const OtherGame&) = delete;

  // Ends the game as a crash would: no chance to tidy anything.
  void Stop() {
    if (process <= 0) return;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    process = 0;
  }
  pid_t Process() const { return process; }
  // True once the game holds the folder.
  bool Owns() const { return owns; }

 private:
  pid_t process = 0;
  bool owns = false;
};

}  // namespace Orvane::Testing
