/*
 * Moves one saved game between the disk and the running level. Load reads, parses and matches the
 * file against the level's identity, and each rejection goes through SetAside; Save captures the
 * scene into a reused record, turns it into text and replaces the file. An empty filePath is the
 * shared off switch: it is empty from the start without a folder, and SetAside clears it when the
 * old file has to stay where it is.
 */
#include "game/save_game/GameSaver.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/Log.h"
#include "engine/io/FileIo.h"
#include "game/save_game/GameSnapshot.h"

namespace Orvane::Game::SaveGame {
namespace {
constexpr std::size_t MAX_SAVE_BYTES = 4 * 1024 * 1024;
constexpr int MAX_SET_ASIDE = 1000;
}  // namespace

GameSaver::GameSaver(std::filesystem::path folder, LevelIdentity levelValue) : level(std::move(levelValue)) {
  if (!folder.empty()) filePath = folder / FILE_NAME;
  // Room for a large level, so the saves of a session reuse one buffer.
  text.reserve(64 * 1024);
}

std::optional<SavedGame> GameSaver::Load() {
  if (!IsEnabled()) return std::nullopt;
  std::error_code error;
  // The link itself is examined, not its target, so a dangling link counts as present and goes on
  // to the reader. A failed status query is treated like a missing file: no warning, and nothing
  // is set aside.
  const auto status = std::filesystem::symlink_status(filePath, error);
  if (error || status.type() == std::filesystem::file_type::not_found) return std::nullopt;  // a first run
  std::string bytes;
  if (const auto problem = Engine::Io::ReadRegularFile(filePath, MAX_SAVE_BYTES, bytes)) {
    // The reader's line names the file, which the warning names already.
    const std::string prefix = fmt::format("cannot read '{}': ", filePath.string());
    SetAside("damaged", "cannot be read: " + (problem->starts_with(prefix) ? problem->substr(prefix.size()) : *problem));
    return std::nullopt;
  }
  SaveParseResult parsed = ParseSavedGame(bytes);
  // Tested before the general failure check, so that a newer save gets its own suffix and is not
  // labelled damaged.
  if (parsed.problem == SaveProblem::NewerFormat) {
    SetAside("newer", parsed.error);
    return std::nullopt;
  }
  if (!parsed.Ok()) {
    SetAside("damaged", "is damaged: " + parsed.error);
    return std::nullopt;
  }
  if (parsed.game.levelName != level.name || parsed.game.levelHash != level.hash) {
    SetAside("other-level", parsed.game.levelName != level.name
                                ? fmt::format("belongs to the level '{}', not '{}'", parsed.game.levelName, level.name)
                                : fmt::format("belongs to another version of the level '{}' (its files have changed)",
                                              level.name));
    return std::nullopt;
  }
  return std::move(parsed.game);
}

void GameSaver::StartOver() {
  if (!IsEnabled()) return;
  std::error_code error;
  if (std::filesystem::symlink_status(filePath, error).type() == std::filesystem::file_type::not_found) return;
  SetAside("old", "was asked to start over");
}

void GameSaver::SetAside(std::string_view suffix, const std::string& why) {
  // Nothing is renamed in read-only mode. Clearing the path makes IsEnabled false, so later Load
  // and StartOver calls do nothing.
  if (readOnly) {
    Engine::Log::Warning("saved game '{}' {}; a new game starts", filePath.string(), why);
    filePath.clear();
    return;
  }
  const std::string subject = fmt::format("saved game '{}' {}", filePath.string(), why);
  // Takes the first free number: if savegame.txt.damaged-1 exists, the file becomes
  // savegame.txt.damaged-2.
  for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
    std::filesystem::path aside = filePath;
    aside += fmt::format(".{}-{}", suffix, n);
    std::error_code error;
    // A POSIX rename replaces an existing target, so taken names, dangling links included, must be
    // skipped to keep earlier set-aside saves.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
    // On success filePath stays set, so the next Save creates a fresh file under the usual name.
    if (std::rename(filePath.c_str(), aside.c_str()) == 0) {
      Engine::Log::Warning("{}; it was set aside as '{}' and a new game starts", subject, aside.filename().string());
      return;
    }
    Engine::Log::Warning("{}; it could not be set aside ({}), so this run's game will not be saved", subject,
                         std::error_code(errno, std::generic_category()).message());
    // The unusable save is still under the usual name; without clearing the path the next Save
    // would overwrite it.
    filePath.clear();
    return;
  }
  Engine::Log::Warning("{}; there is no free name to set it aside, so this run's game will not be saved", subject);
  filePath.clear();
}

bool GameSaver::Save(Engine::Scene& scene, std::int64_t wallClockSeconds) {
  if (!IsEnabled() || readOnly) return false;
  CaptureGame(scene, scratch);
  scratch.levelName = level.name;
  scratch.levelHash = level.hash;
  scratch.savedAt = wallClockSeconds;
  WriteSavedGame(scratch, text);
  if (const auto problem = Engine::Io::WriteFileAtomic(filePath, text)) {
    // Only the first failure in a row is logged; a successful save clears the flag, so a later
    // failure warns again.
    if (!failing)
      Engine::Log::Warning("the game could not be saved: {}; the game runs on and the last save is kept", *problem);
    failing = true;
    return false;
  }
  failing = false;
  if (afterSave) afterSave();
  return true;
}

}  // namespace Orvane::Game::SaveGame
