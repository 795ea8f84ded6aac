#pragma once
// The values the game keeps between runs, as whole numbers under names, in one small text file
// of the data folder:
//
//   orvane-settings 1
//   PlayerConsent=1
//   end 1 8e03ef2925f198fe
//
// The end line (engine/persist/CheckedText.h) counts the entries and carries a checksum of every
// byte before it, so a cut or damaged file is told apart from a valid one. A save goes
// through the one file writer (engine/io/FileIo.h): a kill at any moment leaves the old file or
// the new one. A store keeps at most MAX_ENTRIES keys, so that whatever it writes its reader
// accepts again. A file that cannot be read or is damaged is reported with one warning, set aside
// as "settings.txt.damaged-<n>" (never deleted) and the store starts empty, as on a first run. A
// folder that cannot be created or written is reported with one warning; the store then works in
// memory and keeps nothing new (a file already in a folder that is only unwritable is still read).
// A folder in use by another running game (its lock, engine/io/DataFolderLock.h) is the same: one
// warning, the other game's values read, nothing written or set aside; so is a folder the platform
// says cannot be kept (a browser tab whose page another tab keeps, or whose storage is blocked).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane::Engine {

namespace Io {
class DataFolderLock;
}

using SettingsValues = std::map<std::string, std::int32_t, std::less<>>;

struct SettingsParseResult {
  SettingsValues values;
  std::string error;  // empty when the bytes are a valid settings file
  bool Ok() const { return error.empty(); }
};

// Reads a settings file from any bytes whatever; never throws for bad input.
SettingsParseResult ParseSettings(std::string_view bytes);
// The bytes of a settings file holding `values`; ParseSettings reads them back unchanged.
std::string WriteSettings(const SettingsValues& values);
// A key can be stored when it is 1 to 200 printable ASCII characters other than blank and '='.
bool IsValidSettingsKey(std::string_view key);

class SettingsStore {
 public:
  static constexpr std::string_view FILE_NAME = "settings.txt";
  static constexpr std::size_t MAX_ENTRIES = 256;

  // Opens the store kept in `folder`, creating the folder when needed. An empty path means
  // there is nowhere to keep settings (the store works in memory, with a warning).
  explicit SettingsStore(std::filesystem::path folder);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // $XDG_DATA_HOME/orvane when that is an absolute path, else $HOME/.local/share/orvane, else
  // an empty path.
  static std::filesystem::path DefaultFolder();

  bool HasKey(std::string_view key) const;
  // Throws std::invalid_argument for a key that IsValidSettingsKey refuses. A new key when the
  // store holds MAX_ENTRIES already is not kept: false, with one warning.
  bool SetInt(std::string_view key, std::int32_t value);
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
  // Writes every value to disk now. False (with a warning) when they could not be kept.
  bool Save();

  // False when the folder could not be used, or another running game owns it: values then live
  // only as long as the store. Whatever else the game keeps in the folder follows this answer.
  bool IsPersistent() const { return persistent; }
  // Why the store is not persistent, in a few words for the player ("another running game uses
  // the data folder"); empty while it is.
  const std::string& NotPersistentReason() const { return notPersistentReason; }
  const std::filesystem::path& FilePath() const { return filePath; }

 private:
  void Load();
  void SetAside(const std::string& problem);
  void RemoveLeftoverTemporaries() const;

  std::filesystem::path folder;
  std::filesystem::path filePath;
  SettingsValues values;
  bool persistent = false;
  std::string notPersistentReason = "there is no data folder";
  bool readOnly = false;  // the folder's files are another game's: read them, never move them
  std::unique_ptr<Io::DataFolderLock> lock;
};

}  // namespace Orvane::Engine
