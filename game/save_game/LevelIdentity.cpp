/*
 * Names a level folder and folds the paths and contents of its files into one running hash, so
 * that a change to either gives another identity.
 */
#include "game/save_game/LevelIdentity.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/io/FileIo.h"
#include "engine/persist/CheckedText.h"
#include "game/save_game/SavedGame.h"

namespace Orvane::Game::SaveGame {
namespace {
// A level file larger than this is no level file; it counts by its name.
constexpr std::size_t MAX_LEVEL_FILE = 64 * 1024 * 1024;
}  // namespace

LevelIdentity IdentifyLevel(const std::filesystem::path& folder) {
  LevelIdentity identity;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder);
  // A folder given with a trailing separator has an empty last part, so the name is taken from its
  // parent path: "levels/default/" still gives "default".
  identity.name =
      absolute.filename().empty() ? absolute.parent_path().filename().string() : absolute.filename().string();
  std::vector<std::string> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file(error))
      files.push_back(std::filesystem::relative(it->path(), folder, error).generic_string());
  // Directory iteration has no fixed order and the hash depends on order, so the paths are sorted
  // first.
  std::sort(files.begin(), files.end());
  std::uint64_t hash = Engine::Fnv1a("orvane-level");
  std::string bytes;
  for (const std::string& file : files) {
    hash = Engine::Fnv1a(file, hash);
    // The zero byte ends the name, so "ab" holding "c" and "a" holding "bc" feed different bytes
    // to the hash.
    hash = Engine::Fnv1a(std::string_view("\0", 1), hash);
    if (!Engine::Io::ReadRegularFile(folder / file, MAX_LEVEL_FILE, bytes)) hash = Engine::Fnv1a(bytes, hash);
    hash = Engine::Fnv1a(std::string_view("\0", 1), hash);
  }
  identity.hash = hash;
  return identity;
}

}  // namespace Orvane::Game::SaveGame
