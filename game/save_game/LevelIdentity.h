#pragma once
// Which level a saved game belongs to: the level folder's name and a hash of every file in it
// (names and contents), so a save of another version of the level is told apart.
#include <cstdint>
#include <filesystem>
#include <string>

namespace Orvane::Game::SaveGame {

struct LevelIdentity {
  std::string name;
  std::uint64_t hash = 0;
  bool operator==(const LevelIdentity&) const = default;
};

// Files are taken in the order of their paths inside the folder; one that cannot be read counts
// by its name alone.
LevelIdentity IdentifyLevel(const std::filesystem::path& folder);

}  // namespace Orvane::Game::SaveGame
