#pragma once
// Which running game owns a data folder. The first game to start on a folder holds an exclusive
// lock on the file "orvane.lock" in it, and writes its process id there; every other game that
// starts on the same folder while it runs finds the lock taken, reads that id to name the owner,
// and must not write into the folder.
//
// The lock is the kernel's (flock), not the file's existence: it ends with its process however
// that ends, so a lock file left by a game that crashed or was killed is stale by itself and is
// taken over by the next game, which writes its own id there. A process id alone would be
// mistaken when the system hands the dead game's id to a new process. The file is never removed:
// removing it while another game opens it would let two games each hold a lock on a different file.
//
// Taking the lock also removes the temporary files of the one file writer that a write killed
// half-way left in the folder (Io::RemoveStaleTemporaries): no other game writes there while this
// one holds it, and this one has not written yet.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Orvane::Engine::Io {

class DataFolderLock {
 public:
  static constexpr const char* FILE_NAME = "orvane.lock";

  enum class State {
    Owned,     // this game owns the folder and may write in it
    Taken,     // another running game owns it
    Unusable,  // the lock file could not be made or used (see Problem())
  };

  // Tries to take the lock of `folder`, which must exist; never blocks.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State GetState() const { return state; }
  bool Owned() const { return state == State::Owned; }
  // How many stale temporary files taking the lock removed.
  std::size_t RemovedTemporaries() const { return removedTemporaries; }
  // The owner's process id when another game holds the lock and its id could be read.
  std::optional<long> Owner() const { return owner; }
  // For Unusable: what went wrong, e.g. "cannot use the lock file '...': it is a named pipe, ...".
  const std::string& Problem() const { return problem; }

 private:
  int descriptor = -1;
  State state = State::Unusable;
  std::optional<long> owner;
  std::string problem;
  std::size_t removedTemporaries = 0;
};

}  // namespace Orvane::Engine::Io
