#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "engine/io/FileIo.h"

namespace Orvane::Engine::Io {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / FILE_NAME;
  auto unusable = [&](std::string_view why) {
    problem = fmt::format("cannot use the lock file '{}': {}", file.string(), why);
    state = State::Unusable;
  };
  // Looked at before it is opened: opening a device node can do things of its own.
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    unusable(fmt::format("it is {}, not a regular file", KindOfEntry(info.st_mode)));
    return;
  }
  descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (descriptor < 0) {
    unusable(std::strerror(errno));
    return;
  }
  // What was opened, in case the entry changed since it was looked at.
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    unusable("it is not a regular file");
    return;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      unusable(fmt::format("locking it failed ({})", std::strerror(errno)));
      return;
    }
    state = State::Taken;
    char text[32] = {};
    const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
    long id = 0;
    const char* end = text + (got > 0 ? got : 0);
    const auto read = std::from_chars(text, end, id);
    if (read.ec == std::errc() && id > 0 && (read.ptr == end || *read.ptr == '\n')) owner = id;
    return;
  }
  state = State::Owned;
  removedTemporaries = RemoveStaleTemporaries(folder);
  // The id only names the owner for another game's message: the lock is held even where it
  // cannot be written.
  const std::string id = fmt::format("{}\n", static_cast<long>(::getpid()));
  if (::ftruncate(descriptor, 0) == 0) {
    [[maybe_unused]] const ssize_t put = ::pwrite(descriptor, id.data(), id.size(), 0);
  }
}

DataFolderLock::~DataFolderLock() {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace Orvane::Engine::Io
