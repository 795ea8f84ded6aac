// Which game owns a data folder: one that runs holds it, one that is gone holds nothing, and a
// lock file that is not a plain file is never used.
#include "engine/io/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/FileIo.h"
#include "support/Files.h"
#include "support/OtherGame.h"

namespace Orvane::Engine::Io {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own, made in SetUp and removed in TearDown with whatever the test
// planted in it, so no lock file passes from one test to the next.
class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so the pattern has to be a writable
    // string; `folder` is set only after that call has succeeded.
    std::string pattern = (fs::path(::testing::TempDir()) / "orvane-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path LockFile() const { return folder / DataFolderLock::FILE_NAME; }

  fs::path folder;
};

using Testing::OtherGame;

TEST_F(DataFolderLockTest, AGameStartingWhileAnotherRunsFindsTheFolderTakenAndNamesThatGame) {
  OtherGame other(folder);
  ASSERT_TRUE(other.Owns());
  DataFolderLock second(folder);
  EXPECT_EQ(second.GetState(), DataFolderLock::State::Taken);
  // Comparing with an optional makes a missing owner fail the expectation instead of being read as
  // a number.
  EXPECT_EQ(second.Owner(), std::optional<long>(other.Process()));
  // Once that game has ended, however it ended, the folder is free again.
  other.Stop();
  // `second` is still alive here, so this also shows that a lock which was refused does not itself
  // keep the folder taken.
  DataFolderLock third(folder);
  EXPECT_TRUE(third.Owned());
  EXPECT_EQ(Testing::ReadFile(LockFile()), std::to_string(::getpid()) + "\n");
}

TEST_F(DataFolderLockTest, TheLockOfAGameThatIsGoneIsTakenOverEvenWhenItsIdNowNamesAnotherProcess) {
  const pid_t gone = ::fork();
  // _exit leaves the child without running the exit handlers or flushing the output buffers that
  // fork copied from the test program.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // A lock file left by a crashed game: its own id, or an id the system has given out again
  // (here: this very test's).
  for (const long id : {static_cast<long>(gone), static_cast<long>(::getpid())}) {
    SCOPED_TRACE(id);
    Testing::WriteFile(LockFile(), std::to_string(id) + "\n");
    // The lock is destroyed at the end of its round, so the second round meets only the file
    // written above it and not a lock this process still holds.
    DataFolderLock lock(folder);
    EXPECT_TRUE(lock.Owned());
    EXPECT_EQ(Testing::ReadFile(LockFile()), std::to_string(::getpid()) + "\n");
  }
}

TEST_F(DataFolderLockTest, TakingTheLockRemovesTheWritersStaleTemporariesAndNothingElse) {
  enum class Kind { File, Folder, Link };
  struct Entry {
    std::string name;
    Kind kind;
    bool removed;
  };
  // A name is removed when it is a dot, a name, a dot, digits, a dash, digits and ".tmp". The kept
  // files each break one piece: text after ".tmp", a letter before the digits, no digits after the
  // dash, an empty name, no leading dot. The folder and the link have fitting names and stay
  // because of their kind.
  const std::vector<Entry> entries{
      {TemporaryName("savegame.txt", 0), Kind::File, true},
      {TemporaryName("settings.txt", 63), Kind::File, true},
      {".savegame.txt.99999999-7.tmp", Kind::File, true},  // a process long gone
      {".a.b.c.1-2.tmp", Kind::File, true},
      {TemporaryName("savegame.txt", 1), Kind::Folder, false},
      {TemporaryName("savegame.txt", 2), Kind::Link, false},
      {"savegame.txt", Kind::File, false},
      {".savegame.txt.12-3.tmp.bak", Kind::File, false},
      {".savegame.txt.x12-3.tmp", Kind::File, false},
      {".savegame.txt.12-.tmp", Kind::File, false},
      {"..12-3.tmp", Kind::File, false},
      {"savegame.txt.12-3.tmp", Kind::File, false},
  };
  const fs::path outside = folder / "kept-outside.txt";
  Testing::WriteFile(outside, "kept");
  const auto plant = [&] {
    for (const Entry& entry : entries) {
      const fs::path path = folder / entry.name;
      if (entry.kind == Kind::File) Testing::WriteFile(path, "half a save");
      if (entry.kind == Kind::Folder) fs::create_directory(path);
      if (entry.kind == Kind::Link) fs::create_symlink(outside, path);
    }
  };
  {
    // While another game holds the folder, its temporaries may be live: nothing is removed.
    OtherGame other(folder);
    ASSERT_TRUE(other.Owns());
    plant();
    DataFolderLock second(folder);
    ASSERT_EQ(second.GetState(), DataFolderLock::State::Taken);
    EXPECT_EQ(second.RemovedTemporaries(), 0u);
    // symlink_status looks at the link itself, so the link's row does not ask about the file it
    // points to.
    for (const Entry& entry : entries) EXPECT_TRUE(fs::exists(fs::symlink_status(folder / entry.name))) << entry.name;
  }
  // The block above has ended and its two objects are gone, so the same planted entries now meet a
  // lock that gets the folder.
  DataFolderLock lock(folder);
  ASSERT_TRUE(lock.Owned());
  // Four rows of the table are marked as removed; a row added with that mark changes this number
  // too.
  EXPECT_EQ(lock.RemovedTemporaries(), 4u);
  for (const Entry& entry : entries)
    EXPECT_EQ(!fs::exists(fs::symlink_status(folder / entry.name)), entry.removed) << entry.name;
  EXPECT_EQ(Testing::ReadFile(outside), "kept") << "a link is removed neither itself nor through";
}

TEST_F(DataFolderLockTest, ALockFileThatIsNotAPlainFileIsNeverOpenedAndTheFolderIsNotTaken) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* reason;
  };
  // A pipe without a writer would hold up a plain open for reading, so the kind has to be found
  // out before the file is opened.
  const Case cases[] = {
      {"a named pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); },
       "it is a named pipe, not a regular file"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder, not a regular file"},
      {"a symbolic link", [](const fs::path& file) { fs::create_symlink("/etc/hostname", file); },
       "it is a symbolic link, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the round before planted, a folder included; for a link only the link goes, and
    // a missing path is no error in the first round.
    fs::remove_all(LockFile());
    c.plant(LockFile());
    DataFolderLock lock(folder);
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unusable);
    EXPECT_EQ(lock.Problem(), "cannot use the lock file '" + LockFile().string() + "': " + c.reason);
    // Refusing the file must also leave it in place.
    EXPECT_TRUE(fs::exists(fs::symlink_status(LockFile())));
  }
}

}  // namespace
}  // namespace Orvane::Engine::Io
