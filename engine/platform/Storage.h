#pragma once
// Files the game writes must outlive the process. On a desktop the file system keeps them once
// written; in the browser the data folder is an in-memory copy of the page's storage and must be
// copied back after every write, or a reload loses it.
#include <filesystem>
#include <optional>
#include <string>

namespace Orvane::Engine::Platform {

// Called by the one file writer (Io::WriteFileAtomic) after a file was written whole and moved
// into place. In the browser it copies the data folder to the page's storage before it returns,
// so what was written survives a reload or a closed tab that comes right after; the answer is
// why it could not (the browser's storage is blocked or full). Elsewhere it does nothing.
[[nodiscard]] std::optional<std::string> FileWritten(const std::filesystem::path& path);

// Why this run cannot keep anything in the data folder, where the platform knows better than
// the file system: in the browser, the game open in another tab of the page (which keeps it), or
// the page's storage blocked. Elsewhere nothing.
std::optional<std::string> DataFolderNotKept();

}  // namespace Orvane::Engine::Platform
