#pragma once
// Keeps the player's games in the data folder beside the settings file, one file a level:
// "savegame-<level>.txt", the level named by its folder (characters other than letters, digits,
// '.', '-' and '_' written as '_'). A save kept as "savegame.txt" by an earlier version of the
// game is taken over by the level it names the first time that level starts.
//
// On start, Load reads the save of the running level. A save of an earlier version of the level
// (its files changed since) is still this level's: it is restored by what the level still has
// (see RestoreGame), with one line saying so. A save that cannot be used is set aside beside
// the new one, never deleted, with one warning and one line for the player saying where it is
// kept, and the game starts anew:
//   - damaged (cut short, changed by hand, not a save, empty, not a regular file) as
//     "<file>.damaged-<n>";
//   - written by a newer format of the game as "<file>.newer-<n>" (not read, so never misread);
//   - of another level (the file was copied or renamed by hand) as "<file>.other-level-<n>".
// StartOver sets the save aside as "<file>.old-<n>".
//
// Save writes the running game through the one file writer: the file is the old save or the
// new one, never a torn one. A save that cannot be written (full disk, read-only folder, file
// size limit) is warned about once until a save succeeds again; the old file stays and the game
// runs on. Whenever this run's progress cannot be kept, the player is told once, in one line.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/save_game/LevelIdentity.h"
#include "game/save_game/SavedGame.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::Game::SaveGame {

// A line for the player; a lasting one (progress that will not be kept) stays on the screen for
// the whole run.
struct PlayerNotice {
  std::string text;
  bool lasting = false;
  bool operator==(const PlayerNotice&) const = default;
};

class GameSaver {
 public:
  // The name of the save an earlier version of the game kept for every level at once.
  static constexpr std::string_view SHARED_FILE_NAME = "savegame.txt";
  // The save file of the level named `levelName`.
  static std::string FileNameFor(std::string_view levelName);

  // `folder` empty: nothing is read or written.
  GameSaver(const std::filesystem::path& folder, LevelIdentity level);

  // The saved game of this level, when there is a usable one.
  std::optional<SavedGame> Load();
  // Whether the save Load returned was written for another version of the level's files.
  bool LoadedFromChangedLevel() const { return changedLevel; }
  // Sets the save aside so the next run starts anew; the settings are not touched.
  void StartOver();
  // A save that Load returned but that does not fit the level: set aside as damaged.
  void Reject(const std::string& why) { SetAside("damaged", "does not fit the level: " + why); }
  // Captures `scene` and writes it, stamped with `wallClockSeconds`. False when it was not kept.
  bool Save(Engine::Scene& scene, std::int64_t wallClockSeconds);

  bool IsEnabled() const { return !filePath.empty(); }
  // A folder this run must not write (unwritable, another game's, its lock unusable): the save
  // is still read and restored, never set aside or written. `why` ends the player's line.
  void SetReadOnly(const std::string& why);
  bool IsReadOnly() const { return readOnly; }
  const std::filesystem::path& FilePath() const { return filePath; }
  // The bytes of the last save written; kept for the next one, so their room is reused.
  const std::string& LastText() const { return text; }

  // Lines for the player, each short enough for one line on the screen, in the order they
  // arose: a save set aside (and where it is kept), a save of a changed level, progress that
  // will not be kept. Taken (and emptied) by whoever shows them.
  std::vector<PlayerNotice> TakeNotices() { return std::exchange(notices, {}); }
  void Notify(std::string line, bool lasting = false) { notices.push_back({std::move(line), lasting}); }
  // Tells the player, once a run, that this run's progress will not be kept, and why.
  void NotKept(const std::string& why);

  // Runs after every save that reached the disk: the single place where a platform that keeps
  // files elsewhere (a browser's storage) hands them on.
  std::function<void()> afterSave;

 private:
  void SetAside(std::string_view suffix, const std::string& why);
  void TakeOverSharedSave();

  std::filesystem::path filePath;
  LevelIdentity level;
  SavedGame scratch;
  std::string text;
  std::vector<PlayerNotice> notices;
  bool failing = false;
  bool readOnly = false;
  bool toldNotKept = false;
  bool changedLevel = false;
};

}  // namespace Orvane::Game::SaveGame
