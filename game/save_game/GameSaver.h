#pragma once
// Keeps the player's game in the data folder, as "savegame.txt" beside the settings file.
//
// On start, Load reads the save of the running level. A save that cannot be used is set aside
// beside the new one, never deleted, with one warning, and the game starts anew:
//   - damaged (cut short, changed by hand, not a save, empty, not a regular file) as
//     "savegame.txt.damaged-<n>";
//   - written by a newer format of the game as "savegame.txt.newer-<n>" (not read, so never
//     misread);
//   - of another level, or of another version of this level, as "savegame.txt.other-level-<n>".
// StartOver sets the save aside as "savegame.txt.old-<n>".
//
// Save writes the running game through the one file writer: the file is the old save or the
// new one, never a torn one. A save that cannot be written (full disk, read-only folder) is
// warned about once until a save succeeds again; the old file stays and the game runs on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/save_game/LevelIdentity.h"
#include "game/save_game/SavedGame.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::Game::SaveGame {

class GameSaver {
 public:
  static constexpr std::string_view FILE_NAME = "savegame.txt";

  // `folder` empty: nothing is read or written.
  GameSaver(std::filesystem::path folder, LevelIdentity level);

  // The saved game of this level, when there is a usable one.
  std::optional<SavedGame> Load();
  // Sets the save aside so the next run starts anew; the settings are not touched.
  void StartOver();
  // A save that Load returned but that does not fit the level: set aside as damaged.
  void Reject(const std::string& why) { SetAside("damaged", "does not fit the level: " + why); }
  // Captures `scene` and writes it, stamped with `wallClockSeconds`. False when it was not kept.
  bool Save(Engine::Scene& scene, std::int64_t wallClockSeconds);

  bool IsEnabled() const { return !filePath.empty(); }
  // A folder that cannot be written (already reported by the settings store): the save is
  // still read and restored, never set aside or written.
  void SetReadOnly() { readOnly = true; }
  const std::filesystem::path& FilePath() const { return filePath; }
  // The bytes of the last save written; kept for the next one, so their room is reused.
  const std::string& LastText() const { return text; }

  // Runs after every save that reached the disk: the single place where a platform that keeps
  // files elsewhere (a browser's storage) hands them on.
  std::function<void()> afterSave;

 private:
  void SetAside(std::string_view suffix, const std::string& why);

  std::filesystem::path filePath;
  LevelIdentity level;
  SavedGame scratch;
  std::string text;
  bool failing = false;
  bool readOnly = false;
};

}  // namespace Orvane::Game::SaveGame
