#pragma once
// The rules an image of a level keeps, checked before any of it is decoded: it is named by a
// path relative to the level folder that stays inside that folder once links are resolved, it
// is a regular file (not a folder, a device or a named pipe, which would hang the start), it is
// a PNG, and its header declares at most MAX_IMAGE_SIDE pixels a side and MAX_IMAGE_PIXELS in
// all (a small file may declare a picture that takes gigabytes decoded). levels/README.md
// states the same limits.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine::Render {

inline constexpr std::uint32_t MAX_IMAGE_SIDE = 4096;
inline constexpr std::uint64_t MAX_IMAGE_PIXELS = std::uint64_t{4096} * 2048;

struct ImageCheck {
  std::filesystem::path file;          // the image's file inside the level folder
  bool missing = false;                // no file of that name (drawn as a placeholder, with a warning)
  std::optional<std::string> problem;  // why the image may not be used, "expected ..."
};

// Checks the image `path` names in the level folder `folder`.
ImageCheck CheckLevelImage(const std::filesystem::path& folder, std::string_view path);

// True when `file`, once links are resolved, lies inside `folder`: the rule of every file a
// level reads (its scene, its templates, its images).
bool StaysInsideFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

// Checks the header of an image file already known to be regular: "expected ..." or nothing.
std::optional<std::string> CheckPngHeader(const std::filesystem::path& file);

}  // namespace Orvane::Engine::Render
