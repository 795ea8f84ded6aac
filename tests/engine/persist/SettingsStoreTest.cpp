/*
 * Exercises a store of named integers that lives in one text file, from the first save through
 * damage, contention for the folder and sudden death of the process, together with the parser and
 * writer of that file's text. The fixture tests get a new directory each, and typically open a
 * store, save, let it go and open another to see what reached the disk. Where a store is let go
 * matters, because one opened while another still holds the folder works in memory. Log capture
 * begins just before the step under test, so the checks pin the exact warnings or their absence.
 * The parser tests need no disk and work on strings alone.
 */
#include "engine/persist/SettingsStore.h"
#include "engine/persist/CheckedText.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "support/LogCapture.h"
#include "support/SavingChild.h"
#include "support/ScopedEnvironment.h"
#include "support/Files.h"

namespace Orvane::Engine {
namespace {

namespace fs = std::filesystem;

// `content` with an end line that gives `count`, right or not, and the right checksum.
std::string Sealed(const std::string& content, std::size_t count) {
  // The checksum covers `content` and leaves out the end line itself. `{:016x}` pads it to the
  // sixteen hexadecimal digits the end line needs. A wrong `count` still goes with a matching
  // checksum, so a test can reach the count check by itself.
  return content + fmt::format("end {} {:016x}\n", count, Fnv1a(content));
}

using Testing::ReadFile;
using Testing::WriteFile;

// Owns one unique directory per test. Tests write in `root` when they need something beside the
// store's folder, and in `folder` when they prepare what a store will find.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "orvane-settings-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real path only after this call. It
    // needs writable, terminated characters, which is why `data()` of a non-const string is
    // passed.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    // The folder is named here but not created. Tests that open a store straight away therefore
    // also check that the store creates it, while tests that plant files must create it first.
    folder = root / "orvane";
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path File() const { return folder / "settings.txt"; }

  fs::path root;
  fs::path folder;
};

// The inner scope ends the first store before the second opens. Without it `reopened` would find
// the folder in use and log a warning, and the empty-log check at the end would fail.
TEST_F(SettingsStoreTest, KeepsSavedValuesForTheNextRun) {
  {
    SettingsStore store(folder);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("PlayerConsent"));
    // An absent key gives back the caller's fallback. The unusual -3 shows that the answer comes
    // from the argument and not from a built-in default such as 0.
    EXPECT_EQ(store.GetInt("PlayerConsent", -3), -3);
    store.SetInt("PlayerConsent", 1);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type. The next call replaces this value, which leaves one Volume
    // entry and not two.
    store.SetInt("Volume", -2147483647 - 1);
    store.SetInt("Volume", 40);
    EXPECT_TRUE(store.Save());
  }
  // Compares the whole file byte for byte: the header, one line for each key with its latest
  // value, and an end line that counts two entries although SetInt was called three times.
  EXPECT_EQ(ReadFile(File()), Sealed("orvane-settings 1\nPlayerConsent=1\nVolume=40\n", 2));
  Testing::LogCapture log;
  SettingsStore reopened(folder);
  EXPECT_TRUE(reopened.HasKey("PlayerConsent"));
  EXPECT_EQ(reopened.GetInt("PlayerConsent", 0), 1);
  EXPECT_EQ(reopened.GetInt("Volume", 0), 40);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, KeepsNothingThatWasNotSaved) {
  // Each unnamed store is gone by the end of its statement, so the second one opens a free folder.
  // A destructor that saved by itself would make this test fail.
  SettingsStore(folder).SetInt("PlayerConsent", 1);
  EXPECT_FALSE(SettingsStore(folder).HasKey("PlayerConsent"));
}

TEST_F(SettingsStoreTest, SetsADamagedFileAsideWithOneWarningAndStartsEmpty) {
  const std::string valid = Sealed("orvane-settings 1\nPlayerConsent=1\n", 1);
  struct Case {
    const char* name;
    // A std::function and not a plain function pointer, because some of the lambdas capture
    // `valid`.
    std::function<void(const fs::path&)> damage;
    const char* problem;
  };
  // Each row breaks a different check. Dropping the last 5 bytes takes the newline and four
  // checksum digits, so the last line is unfinished; cutting at "end" leaves whole lines but no
  // end line. Turning "=1" into "=7" keeps every line well formed, so the checksum alone can tell.
  // The last rows put something other than a regular file at the path.
  const Case cases[] = {
      {"cut in a line", [&](const fs::path& file) { WriteFile(file, valid.substr(0, valid.size() - 5)); },
       "is damaged: the file ends in the middle of a line (cut short?)"},
      {"cut after a line", [&](const fs::path& file) { WriteFile(file, valid.substr(0, valid.find("end"))); },
       "is damaged: there is no end line (cut short?)"},
      {"garbage",
       [](const fs::path& file) {
         // The length 9 must be given, since a string built from the bare pointer would stop at
         // the zero byte. The literal is split because the E of "ELF" is itself a hexadecimal
         // digit and would be read as part of \x7f.
         WriteFile(file, std::string("\x7f"
                                     "ELF\x02\x01\x00\xff\n",
                                     9));
       },
       "is damaged: line 1 is not the header 'orvane-settings 1'"},
      {"empty", [](const fs::path& file) { WriteFile(file, ""); }, "is damaged: the file is empty"},
      {"changed value",
       [&](const fs::path& file) { WriteFile(file, std::string(valid).replace(valid.find("=1"), 2, "=7")); },
       "is damaged: the checksum does not match the contents"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); },
       "cannot be read (it is a folder, not a regular file)"},
      {"a named pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); },
       "cannot be read (it is a named pipe, not a regular file)"},
      {"a link to nothing", [](const fs::path& file) { fs::create_symlink("gone.txt", file); },
       "cannot be read (there is no such file)"},
      // Unreadable even for root: opening it never reaches a file.
      {"a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
       "cannot be read (Too many levels of symbolic links)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from an empty folder for each row keeps the expected name at damaged-1; a file set
    // aside by the row before would push the number up.
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.damage(File());
    Testing::LogCapture log;
    SettingsStore store(folder);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{fmt::format(
                                  "settings file '{}' {}; it was set aside as 'settings.txt.damaged-1' and the "
                                  "settings start empty",
                                  File().string(), c.problem)});
    EXPECT_EQ(log.Lines().size(), 1u);
    // symlink_status looks at the entry itself. Following it would report the link to nothing as
    // missing and fail on the link to itself, although both were moved aside correctly.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "settings.txt.damaged-1")));
    EXPECT_FALSE(store.HasKey("PlayerConsent"));
    // Setting the file aside frees its name, so the same store must still be able to save a new
    // file there.
    store.SetInt("PlayerConsent", 1);
    EXPECT_TRUE(store.Save());
    // `store` is still open, so this temporary store is a second user of the folder. It can read
    // the saved value all the same.
    EXPECT_EQ(SettingsStore(folder).GetInt("PlayerConsent", 0), 1);
  }
}

// A set-aside file must not overwrite an earlier one. With damaged-1 taken, the new file goes to
// damaged-2, and the different contents show which file ended up where.
TEST_F(SettingsStoreTest, KeepsEarlierSetAsideFiles) {
  fs::create_directories(folder);
  WriteFile(folder / "settings.txt.damaged-1", "older");
  WriteFile(File(), "newer");
  Testing::LogCapture log;
  SettingsStore store(folder);
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("set aside as 'settings.txt.damaged-2'"), std::string::npos);
  EXPECT_EQ(ReadFile(folder / "settings.txt.damaged-1"), "older");
  EXPECT_EQ(ReadFile(folder / "settings.txt.damaged-2"), "newer");
}

TEST_F(SettingsStoreTest, WorksInMemoryWhenItsFolderCannotBeCreated) {
  // A plain file where a parent folder is needed makes creation fail for any user, root included,
  // which a folder without write permission would not.
  WriteFile(root / "plain-file", "x");
  const fs::path impossible = root / "plain-file" / "orvane";
  Testing::LogCapture log;
  SettingsStore store(impossible);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{fmt::format(
                                "settings folder '{}' cannot be created (Not a directory); settings are kept in "
                                "memory only and will not be kept",
                                impossible.string())});
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("PlayerConsent", 1);
  EXPECT_TRUE(store.HasKey("PlayerConsent"));
  EXPECT_EQ(store.GetInt("PlayerConsent", 0), 1);
  // Save reports the failure through its result and adds no log line; the one line counted below
  // is the warning from opening.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SettingsStoreTest, WorksInMemoryWithoutAFolder) {
  Testing::LogCapture log;
  // Braces are needed here: with parentheses around `fs::path()` the line would declare a function
  // instead of creating a store.
  SettingsStore store{fs::path()};
  // The message names the two variables because DefaultFolder returns an empty path when neither
  // is set, and that empty path is what arrives here.
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"there is no folder for settings (neither XDG_DATA_HOME nor HOME "
                                                     "is set); settings are kept in memory only and will not be kept"});
  store.SetInt("PlayerConsent", 1);
  EXPECT_EQ(store.GetInt("PlayerConsent", 0), 1);
  EXPECT_FALSE(store.Save());
}

TEST_F(SettingsStoreTest, RefusesKeysThatTheFileCannotHold) {
  SettingsStore store(folder);
  // A newline would split the entry over two lines and an '=' would blur where the key ends, so
  // such keys are refused when they are set and not later, when the file is read.
  for (const char* key : {"", "two words", "a=b", "line\nbreak"})
    EXPECT_THROW(store.SetInt(key, 1), std::invalid_argument) << key;
  // A refused key must leave no trace in memory either.
  EXPECT_FALSE(store.HasKey("a=b"));
}

TEST_F(SettingsStoreTest, RemovesTheTemporaryFilesOfAnInterruptedSaveAndKeepsTheSavedValues) {
  {
    SettingsStore store(folder);
    store.SetInt("PlayerConsent", 1);
    ASSERT_TRUE(store.Save());
  }
  // What a save cut off by a kill leaves: its temporary file, named as the writer names it.
  WriteFile(folder / ".settings.txt.99999-0.tmp", "orvane-settings 1\nPlayerCon");
  // A second leftover, this time empty, shows that every leftover is removed and that its contents
  // do not matter.
  WriteFile(folder / ".settings.txt.99999-1.tmp", "");
  // This name also ends in .tmp but lacks the writer's pattern. Cleaning up by the suffix alone
  // would delete it.
  WriteFile(folder / "notes.tmp", "not ours");
  Testing::LogCapture log;
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("PlayerConsent", 0), 1);
  EXPECT_EQ(Testing::WriterTemporaries(folder), std::vector<std::string>());
  EXPECT_EQ(ReadFile(folder / "notes.tmp"), "not ours");
  // The save after the cleanup must still work and must leave no temporary file of its own. The
  // whole recovery is silent, as the empty log at the end shows.
  store.SetInt("Other", 2);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Testing::WriterTemporaries(folder), std::vector<std::string>());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, ASecondGameOnTheFolderSaysSoOnceReadsTheValuesAndWritesNothing) {
  // `first` stays open for the whole test and so keeps the folder. Both stores live in this one
  // process, which is why the warning is expected to give our own process number, and why the
  // exclusion has to work between stores and not just between processes.
  SettingsStore first(folder);
  first.SetInt("PlayerConsent", 1);
  ASSERT_TRUE(first.Save());
  const std::string saved = ReadFile(File());
  {
    Testing::LogCapture log;
    SettingsStore second(folder);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{fmt::format(
                                  "data folder '{}' is in use by another running game (process {}); settings are "
                                  "kept in memory only and will not be kept",
                                  folder.string(), ::getpid())});
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_EQ(second.GetInt("PlayerConsent", 0), 1);
    // This change stays in the second store's memory. The values read at the end of the test still
    // have PlayerConsent at 1.
    second.SetInt("PlayerConsent", 0);
    EXPECT_FALSE(second.Save());
    // No false "could not be saved": the refusal was said once, at the start.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ReadFile(File()), saved);
  }
  // The first game keeps saving as before.
  first.SetInt("Volume", 3);
  // The refused store has come and gone by now; its destruction must not release or disturb the
  // first store's hold on the folder.
  EXPECT_TRUE(first.Save());
  EXPECT_EQ(ParseSettings(ReadFile(File())).values, (SettingsValues{{"PlayerConsent", 1}, {"Volume", 3}}));
}

TEST_F(SettingsStoreTest, ASecondGameLeavesTheFirstGamesDamagedFileWhereItIs) {
  SettingsStore first(folder);
  // The damage is written after `first` has opened, as otherwise `first` would have set the file
  // aside itself at its start.
  WriteFile(File(), "orvane-settings 1\nPlayerCon");
  Testing::LogCapture log;
  SettingsStore second(folder);
  ASSERT_EQ(log.Warnings().size(), 2u);
  // Compared with the warning of a store that holds the folder, the words about setting aside are
  // missing: a store without the hold may report damage but must not move the file. The
  // folder-in-use warning accounts for the other of the two lines.
  EXPECT_EQ(log.Warnings()[1], fmt::format("settings file '{}' is damaged: the file ends in the middle of a line (cut "
                                           "short?); the settings start empty",
                                           File().string()));
  EXPECT_EQ(ReadFile(File()), "orvane-settings 1\nPlayerCon");
  EXPECT_FALSE(fs::exists(folder / "settings.txt.damaged-1"));
}

TEST_F(SettingsStoreTest, AFullStoreOfTheLongestKeysAndValuesIsSavedAndReadBackWhole) {
  std::size_t fileSize = 0;
  {
    SettingsStore store(folder);
    ASSERT_TRUE(store.SetInt("PlayerConsent", 1));
    // Starts at 1 because PlayerConsent already takes one place: 255 long keys and that one make
    // 256.
    for (std::size_t i = 1; i < SettingsStore::MAX_ENTRIES; ++i) {
      std::string key = fmt::format("{:03}", i);
      // Pads "001" with k's to 200 characters. The number in front keeps the keys different from
      // each other.
      key.resize(200, 'k');
      ASSERT_TRUE(store.SetInt(key, -2147483647 - 1));
    }
    Testing::LogCapture log;
    // A full store answers false and warns, unlike a malformed key, which throws.
    EXPECT_FALSE(store.SetInt("OneTooMany", 1));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"settings key 'OneTooMany' is not kept: the store holds 256 "
                                                       "keys already, as many as its file can"});
    EXPECT_FALSE(store.HasKey("OneTooMany"));
    // A key it holds can still change.
    EXPECT_TRUE(store.SetInt("PlayerConsent", 2));
    ASSERT_TRUE(store.Save());
    fileSize = fs::file_size(File());
  }
  // A long entry takes 200 + 1 + 11 + 1 = 213 bytes, so 255 of them take 54315. With 18 for the
  // header, 16 for PlayerConsent=2 and 25 for the end line that is 54374, below the 65536 bytes
  // the parser accepts. Raising the entry limit or the key length can break this.
  EXPECT_LE(fileSize, 64u * 1024);
  Testing::LogCapture log;
  SettingsStore reopened(folder);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(reopened.GetInt("PlayerConsent", 0), 2);
  std::string last = fmt::format("{:03}", SettingsStore::MAX_ENTRIES - 1);
  last.resize(200, 'k');
  EXPECT_EQ(reopened.GetInt(last, 0), -2147483647 - 1);
}

TEST(ParseSettings, RefusesMoreEntriesThanAStoreKeeps) {
  SettingsValues values;
  // The `<=` is deliberate: Key0 to Key256 are 257 entries, one too many. The map is filled
  // directly because a store would refuse the last key.
  for (std::size_t i = 0; i <= SettingsStore::MAX_ENTRIES; ++i) values.emplace(fmt::format("Key{}", i), 1);
  EXPECT_EQ(ParseSettings(WriteSettings(values)).error, "the file holds 257 entries, more than the 256 a store keeps");
  // One entry less is exactly 256, which must still be accepted.
  values.erase("Key0");
  EXPECT_TRUE(ParseSettings(WriteSettings(values)).Ok());
}

TEST_F(SettingsStoreTest, AValueSavedJustBeforeTheProcessIsKilledSurvives) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must not return from here, or it would run the fixture's cleanup and the rest of the
  // tests as well. It leaves by _exit or by the signal, neither of which runs destructors, so what
  // the parent finds is the work of Save alone.
  if (child == 0) {
    SettingsStore store(folder);
    store.SetInt("PlayerConsent", 1);
    if (!store.Save()) ::_exit(1);
    ::raise(SIGKILL);
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Tells a real kill from exit status 1, a failed save, and from 2, a signal that did not end the
  // process.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  Testing::LogCapture log;
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("PlayerConsent", 0), 1);
  // An empty log also shows that the dead child's hold on the folder went with it; otherwise the
  // parent would be told that the folder is in use.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, AKillInTheMiddleOfSavingLeavesTheLastSavedFileIntact) {
  const std::int32_t lastSaved = Testing::InterruptSavingLoop(folder, 50, 40, SIGKILL).lastSaved;
  ASSERT_EQ(lastSaved, 40);
  Testing::LogCapture log;
  SettingsStore store(folder);
  EXPECT_TRUE(log.Lines().empty());
  // At least and not exactly, which allows for a later save having reached the file before the
  // kill.
  EXPECT_GE(store.GetInt("Counter", 0), lastSaved);
}

TEST(SettingsStoreFolder, FollowsTheDataHomeOfTheEnvironment) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // A null pointer stands for an unset variable. A relative XDG_DATA_HOME counts as none, just
  // like an empty or unset one, and HOME then decides. With neither, the result is the empty path.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/orvane"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/orvane"},
      {"", "/home/ann", "/home/ann/.local/share/orvane"},
      {nullptr, "/home/ann", "/home/ann/.local/share/orvane"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    Testing::ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    Testing::ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(SettingsStore::DefaultFolder(), fs::path(c.expected)) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

TEST(ParseSettings, ReadsWhatWasWritten) {
  const SettingsValues values{{"PlayerConsent", 1}, {"Low", -2147483647 - 1}, {"High", 2147483647}, {"Zero", 0}};
  const auto parsed = ParseSettings(WriteSettings(values));
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.values, values);
  // No entries at all is also a valid file: the header and an end line that counts 0.
  EXPECT_TRUE(ParseSettings(WriteSettings({})).Ok());
}

TEST(ParseSettings, NamesWhatIsWrongWithADamagedFile) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  // Rows about entry lines or the count go through Sealed, so the checksum cannot be what fails.
  // Other rows show which problem wins: an unsupported version is named before a checksum that
  // does not fit, and 70000 newlines are reported as too large and not as a bad header.
  const Case cases[] = {
      {"", "the file is empty"},
      {"orvane-settings 1", "the file ends in the middle of a line (cut short?)"},
      {"orvane-settings 2\nend 0 0000000000000000\n", "version '2' is not supported (expected 'orvane-settings 1')"},
      {"orvane-settings 1\n", "there is no end line (cut short?)"},
      {"orvane-settings 1\nend 0\n", "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {"orvane-settings 1\nend x 0000000000000000\n",
       "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {"orvane-settings 1\nA=1\nend 1 0000000000000000\n", "the checksum does not match the contents"},
      {Sealed("orvane-settings 1\nA=1\n", 2), "the end line counts 2 entries but the file holds 1"},
      {Sealed("orvane-settings 1\nno equals sign\n", 1),
       "line 2: expected a key of printable characters followed by '='"},
      {Sealed("orvane-settings 1\n=1\n", 1), "line 2: expected a key of printable characters followed by '='"},
      {Sealed("orvane-settings 1\nA=1\r\n", 1),
       "line 2: expected a whole number from -2147483648 to 2147483647 after '='"},
      {Sealed("orvane-settings 1\nA=2147483648\n", 1),
       "line 2: expected a whole number from -2147483648 to 2147483647 after '='"},
      {Sealed("orvane-settings 1\nA=+1\n", 1),
       "line 2: expected a whole number from -2147483648 to 2147483647 after '='"},
      {Sealed("orvane-settings 1\nA=\n", 1),
       "line 2: expected a whole number from -2147483648 to 2147483647 after '='"},
      {Sealed("orvane-settings 1\nA=1\nA=2\n", 2), "line 3: the key 'A' appears a second time"},
      {std::string(70000, '\n'), "the file is larger than 65536 bytes"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseSettings(c.bytes);
    EXPECT_EQ(parsed.error, c.error) << c.bytes.substr(0, 60);
    EXPECT_TRUE(parsed.values.empty());
  }
}

TEST(ParseSettings, RefusesEveryCutOfAValidFileAndSurvivesRandomBytes) {
  const std::string valid = WriteSettings({{"PlayerConsent", 1}, {"Volume", 75}});
  // Covers every proper prefix, from no bytes to all but the last one, which is the final newline.
  for (std::size_t size = 0; size < valid.size(); ++size)
    EXPECT_FALSE(ParseSettings(std::string_view(valid).substr(0, size)).Ok()) << "cut at " << size;
  // The fixed seed gives the same bytes on each run, so a round number in a failure message can be
  // reproduced.
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = valid;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    // A random byte may equal the one it replaces, which leaves the text valid; such a round has
    // nothing to refuse.
    if (bytes == valid) continue;
    EXPECT_FALSE(ParseSettings(bytes).Ok()) << "round " << round;
  }
}

}  // namespace
}  // namespace Orvane::Engine
