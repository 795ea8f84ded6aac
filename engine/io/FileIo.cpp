#include "engine/io/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Orvane::Engine::Io {
namespace {

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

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
  // Closes now, reporting the error that a deferred write may only show here.
  bool Close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }

 private:
  int fd;
};

}  // namespace

std::optional<std::string> WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  auto fail = [&](std::string_view step, int error) {
    ::unlink(temporary.c_str());
    return fmt::format("'{}': {} failed ({})", target.string(), step, ErrorText(error));
  };
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644));
  if (file.Get() < 0) return fail("creating the temporary file", errno);
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t put = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return fail("writing", errno);
    written += static_cast<std::size_t>(put);
  }
  if (::fsync(file.Get()) != 0) return fail("flushing to disk", errno);
  if (!file.Close()) return fail("closing", errno);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail("replacing the old file", errno);
  // The rename lives in the folder's entries; until they reach the disk a power cut could still
  // bring back the old file.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Get() < 0 || ::fsync(directory.Get()) != 0)
    return fmt::format("'{}' was written but flushing its folder failed ({})", target.string(), ErrorText(errno));
  return std::nullopt;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.Get() < 0) return fmt::format("'{}' cannot be read ({})", path.string(), ErrorText(errno));
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return fmt::format("'{}' cannot be read ({})", path.string(), ErrorText(errno));
  if (S_ISDIR(info.st_mode)) return fmt::format("'{}' is a folder, not a file", path.string());
  if (!S_ISREG(info.st_mode)) return fmt::format("'{}' is not a regular file", path.string());
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fmt::format("'{}' cannot be read ({})", path.string(), ErrorText(errno));
    if (got == 0) break;
    if (out.size() + static_cast<std::size_t>(got) > maxBytes)
      return fmt::format("'{}' is larger than {} bytes", path.string(), maxBytes);
    out.append(buffer, static_cast<std::size_t>(got));
  }
  return std::nullopt;
}

}  // namespace Orvane::Engine::Io
