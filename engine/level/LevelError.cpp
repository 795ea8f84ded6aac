#include "engine/level/LevelError.h"

namespace Orvane::Engine {

std::string LevelError::ToString() const {
  std::string text = file;
  if (line > 0) text += ":" + std::to_string(line) + ":" + std::to_string(column);
  if (!objectPath.empty()) text += ": " + objectPath;
  if (!setting.empty()) text += ": " + setting;
  text += ": " + message;
  return text;
}

void LevelErrors::Add(LevelError error) {
  ++count;
  if (kept.size() < MAX_KEPT) kept.push_back(std::move(error));
}

std::vector<std::string> LevelErrors::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(kept.size() + 1);
  for (const LevelError& error : kept) lines.push_back(error.ToString());
  if (count > kept.size()) {
    const std::size_t more = count - kept.size();
    lines.push_back("... and " + std::to_string(more) + (more == 1 ? " more error" : " more errors"));
  }
  return lines;
}

}  // namespace Orvane::Engine
