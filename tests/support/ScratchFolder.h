#pragma once
// A folder of a test's own under the temporary folder: a unique name, so tests that run at once
// (or two test runs on one machine) never share or remove each other's files.
#include <filesystem>

namespace Orvane::Testing {

// Made fresh on construction, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace Orvane::Testing
