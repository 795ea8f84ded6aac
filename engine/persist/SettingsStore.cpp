/*
 * Keeps named 32-bit numbers in memory and carries them to and from one checked text file. The
 * constructor works out what the folder allows and records it in two flags: `persistent` gates
 * Save, and `readOnly` stops SetAside from moving the file. Load passes the file's bytes to
 * ParseSettings and takes all of the values or none. SetInt and GetInt touch only the map, so a
 * change reaches the disk when Save is called and not before. SetInt and ParseSettings apply the
 * same key rule and entry limit, which is what lets a written file be read back.
 */
#include "engine/persist/SettingsStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/persist/CheckedText.h"
#include "engine/io/DataFolderLock.h"
#include "engine/platform/Storage.h"
#include "engine/io/FileIo.h"

namespace Orvane::Engine {
namespace {

constexpr std::string_view HEADER = "orvane-settings 1";
constexpr std::string_view HEADER_PREFIX = "orvane-settings ";
// Far more than the game will ever keep; anything larger is not a settings file.
constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} * 1024;
constexpr std::size_t MAX_KEY_LENGTH = 200;
constexpr int MAX_SET_ASIDE = 1000;
// The writer must never write what the reader refuses: a full store of the longest keys and the
// longest values still fits the reader's limit, so a store can always be saved and read back.
constexpr std::size_t LONGEST_ENTRY = MAX_KEY_LENGTH + std::string_view("=-2147483648\n").size();
constexpr std::size_t LONGEST_END_LINE = std::string_view("end 256 0123456789abcdef\n").size();
// In numbers: 17 + 1 + 256 * 213 + 25 = 54571 bytes, within the 65536 allowed. With keys of this
// length 307 entries would still fit and 308 would not.
static_assert(HEADER.size() + 1 + SettingsStore::MAX_ENTRIES * LONGEST_ENTRY + LONGEST_END_LINE <= MAX_FILE_SIZE,
              "a full settings store must fit in a file the reader accepts");
// LONGEST_END_LINE is measured with a three-digit count, so a fourth digit would make the sum
// above too small.
static_assert(SettingsStore::MAX_ENTRIES < 1000, "the end line's count is written in at most three digits");

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// The number must take up the whole text: "12x", " 5", "+5" and a value outside T's range are
// refused, while "-5" and "007" are read.
template <class T>
bool ReadWhole(std::string_view text, T& value, int base = 10) {
  if (text.empty() || text.front() == '+') return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// A clause without capital or full stop, because the warnings put it after their own text.
const char* MEMORY_ONLY = "settings are kept in memory only and will not be kept";

}  // namespace

// '=' is barred because a line is split at its first one, and control characters because a newline
// would end the entry. Bytes above 127 fail whether char is signed (they are negative, so below '
// ') or unsigned (above '~').
bool IsValidSettingsKey(std::string_view key) {
  if (key.empty() || key.size() > MAX_KEY_LENGTH) return false;
  for (const char c : key)
    if (c <= ' ' || c > '~' || c == '=') return false;
  return true;
}

SettingsParseResult ParseSettings(std::string_view bytes) {
  SettingsParseResult result;
  // Clears what was parsed so far, so a failed result never carries some of a file's entries.
  auto fail = [&](std::string message) {
    result.values.clear();
    result.error = std::move(message);
    return result;
  };
  if (bytes.empty()) return fail("the file is empty");
  if (bytes.size() > MAX_FILE_SIZE) return fail(fmt::format("the file is larger than {} bytes", MAX_FILE_SIZE));
  // The split below relies on this: with a newline at the very end, each find succeeds and `end`
  // is never npos.
  if (bytes.back() != '\n') return fail("the file ends in the middle of a line (cut short?)");

  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const auto end = bytes.find('\n', start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  // Tested before the end line, so a file of another version is reported by its version, whatever
  // its end line looks like.
  if (lines.front() != HEADER) {
    // Only a short printable version is repeated: the log must not carry arbitrary bytes.
    const std::string_view version = lines.front().substr(std::min(HEADER_PREFIX.size(), lines.front().size()));
    // "orvane-settings 2" gives the version "2". A first line shorter than the prefix gives an
    // empty version and falls through to the general message.
    if (lines.front().starts_with(HEADER_PREFIX) && version.size() <= 20 && IsValidSettingsKey(version))
      return fail(fmt::format("version '{}' is not supported (expected '{}')", version, HEADER));
    return fail(fmt::format("line 1 is not the header '{}'", HEADER));
  }
  CheckedContent content;
  if (const auto problem = OpenCheckedText(bytes, content)) return fail(*problem);
  const std::size_t count = content.counted;

  // Runs over the entries only, leaving out the header at index 0 and the end line at the last
  // index. Messages count lines from 1, hence i + 1.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const auto equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    if (equals == std::string_view::npos || !IsValidSettingsKey(key))
      return fail(fmt::format("line {}: expected a key of printable characters followed by '='", i + 1));
    std::int32_t value = 0;
    if (!ReadWhole(line.substr(equals + 1), value))
      return fail(fmt::format("line {}: expected a whole number from -2147483648 to 2147483647 after '='", i + 1));
    // emplace keeps the first value and ignores the second, so a repeated key has to be caught by
    // its return value.
    if (!result.values.emplace(key, value).second)
      return fail(fmt::format("line {}: the key '{}' appears a second time", i + 1, key));
  }
  // The same limit as in SetInt, so a store filled from a file can also be written again.
  if (result.values.size() > SettingsStore::MAX_ENTRIES)
    return fail(fmt::format("the file holds {} entries, more than the {} a store keeps", result.values.size(),
                            SettingsStore::MAX_ENTRIES));
  if (result.values.size() != count)
    return fail(fmt::format("the end line counts {} entries but the file holds {}", count, result.values.size()));
  return result;
}

std::string WriteSettings(const SettingsValues& values) {
  std::string text;
  text.append(HEADER).append("\n");
  // The map is sorted by key, so equal values give equal bytes, whatever order they were set in.
  // Keys are not checked here; they were when they entered the map.
  for (const auto& [key, value] : values) fmt::format_to(std::back_inserter(text), "{}={}\n", key, value);
  AppendEndLine(text, values.size());
  return text;
}

// The tests go from no folder at all to a folder in use, and each early return leaves `persistent`
// false. Where a file may still be readable, Load runs before returning; `readOnly` must be set
// ahead of it, because Load can end in SetAside.
SettingsStore::SettingsStore(std::filesystem::path folder) : folder(std::move(folder)) {
  if (this->folder.empty()) {
    Log::Warning("there is no folder for settings (neither XDG_DATA_HOME nor HOME is set); {}", MEMORY_ONLY);
    return;
  }
  filePath = this->folder / FILE_NAME;
  std::error_code error;
  std::filesystem::create_directories(this->folder, error);
  if (error || !std::filesystem::is_directory(this->folder, error)) {
    Log::Warning("settings folder '{}' cannot be created ({}); {}", this->folder.string(),
                 error ? error.message() : std::string("it is not a folder"), MEMORY_ONLY);
    notPersistentReason = "the data folder cannot be created";
    return;
  }
  // Creating or renaming a file in a folder takes both write and search permission on the folder.
  if (::access(this->folder.c_str(), W_OK | X_OK) != 0) {
    Log::Warning("settings folder '{}' cannot be written ({}); {}", this->folder.string(), ErrorText(errno),
                 MEMORY_ONLY);
    notPersistentReason = "the data folder cannot be written";
    // What an earlier run saved is still worth reading: the player keeps it for this run.
    Load();
    return;
  }
  if (const auto why = Platform::DataFolderNotKept()) {
    Log::Warning("data folder '{}' cannot be kept ({}); {}", this->folder.string(), *why, MEMORY_ONLY);
    notPersistentReason = *why;
    // What is there is another tab's to keep, or nothing: read, never set aside or replaced.
    readOnly = true;
    Load();
    return;
  }
  // Kept in a member, so the lock object lives as long as the store.
  lock = std::make_unique<Io::DataFolderLock>(this->folder);
  if (lock->GetState() == Io::DataFolderLock::State::Taken) {
    Log::Warning("data folder '{}' is in use by another running game ({}); {}", this->folder.string(),
                 lock->Owner() ? fmt::format("process {}", *lock->Owner()) : std::string("its process id is unknown"),
                 MEMORY_ONLY);
    notPersistentReason = "another running game uses the data folder";
    // The other game's file is read but never set aside or replaced: it is that game's to keep.
    readOnly = true;
    Load();
    return;
  }
  if (lock->GetState() == Io::DataFolderLock::State::Unusable) {
    Log::Warning("settings folder '{}' cannot be locked for this game ({}); {}", this->folder.string(), lock->Problem(),
                 MEMORY_ONLY);
    notPersistentReason = "the data folder's lock file cannot be used";
    readOnly = true;
    Load();
    return;
  }
  // Set before Load, because SetAside may turn it off again for a damaged file that cannot be
  // moved; setting it afterwards would let Save overwrite that file.
  persistent = true;
  notPersistentReason.clear();
  RemoveLeftoverTemporaries();
  Load();
}

void SettingsStore::RemoveLeftoverTemporaries() const {
  // Only this game writes here while it holds the lock, so every temporary file of the settings
  // file is left from a save that was cut off (a kill, a power cut).
  const std::string prefix = "." + std::string(FILE_NAME) + ".";
  // Errors are not reported: the loop ends at the first one, and a file that cannot be removed is
  // left for the next start.
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Matches names such as ".settings.txt.x.tmp"; the settings file and the ones set aside do not
    // begin with a dot.
    if (name.starts_with(prefix) && name.ends_with(".tmp")) ::unlink(it->path().c_str());
  }
}

// Defined here, where DataFolderLock is a complete type, as the unique_ptr needs to delete it.
// Nothing is saved on destruction: changes since the last Save are lost.
SettingsStore::~SettingsStore() = default;

std::filesystem::path SettingsStore::DefaultFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A variable set to an empty text counts as unset, and a relative XDG_DATA_HOME falls through to
  // HOME.
  if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute())
    return std::filesystem::path(dataHome) / "orvane";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "orvane";
  return {};
}

void SettingsStore::Load() {
  struct stat info {};
  // lstat does not follow links, so a dangling link is not taken for a first run. Errors other
  // than ENOENT go on to the read, which reports them.
  if (::lstat(filePath.c_str(), &info) != 0 && errno == ENOENT) return;  // first run
  std::string bytes;
  if (const auto problem = Io::ReadRegularFileReason(filePath, MAX_FILE_SIZE, bytes)) {
    SetAside(fmt::format("cannot be read ({})", *problem));
    return;
  }
  auto parsed = ParseSettings(bytes);
  if (!parsed.Ok()) {
    SetAside(fmt::format("is damaged: {}", parsed.error));
    return;
  }
  values = std::move(parsed.values);
}

void SettingsStore::SetAside(const std::string& problem) {
  if (readOnly) {
    // Not this game's folder to tidy: the file stays as it is, and this run starts empty.
    Log::Warning("settings file '{}' {}; the settings start empty", filePath.string(), problem);
    return;
  }
  std::string failure = "no free name";
  // Takes the first free number: with ".damaged-1" and ".damaged-2" present the file becomes
  // ".damaged-3". A failed rename ends the search at once.
  for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
    std::filesystem::path aside = filePath;
    aside += fmt::format(".damaged-{}", n);
    std::error_code error;
    // rename replaces an existing target, so the name must be free; symlink_status makes a
    // dangling link count as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
    if (std::rename(filePath.c_str(), aside.c_str()) == 0) {
      Log::Warning("settings file '{}' {}; it was set aside as '{}' and the settings start empty", filePath.string(),
                   problem, aside.filename().string());
      return;
    }
    failure = ErrorText(errno);
    break;
  }
  // The file stays where it is, so saving would overwrite what could still be rescued.
  persistent = false;
  notPersistentReason = "the damaged settings file could not be moved aside";
  Log::Warning("settings file '{}' {}; it could not be set aside ({}), so {}", filePath.string(), problem, failure,
               MEMORY_ONLY);
}

bool SettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  if (!IsValidSettingsKey(key))
    throw std::invalid_argument(fmt::format(
        "settings key '{}' cannot be stored: expected 1 to {} printable characters other than blank and '='", key,
        MAX_KEY_LENGTH));
  const auto found = values.find(key);
  // Looked up before the limit is tested, so a full store still accepts new values for the 256
  // keys it has and refuses only a 257th.
  if (found != values.end()) {
    found->second = value;
    return true;
  }
  if (values.size() >= MAX_ENTRIES) {
    Log::Warning("settings key '{}' is not kept: the store holds {} keys already, as many as its file can", key,
                 MAX_ENTRIES);
    return false;
  }
  values.emplace(std::string(key), value);
  return true;
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = values.find(key);
  return found == values.end() ? defaultValue : found->second;
}

bool SettingsStore::Save() {
  // Silent, because whatever left the store without persistence has already logged its warning.
  if (!persistent) return false;
  if (const auto error = Io::WriteFileAtomic(filePath, WriteSettings(values))) {
    Log::Warning("settings could not be saved: {}", *error);
    return false;
  }
  return true;
}

}  // namespace Orvane::Engine
