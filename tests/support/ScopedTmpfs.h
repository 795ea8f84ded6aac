#pragma once
// A small memory file system mounted over a folder for the lifetime of the object: a disk that
// fills after `bytes`, or that turns read-only. Mounting needs root; Mounted() says whether it
// worked, so a test falls back to another way of making the fault.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace Orvane::Testing {

class ScopedTmpfs {
 public:
  ScopedTmpfs(const std::filesystem::path& folder, std::size_t bytes) : folder(folder) {
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes);
    mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted) refusal = std::strerror(errno);
  }
  ~ScopedTmpfs() {
    if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
  }
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  bool Mounted() const { return mounted; }
  const std::string& Refusal() const { return refusal; }

  // Writes one file until the disk refuses more.
  void Fill(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const std::string block(512, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }
  bool MakeReadOnly() const { return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

 private:
  std::filesystem::path folder;
  bool mounted = false;
  std::string refusal;
};

}  // namespace Orvane::Testing
