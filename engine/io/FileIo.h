#pragma once
// The one way the game writes a file and reads one it keeps. A write goes to a temporary file
// beside the target, is flushed to disk, renamed over the target and the folder flushed: a kill
// at any moment leaves the old file or the new one, never a torn one. A read takes only a
// regular file, up to a size the caller names.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine::Io {

// Empty on success, else one line naming the file, the step that failed and why.
[[nodiscard]] std::optional<std::string> WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

// Reads the whole of `path` into `out`. Empty on success, else one line saying what was wrong
// (missing, a folder, not a regular file, larger than `maxBytes`, unreadable).
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& out);

}  // namespace Orvane::Engine::Io
