/*
 * Formats level faults as one-line text and limits how many are stored. Errors and warnings go to
 * separate lists with the same cap, but only errors are also counted, so that Lines can tell how
 * many were dropped.
 */
#include "engine/level/LevelError.h"

#include <string_view>

namespace Orvane::Engine {
namespace {

// Names and values in a fault come from the level's bytes (and the YAML reader's messages quote
// them): control bytes are written as \xNN so that one fault stays one line.
void AppendPrintable(std::string& text, std::string_view part) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  for (const char c : part) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes; as
    // unsigned they are copied unchanged, while a newline becomes \x0A.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      text += "\\x";
      text += HEX[byte >> 4];
      text += HEX[byte & 0xf];
    } else {
      text += c;
    }
  }
}

}  // namespace

std::string LevelError::ToString() const {
  std::string text;
  AppendPrintable(text, file);
  if (line > 0) text += ":" + std::to_string(line) + ":" + std::to_string(column);
  if (!objectPath.empty()) AppendPrintable(text += ": ", objectPath);
  if (!setting.empty()) AppendPrintable(text += ": ", setting);
  AppendPrintable(text += ": ", message);
  return text;
}

void LevelErrors::Add(LevelError error) {
  // Counted before the cap is applied, so Count and Empty stay right once kept is full.
  ++count;
  if (kept.size() < MAX_KEPT) kept.push_back(std::move(error));
}

std::vector<std::string> LevelErrors::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(kept.size() + 1);
  for (const LevelError& error : kept) lines.push_back(error.ToString());
  // With 53 errors added, the 50 kept lines are followed by "... and 3 more errors".
  if (count > kept.size()) {
    const std::size_t more = count - kept.size();
    lines.push_back("... and " + std::to_string(more) + (more == 1 ? " more error" : " more errors"));
  }
  return lines;
}

void LevelErrors::AddWarning(LevelError warning) {
  if (warnings.size() < MAX_KEPT) warnings.push_back(std::move(warning));
}

std::vector<std::string> LevelErrors::WarningLines() const {
  std::vector<std::string> lines;
  lines.reserve(warnings.size());
  for (const LevelError& warning : warnings) lines.push_back(warning.ToString());
  return lines;
}

}  // namespace Orvane::Engine
