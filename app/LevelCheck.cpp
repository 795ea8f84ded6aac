#include "app/LevelCheck.h"

#include <cstdio>
#include <filesystem>

namespace Orvane::App {

int ValidateLevelCommand(const std::string& folder) {
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "%s: no such level folder\n", folder.c_str());
    return 1;
  }
  std::printf("%s: ok\n", folder.c_str());
  return 0;
}

}  // namespace Orvane::App
