#pragma once
// Files the game writes must outlive the process. On a desktop the file system keeps them once
// written; in the browser the data folder is an in-memory copy of the page's storage (IndexedDB)
// and must be copied back after every write, or a reload loses it.
#include <filesystem>

namespace Orvane::Engine::Platform {

// Called by the one file writer (Io::WriteFileAtomic) after a file was written whole and moved
// into place. In the browser it
// starts copying the data folder back to the page's storage (writes that come while a copy runs
// are taken by one more copy when it ends); elsewhere it does nothing.
void FileWritten(const std::filesystem::path& path);

}  // namespace Orvane::Engine::Platform
