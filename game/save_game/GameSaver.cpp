/*
 * Moves one level's game between its save file and the running scene. Load reads and parses the
 * file, and a save it cannot use ends in SetAside, which renames it out of the way or, failing
 * that, clears filePath. An empty filePath switches the saver off: Load, StartOver and Save then
 * return at once. Save captures the scene into buffers it reuses and hands the text to
 * WriteFileAtomic. SetReadOnly has to come before Load if Load is to rename nothing.
 */
#include "game/save_game/GameSaver.h"

#include <cerrno>
#include <cstdio>

#include <fmt/format.h>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileIo.h"
#include "engine/persist/CheckedText.h"
#include "game/save_game/GameSnapshot.h"

namespace Orvane::Game::SaveGame {
namespace {
constexpr std::size_t MAX_SAVE_BYTES = std::size_t{4} * 1024 * 1024;
constexpr int MAX_SET_ASIDE = 1000;
constexpr std::size_t MAX_LEVEL_NAME_IN_FILE = 64;

// Looks at the path itself without following a link, so Load can tell a link from the file it
// leads to. A missing file gives not_found, not an exception.
std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type();
}

// A path as the player knows it: the home folder written as "~".
std::string ShownPath(const std::filesystem::path& path) {
  std::string text = path.string();
  const char* home = std::getenv("HOME");
  // A HOME of "/" is passed over, as its prefix would be "//". With HOME "/home/player",
  // "/home/player/saves/a.txt" becomes "~/saves/a.txt"; the slash at the end of the prefix keeps
  // "/home/player2" from matching.
  if (home && *home && home[1] != '\0') {
    const std::string prefix = std::string(home) + "/";
    if (text.starts_with(prefix)) return "~/" + text.substr(prefix.size());
  }
  return text;
}

// The reason of a set-aside save, as the player's line says it.
std::string_view PlayerReason(std::string_view suffix) {
  if (suffix == "newer") return "is from a newer version";
  if (suffix == "other-level") return "is of another level";
  return "could not be read";
}

}  // namespace

std::string GameSaver::FileNameFor(std::string_view levelName) {
  std::string name = "savegame-";
  // Goes byte by byte over at most the first 64: "Mine 2/b" gives "savegame-Mine_2_b.txt".
  for (const char c : levelName.substr(0, MAX_LEVEL_NAME_IN_FILE)) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    name += plain ? c : '_';
  }
  // The hash is shifted down by 32 bits and padded to eight hex digits, so even a level without a
  // name gets more than the bare prefix.
  if (levelName.empty() || levelName.starts_with('.')) name += fmt::format("{:08x}", Engine::Fnv1a(levelName) >> 32);
  return name + ".txt";
}

GameSaver::GameSaver(const std::filesystem::path& folder, LevelIdentity levelValue) : level(std::move(levelValue)) {
  if (!folder.empty()) filePath = folder / FileNameFor(level.name);
  // Room for a large level, so the saves of a session reuse one buffer.
  text.reserve(std::size_t{64} * 1024);
}

void GameSaver::SetReadOnly(const std::string& why) {
  readOnly = true;
  NotKept(why);
}

void GameSaver::NotKept(const std::string& why) {
  if (toldNotKept) return;
  toldNotKept = true;
  Notify(fmt::format("This run's progress will not be kept: {}.", why), true);
}

void GameSaver::TakeOverSharedSave() {
  const std::filesystem::path shared = filePath.parent_path() / SHARED_FILE_NAME;
  // The level's own path must be wholly free, links included, because the rename below would
  // replace what stands there.
  if (TypeOf(shared) != std::filesystem::file_type::regular ||
      TypeOf(filePath) != std::filesystem::file_type::not_found)
    return;
  std::string bytes;
  if (Engine::Io::ReadRegularFile(shared, MAX_SAVE_BYTES, bytes)) return;
  // Only a save that names this level moves; any other stays for its own level to take.
  const SaveParseResult parsed = ParseSavedGame(bytes);
  if (!parsed.Ok() || parsed.game.levelName != level.name) return;
  if (std::rename(shared.c_str(), filePath.c_str()) == 0)
    Engine::Log::Info("saved game '{}' of the level '{}' is now kept as '{}'", shared.string(), level.name,
                      filePath.filename().string());
}

std::optional<SavedGame> GameSaver::Load() {
  // Cleared first, so a Load that returns nothing also leaves LoadedFromChangedLevel false.
  changedLevel = false;
  if (!IsEnabled()) return std::nullopt;
  if (!readOnly) TakeOverSharedSave();
  const std::filesystem::file_type type = TypeOf(filePath);
  if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
    return std::nullopt;  // a first run
  std::string bytes;
  if (const auto problem = Engine::Io::ReadRegularFile(filePath, MAX_SAVE_BYTES, bytes)) {
    // The reader's line names the file, which the warning names already.
    const std::string prefix = fmt::format("cannot read '{}': ", filePath.string());
    SetAside("damaged",
             "cannot be read: " + (problem->starts_with(prefix) ? problem->substr(prefix.size()) : *problem));
    return std::nullopt;
  }
  SaveParseResult parsed = ParseSavedGame(bytes);
  // Asked before Ok(), so a save of a newer format is kept under "newer" and not among the damaged
  // ones.
  if (parsed.problem == SaveProblem::NewerFormat) {
    SetAside("newer", parsed.error);
    return std::nullopt;
  }
  if (!parsed.Ok()) {
    SetAside("damaged", "is damaged: " + parsed.error);
    return std::nullopt;
  }
  if (parsed.game.levelName != level.name) {
    SetAside("other-level", fmt::format("belongs to the level '{}', not '{}'", parsed.game.levelName, level.name));
    return std::nullopt;
  }
  // The writer never replaces a link: the game it leads to is played, but nothing of it is kept.
  if (type == std::filesystem::file_type::symlink && !readOnly) {
    Engine::Log::Warning(
        "saved game '{}' is a symbolic link, which the game never writes through; this run's "
        "progress will not be kept",
        filePath.string());
    SetReadOnly("the saved game is a link");
  }
  changedLevel = parsed.game.levelHash != level.hash;
  return std::move(parsed.game);
}

void GameSaver::StartOver() {
  if (!IsEnabled()) return;
  if (TypeOf(filePath) == std::filesystem::file_type::not_found) return;
  // Another game's folder, or one this run cannot write: its save stays where it is.
  if (readOnly) return;
  SetAside("old", "was asked to start over");
}

// Afterwards the save has either been renamed or filePath is empty. Clearing the path is what
// stops a later Save from replacing an old save that is still in its place. `why` continues the
// sentence "saved game '...'", so it starts with a verb.
void GameSaver::SetAside(std::string_view suffix, const std::string& why) {
  if (readOnly) {
    Engine::Log::Warning("saved game '{}' {}; a new game starts", filePath.string(), why);
    filePath.clear();
    return;
  }
  const std::string subject = fmt::format("saved game '{}' {}", filePath.string(), why);
  // Takes the lowest free number: with ".damaged-1" and ".damaged-2" present, the save becomes
  // ".damaged-3". A dangling link counts as taken too, since links are not followed here.
  for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
    std::filesystem::path aside = filePath;
    aside += fmt::format(".{}-{}", suffix, n);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
    if (std::rename(filePath.c_str(), aside.c_str()) == 0) {
      Engine::Log::Warning("{}; it was set aside as '{}' and a new game starts", subject, aside.filename().string());
      if (suffix == "old")
        Notify(fmt::format("A new game: the old one is kept as {}", ShownPath(aside)));
      else
        Notify(fmt::format("Your saved game {}; it is kept as {}", PlayerReason(suffix), ShownPath(aside)));
      return;
    }
    Engine::Log::Warning("{}; it could not be set aside ({}), so this run's game will not be saved", subject,
                         std::error_code(errno, std::generic_category()).message());
    filePath.clear();
    NotKept("the old saved game could not be moved aside");
    return;
  }
  Engine::Log::Warning("{}; there is no free name to set it aside, so this run's game will not be saved", subject);
  filePath.clear();
  NotKept("there is no free name to keep the old saved game under");
}

bool GameSaver::Save(Engine::Scene& scene, std::int64_t wallClockSeconds) {
  if (!IsEnabled() || readOnly) return false;
  CaptureGame(scene, scratch);
  // CaptureGame fills in only what comes from the scene; the name and hash that the next Load
  // compares, and the time, are stamped here.
  scratch.levelName = level.name;
  scratch.levelHash = level.hash;
  scratch.savedAt = wallClockSeconds;
  WriteSavedGame(scratch, text);
  if (const auto problem = Engine::Io::WriteFileAtomic(filePath, text)) {
    // Only the first failure in a row is told: fail, fail, success, fail gives two warnings.
    if (!failing) {
      Engine::Log::Warning("the game could not be saved: {}; the game runs on and the last save is kept", *problem);
      Notify("The game could not be saved (is the disk full?); it runs on and the last save is kept.");
    }
    failing = true;
    return false;
  }
  failing = false;
  if (afterSave) afterSave();
  return true;
}

}  // namespace Orvane::Game::SaveGame
