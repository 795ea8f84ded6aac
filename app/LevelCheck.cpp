#include "app/LevelCheck.h"

#include <cstdio>

#include "engine/level/LevelLoader.h"

namespace Orvane::App {

int ValidateLevelCommand(const std::string& folder) {
  const Engine::LevelLoadResult checked = Engine::LoadCheckedLevel(folder);
  for (const auto& line : checked.WarningLines()) std::fprintf(stderr, "warning: %s\n", line.c_str());
  const std::vector<std::string> errors = checked.ErrorLines();
  if (errors.empty()) {
    std::printf("%s: ok\n", folder.c_str());
    return 0;
  }
  for (const auto& line : errors) std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

}  // namespace Orvane::App
