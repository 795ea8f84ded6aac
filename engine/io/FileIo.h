#pragma once
// The one way the game writes a file, and the one way it reads a whole file.
//
// WriteFileAtomic replaces `target` with `bytes` so that a reader, a crash or a power cut sees
// either the old file or the whole new one, never a part:
//   - the bytes go to a fresh temporary file beside the target, created exclusively (a name that
//     already exists, whatever it is, is never opened: a planted link or pipe is stepped around);
//   - the target is only ever replaced when it is a regular file or absent; a symbolic link, a
//     folder, a named pipe, a device node or a socket at the target is an error and stays as it is;
//   - the file and then its folder are flushed to disk before success is reported;
//   - on any failure the temporary file is removed and the old target is untouched.
// Two writers of one target at once each write their own temporary file; the target ends as the
// whole of one of them.
//
// Both functions return nothing on success; otherwise one line that names the path and the
// reason, e.g. "cannot write 'out/dump.json': it is a named pipe, not a regular file".
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine::Io {

// Empty on success; otherwise one line naming the path and the reason.
[[nodiscard]] std::optional<std::string> WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

// Reads a regular file of at most maxBytes into out; empty on success, otherwise the error line.
// A folder, a named pipe or a device is refused without being read (a pipe never blocks the
// caller); a symbolic link is followed to what it names, which must itself be a regular file.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& out);
// The same, with only the reason ("it is a folder, not a regular file"), for a reader that names
// the file in its own words.
[[nodiscard]] std::optional<std::string> ReadRegularFileReason(const std::filesystem::path& path, std::size_t maxBytes,
                                                               std::string& out);

// The name the writer tries for its temporary file on its `attempt`-th try (0 first), beside the
// target: ".<name>.<process id>-<attempt>.tmp". Names need not be secret: one that exists already,
// whatever it is, is never opened but stepped over to the next; after 64 taken names the write
// fails with the error of the last.
std::string TemporaryName(const std::string& targetName, unsigned attempt);
// Whether `fileName` has the shape of such a name (any target, process id and attempt).
bool IsTemporaryName(std::string_view fileName);

// Removes the temporary files that writes killed half-way left in `folder`: its regular files
// (not followed through links) whose names have the writer's shape. Anything else stays, a folder
// or link of that name included. Only for a folder no live writer uses: the caller holds the
// folder's lock (DataFolderLock) and has not written there yet. Returns how many were removed;
// one that cannot be removed is left.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

// What a file system entry is, as a reader would say it: "a folder", "a named pipe", ...
// `mode` is a stat st_mode.
std::string_view KindOfEntry(unsigned mode);

}  // namespace Orvane::Engine::Io
