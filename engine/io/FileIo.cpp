#include "engine/io/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Storage.h"

namespace Orvane::Engine::Io {
namespace {

// Closes its descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd; }
  bool Valid() const { return fd >= 0; }
  // Closes now: on some file systems a deferred write error only shows here.
  int Close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0 ? 0 : errno;
  }

 private:
  int fd;
};

std::string Reason(int error) { return std::strerror(error); }

constexpr unsigned TEMPORARY_ATTEMPTS = 64;

// Writes every byte, resuming after signals and short writes; 0 or the error.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

}  // namespace

std::string TemporaryName(const std::string& targetName, unsigned attempt) {
  return fmt::format(".{}.{}-{}.tmp", targetName, static_cast<long>(::getpid()), attempt);
}

bool IsTemporaryName(std::string_view fileName) {
  // ".<name>.<digits>-<digits>.tmp", read from the end: the target's name may hold dots itself.
  constexpr std::string_view SUFFIX = ".tmp";
  auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 20 && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!fileName.starts_with('.') || !fileName.ends_with(SUFFIX)) return false;
  std::string_view rest = fileName.substr(1, fileName.size() - 1 - SUFFIX.size());
  const std::size_t dash = rest.rfind('-');
  if (dash == std::string_view::npos || !digits(rest.substr(dash + 1))) return false;
  rest = rest.substr(0, dash);
  const std::size_t dot = rest.rfind('.');
  return dot != std::string_view::npos && dot > 0 && digits(rest.substr(dot + 1));
}

std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder) {
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return 0;
  DIR* entries = ::fdopendir(folderFd);
  if (!entries) {
    ::close(folderFd);
    return 0;
  }
  // Names are gathered first and removed after, so the folder is not changed while it is read.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      stale.emplace_back(entry->d_name);
  }
  std::size_t removed = 0;
  // unlinkat never follows a link and refuses a folder, should the entry have changed since.
  for (const std::string& name : stale)
    if (::unlinkat(folderFd, name.c_str(), 0) == 0) ++removed;
  ::closedir(entries);  // closes folderFd too
  return removed;
}

std::string_view KindOfEntry(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return "a regular file";
    case S_IFDIR: return "a folder";
    case S_IFLNK: return "a symbolic link";
    case S_IFIFO: return "a named pipe";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFSOCK: return "a socket";
    default: return "not a regular file";
  }
}

std::optional<std::string> WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
  const std::string shown = target.string();
  auto refuse = [&](std::string_view why) { return fmt::format("cannot write '{}': {}", shown, why); };
  auto failed = [&](std::string_view step, int error) {
    return fmt::format("cannot write '{}': {} failed ({})", shown, step, Reason(error));
  };

  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return refuse("it does not name a file");
  const std::filesystem::path folderPath = target.has_parent_path() ? target.parent_path() : ".";

  // Everything below is relative to the folder's descriptor, so the folder cannot be swapped for
  // another between the checks and the rename.
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) return failed(fmt::format("opening its folder '{}'", folderPath.string()), errno);

  // What is at the target now: only a regular file (or nothing) may be replaced.
  bool absent = false;
  auto checkTarget = [&]() -> std::optional<std::string> {
    struct stat info {};
    absent = false;
    if (::fstatat(folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return failed("looking at the existing file", errno);
      absent = true;
      return std::nullopt;
    }
    if (S_ISREG(info.st_mode)) return std::nullopt;
    return refuse(fmt::format("it is {}, not a regular file; nothing was replaced", KindOfEntry(info.st_mode)));
  };
  if (auto problem = checkTarget()) return problem;

  // O_EXCL with O_CREAT refuses any existing name, a symbolic link included, without following
  // it; O_NOFOLLOW says the same again for the reader of this line.
  std::string temporary;
  int created = -1;
  for (unsigned attempt = 0; attempt < TEMPORARY_ATTEMPTS && created < 0; ++attempt) {
    temporary = TemporaryName(name, attempt);
    created = ::openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                       0644);
    if (created < 0 && errno != EEXIST && errno != EINTR)
      return failed(fmt::format("creating a temporary file in '{}'", folderPath.string()), errno);
  }
  if (created < 0) return failed(fmt::format("creating a temporary file in '{}'", folderPath.string()), EEXIST);
  Descriptor file(created);
  auto failedRemoving = [&](std::string_view step, int error) {
    ::unlinkat(folder.Get(), temporary.c_str(), 0);
    return failed(step, error);
  };

  if (const int error = WriteAll(file.Get(), bytes)) return failedRemoving("writing", error);
  if (::fsync(file.Get()) != 0) return failedRemoving("flushing to disk", errno);
  if (const int error = file.Close()) return failedRemoving("closing", error);

  // Looked at again right before the rename: the target may have changed while we wrote. Where
  // it is absent, the rename refuses to replace anything that appears in the meantime, and the
  // newcomer is looked at in turn (another writer's regular file is replaced, anything else not).
  for (int round = 0;; ++round) {
    if (auto problem = checkTarget()) {
      ::unlinkat(folder.Get(), temporary.c_str(), 0);
      return problem;
    }
    // (The browser build's C library has no no-replace rename; there only the plain one runs.)
#ifdef RENAME_NOREPLACE
    if (absent && round < 8) {
      if (::renameat2(folder.Get(), temporary.c_str(), folder.Get(), name.c_str(), RENAME_NOREPLACE) == 0) break;
      if (errno == EEXIST) continue;
      if (errno != EINVAL && errno != ENOSYS) return failedRemoving("moving the new file into place", errno);
      // A file system without the no-replace rename: the plain one below.
    }
#endif
    if (::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) != 0)
      return failedRemoving("replacing the old file", errno);
    break;
  }

  if (const auto lost = Platform::FileWritten(target))
    return fmt::format("'{}' was written but cannot be kept: {}", shown, *lost);

  // The rename lives in the folder's entries; until they reach the disk a power cut could still
  // bring back the old file. Some file systems cannot flush a folder and say so with EINVAL.
  if (::fsync(folder.Get()) != 0 && errno != EINVAL)
    return fmt::format("'{}' was written but flushing its folder to disk failed ({})", shown, Reason(errno));
  return std::nullopt;
}

std::optional<std::string> ReadRegularFileReason(const std::filesystem::path& path, std::size_t maxBytes,
                                                 std::string& out) {
  out.clear();
  // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer for ever.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.Valid()) return errno == ENOENT ? std::string("there is no such file") : Reason(errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return Reason(errno);
  if (!S_ISREG(info.st_mode)) return fmt::format("it is {}, not a regular file", KindOfEntry(info.st_mode));
  const std::string tooLarge = fmt::format("the file is larger than {} bytes", maxBytes);
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge;

  out.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      out.clear();
      return Reason(error);
    }
    if (got == 0) break;
    // The file may grow while it is read; what is kept never passes the limit.
    if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
      out.clear();
      return tooLarge;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
  return std::nullopt;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
  if (auto reason = ReadRegularFileReason(path, maxBytes, out))
    return fmt::format("cannot read '{}': {}", path.string(), *reason);
  return std::nullopt;
}

}  // namespace Orvane::Engine::Io
