// The one file writer and the whole-file reader against a real folder with the faults that a
// player's disk or a hostile neighbour can put in their way.
#include "engine/io/FileIo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "support/Files.h"
#include "support/ScopedTmpfs.h"

namespace Orvane::Engine::Io {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives one test row a folder of its own and removes it with all it holds when the row ends. The
// root stays empty when mkdtemp() fails, which the writer's table test asserts against before it
// plants anything.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "orvane-fileio-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root = pattern;
  }
  ~TemporaryFolder() {
    // The error-code overloads keep the destructor from throwing. They also cover tests that make
    // no "data" folder: the failed change of permissions is ignored and the removal goes ahead.
    std::error_code ignored;
    // A row may have left a folder without write permission behind.
    fs::permissions(root / "data", fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }
  const fs::path& Root() const { return root; }

 private:
  fs::path root;
};

// Runs `write` in a thread and gives up on it after a while, so that a writer that would block
// on a pipe fails the test instead of hanging it. A blocked writer is freed by opening the pipe.
std::optional<std::string> WriteWithin(const std::function<std::optional<std::string>()>& write,
                                       const fs::path& pipeToFree, bool& blocked) {
  // The launch policy has to be given: the default one may defer the call until get(), and then
  // wait_for() would report `deferred` at once and the write would look blocked.
  auto result = std::async(std::launch::async, write);
  blocked = result.wait_for(10s) != std::future_status::ready;
  if (blocked && !pipeToFree.empty()) {
    // On Linux, opening a pipe for both reading and writing succeeds without a partner and serves
    // as the missing other end, so a thread stuck in open() on either side goes on. O_NONBLOCK
    // keeps this call itself from waiting.
    const int unblock = ::open(pipeToFree.c_str(), O_RDWR | O_NONBLOCK);
    if (unblock >= 0) ::close(unblock);
  }
  return result.get();
}

// Writes `bytes` to `target` in a child process whose largest allowed file is `limit` bytes, as
// on a disk that is full; the child hands back the writer's answer.
std::optional<std::string> WriteWithFileSizeLimit(const fs::path& target, const std::string& bytes, rlim_t limit) {
  // The limit applies to a whole process, and an unprivileged process cannot raise its hard limit
  // again, so it is set in a forked child. The pipe carries the answer back, since the child's
  // memory is a separate copy.
  int channel[2];
  if (::pipe(channel) != 0) return "the test could not make a pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // Crossing the limit raises SIGXFSZ, which kills the process by default. With the signal
    // ignored, write() fails with EFBIG instead, and the writer gets an error it can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const auto error = WriteFileAtomic(target, bytes);
    // A leading letter marks the outcome, "S" for success and "E" before the message of a refusal.
    // The answer is thus not empty even on success, and an empty pipe means that no answer came.
    const std::string answer = error ? "E" + *error : "S";
    [[maybe_unused]] const ssize_t put = ::write(channel[1], answer.data(), answer.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[512];
  // read() returns 0 once the write end has no owner left. The parent has closed its own copy
  // above; if it had not, this loop would wait for ever after the child's exit.
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (answer.empty()) return "the writing child gave no answer";
  if (answer == "S") return std::nullopt;
  return answer.substr(1);
}

// One row of the writer's table. The test calls `plant` on a fresh folder, then `write`, compares
// the answer with `expected`, and runs `check` last on what is left on the disk.
struct WriterFault {
  std::string name;
  // Puts the fault in place in `folder` (the target is folder/"out.txt"), mounting a small disk
  // over it into `disk` where the fault needs one; a text means the row cannot be shown here, and why.
  std::function<std::optional<std::string>(const fs::path& folder, std::unique_ptr<Testing::ScopedTmpfs>& disk)> plant;
  // The writer's answer; empty means it must succeed. "{}" stands for the target's path.
  std::string expected;
  // What must hold afterwards.
  std::function<void(const fs::path& folder)> check;
  // How the row writes; by default one call of the writer.
  std::function<std::optional<std::string>(const fs::path& target)> write = {};
};

const std::string OLD = "old contents\n";
const std::string NEW = "new contents, longer than the old ones\n";

std::string Expected(const std::string& pattern, const fs::path& target) {
  std::string text = pattern;
  if (const auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, target.string());
  return text;
}

std::vector<WriterFault> WriterFaults() {
  return {
      {"nothing at the target: the file is made", [](const fs::path&, auto&) { return std::optional<std::string>(); },
       "", [](const fs::path& folder) { EXPECT_EQ(Testing::ReadFile(folder / "out.txt"), NEW); }},
      {"a regular file at the target: it is replaced whole",
       [](const fs::path& folder, auto&) {
         Testing::WriteFile(folder / "out.txt", OLD);
         return std::optional<std::string>();
       },
       "", [](const fs::path& folder) { EXPECT_EQ(Testing::ReadFile(folder / "out.txt"), NEW); }},
      {"a symbolic link at the target to a file elsewhere: neither is touched",
       [](const fs::path& folder, auto&) {
         // The link's destination lies in the parent of `folder`, still inside the row's temporary
         // root. It is removed with the row, and a writer that followed the link would change it,
         // which the check would see.
         Testing::WriteFile(folder.parent_path() / "elsewhere.txt", OLD);
         fs::create_symlink(folder.parent_path() / "elsewhere.txt", folder / "out.txt");
         return std::optional<std::string>();
       },
       "cannot write '{}': it is a symbolic link, not a regular file; nothing was replaced",
       [](const fs::path& folder) {
         EXPECT_TRUE(fs::is_symlink(folder / "out.txt"));
         EXPECT_EQ(Testing::ReadFile(folder.parent_path() / "elsewhere.txt"), OLD);
       }},
      {"symbolic links at the first temporary names: they are stepped over, not followed",
       [](const fs::path& folder, auto&) {
         // The first four temporary names are taken before the writer starts: attempts 0 to 2 by
         // links and attempt 3 by a named pipe. The write has to succeed, so the writer must get
         // past all four without waiting at the pipe for a reader.
         Testing::WriteFile(folder.parent_path() / "elsewhere.txt", OLD);
         for (unsigned attempt = 0; attempt < 3; ++attempt)
           fs::create_symlink(folder.parent_path() / "elsewhere.txt", folder / TemporaryName("out.txt", attempt));
         ::mkfifo((folder / TemporaryName("out.txt", 3)).c_str(), 0644);
         return std::optional<std::string>();
       },
       "",
       [](const fs::path& folder) {
         EXPECT_EQ(Testing::ReadFile(folder / "out.txt"), NEW);
         EXPECT_EQ(Testing::ReadFile(folder.parent_path() / "elsewhere.txt"), OLD);
         for (unsigned attempt = 0; attempt < 3; ++attempt)
           EXPECT_TRUE(fs::is_symlink(folder / TemporaryName("out.txt", attempt)));
         EXPECT_TRUE(fs::is_fifo(folder / TemporaryName("out.txt", 3)));
         // The planted entries go now because the test next expects an empty list of writer
         // temporaries in this folder, and these bear such names.
         for (unsigned attempt = 0; attempt < 4; ++attempt) fs::remove(folder / TemporaryName("out.txt", attempt));
       }},
      {"a named pipe at the target: refused at once, the pipe stays",
       [](const fs::path& folder, auto&) {
         if (::mkfifo((folder / "out.txt").c_str(), 0644) != 0) return std::optional<std::string>("mkfifo refused");
         return std::optional<std::string>();
       },
       "cannot write '{}': it is a named pipe, not a regular file; nothing was replaced",
       [](const fs::path& folder) { EXPECT_TRUE(fs::is_fifo(folder / "out.txt")); }},
      {"a device node at the target: refused, the node stays",
       [](const fs::path& folder, auto&) {
         // Making a device node needs a privilege that an ordinary user lacks, and even root may
         // be refused it in a container, so both cases skip the row rather than fail it.
         if (::geteuid() != 0) return std::optional<std::string>("making a device node needs root");
         if (::mknod((folder / "out.txt").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
           return std::optional<std::string>(std::string("mknod refused: ") + std::strerror(errno));
         return std::optional<std::string>();
       },
       "cannot write '{}': it is a character device, not a regular file; nothing was replaced",
       [](const fs::path& folder) { EXPECT_TRUE(fs::is_character_file(folder / "out.txt")); }},
      {"a folder at the target: refused, the folder and what it holds stay",
       [](const fs::path& folder, auto&) {
         Testing::WriteFile(folder / "out.txt" / "inside.txt", OLD);
         return std::optional<std::string>();
       },
       "cannot write '{}': it is a folder, not a regular file; nothing was replaced",
       [](const fs::path& folder) { EXPECT_EQ(Testing::ReadFile(folder / "out.txt" / "inside.txt"), OLD); }},
      {"a folder that cannot be written: refused with the reason, the old file stays",
       [](const fs::path& folder, auto& disk) -> std::optional<std::string> {
         // This copy serves the run as an ordinary user. As root it is hidden by the disk mounted
         // over the folder, so the old file is written again there, before the disk turns
         // read-only.
         Testing::WriteFile(folder / "out.txt", OLD);
         if (::geteuid() == 0) {
           // Permission bits do not stop root; a read-only file system does.
           disk = std::make_unique<Testing::ScopedTmpfs>(folder, 64 * 1024);
           if (!disk->Mounted())
             return "as root only a read-only mount stops a write, and mounting was refused: " + disk->Refusal();
           Testing::WriteFile(folder / "out.txt", OLD);
           if (!disk->MakeReadOnly()) return std::string("remounting read-only was refused");
           return std::nullopt;
         }
         // Read and execute let the owner list the folder and reach out.txt, but creating a name
         // in it needs write permission. The fixture's destructor gives that back.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return std::nullopt;
       },
       std::string("cannot write '{}': creating a temporary file in '@' failed (") +
           (::geteuid() == 0 ? "Read-only file system)" : "Permission denied)"),
       [](const fs::path& folder) { EXPECT_EQ(Testing::ReadFile(folder / "out.txt"), OLD); }},
      {"a full disk: the write fails with the reason, the old file stays",
       [](const fs::path& folder, auto&) {
         // The row asks for 65575 bytes (39 of NEW and 65536 of filler) under a limit of 4096, so
         // the write cannot be completed and the old contents must stay in place.
         Testing::WriteFile(folder / "out.txt", OLD);
         return std::optional<std::string>();
       },
       "cannot write '{}': writing failed (File too large)",
       [](const fs::path& folder) { EXPECT_EQ(Testing::ReadFile(folder / "out.txt"), OLD); },
       [](const fs::path& target) { return WriteWithFileSizeLimit(target, NEW + std::string(64 * 1024, 'x'), 4096); }},
      {"two writers at once: each succeeds and the file is always the whole of one of them",
       [](const fs::path& folder, auto&) {
         Testing::WriteFile(folder / "out.txt", std::string(200000, 'a'));
         return std::optional<std::string>();
       },
       "",
       [](const fs::path& folder) {
         const std::string last = Testing::ReadFile(folder / "out.txt");
         EXPECT_TRUE(last == std::string(200000, 'a') || last == std::string(300000, 'b')) << last.size() << " bytes";
       },
       [](const fs::path& target) -> std::optional<std::string> {
         std::atomic<bool> done{false};
         std::atomic<int> torn{0};
         // A reader sees one whole version at every moment.
         std::thread reader([&] {
           // The reader takes no lock while the writers replace the file 80 times. A short or
           // mixed file matches neither version and counts as torn.
           while (!done) {
             const std::string seen = Testing::ReadFile(target);
             if (seen != std::string(200000, 'a') && seen != std::string(300000, 'b')) ++torn;
           }
         });
         std::vector<std::string> errors;
         std::mutex errorsLock;
         auto writer = [&](const std::string& bytes) {
           for (int round = 0; round < 40; ++round)
             if (auto error = WriteFileAtomic(target, bytes)) {
               std::lock_guard lock(errorsLock);
               errors.push_back(*error);
             }
         };
         std::thread first(writer, std::string(200000, 'a'));
         std::thread second(writer, std::string(300000, 'b'));
         first.join();
         second.join();
         // Set after both writers are joined, so the reader covers the whole contest. The reader
         // must be joined as well before `torn` is read and before the locals it refers to go out
         // of scope.
         done = true;
         reader.join();
         if (torn) return std::to_string(torn.load()) + " torn reads";
         if (!errors.empty()) return errors.front();
         return std::nullopt;
       }},
  };
}

TEST(FileIoTest, TheWriterReplacesOnlyARegularFileAndReportsEveryFaultWithThePathAndTheReason) {
  for (const WriterFault& row : WriterFaults()) {
    SCOPED_TRACE(row.name);
    TemporaryFolder temporary;
    ASSERT_FALSE(temporary.Root().empty());
    const fs::path folder = temporary.Root() / "data";
    fs::create_directories(folder);
    const fs::path target = folder / "out.txt";
    // Declared after `temporary` and so destroyed before it: a disk mounted over the folder has to
    // go before the folder can be removed.
    std::unique_ptr<Testing::ScopedTmpfs> disk;
    // A skipped row is printed and passed over with `continue`; GTEST_SKIP() would return from the
    // test and drop the remaining rows.
    if (const auto skipped = row.plant(folder, disk)) {
      std::printf("[  SKIPPED ] %s: %s\n", row.name.c_str(), skipped->c_str());
      continue;
    }
    bool blocked = false;
    const fs::path pipe = fs::is_fifo(target) ? target : fs::path();
    const auto answer = WriteWithin(row.write ? std::function([&] { return row.write(target); })
                                              : std::function([&] { return WriteFileAtomic(target, NEW); }),
                                    pipe, blocked);
    EXPECT_FALSE(blocked) << "the writer blocked";
    std::string expected = Expected(row.expected, target);
    // '@' stands for the folder, in the one message that names it as well as the target.
    if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, folder.string());
    if (row.expected.empty())
      EXPECT_EQ(answer, std::nullopt);
    else
      EXPECT_EQ(answer.value_or("(it succeeded)"), expected);
    row.check(folder);
    // Checked after each row that ran, refusals included: a write that fails must also clean up
    // the temporary file it made.
    EXPECT_EQ(Testing::WriterTemporaries(folder), std::vector<std::string>());
  }
}

TEST(FileIoTest, TheWriterRefusesATargetThatNamesNoFileOrLiesInAMissingFolder) {
  TemporaryFolder temporary;
  const fs::path missing = temporary.Root() / "no-such-folder" / "out.txt";
  EXPECT_EQ(WriteFileAtomic(missing, NEW).value_or(""), "cannot write '" + missing.string() +
                                                            "': opening its folder '" + missing.parent_path().string() +
                                                            "' failed (No such file or directory)");
  // std::filesystem gives ".." as the filename of this path, so a test for an empty filename alone
  // would not refuse it.
  EXPECT_EQ(WriteFileAtomic(temporary.Root() / "..", NEW).value_or(""),
            "cannot write '" + (temporary.Root() / "..").string() + "': it does not name a file");
}

// One row of the reader's table. `maxBytes` is inclusive: "contents" is 8 bytes, so a limit of 8
// passes and a limit of 7 is refused.
struct ReaderCase {
  std::string name;
  std::function<void(const fs::path& path)> plant;
  std::size_t maxBytes;
  std::string expected;  // empty: the read succeeds with "contents"; "{}" stands for the path
};

TEST(FileIoTest, TheReaderTakesOnlyARegularFileWithinItsLimitAndNeverBlocks) {
  // Unlike the writer, the reader follows symbolic links and judges what they lead to: a link to a
  // regular file is read, a link to a folder is refused as a folder.
  const std::vector<ReaderCase> cases = {
      {"a regular file", [](const fs::path& path) { Testing::WriteFile(path, "contents"); }, 100, ""},
      {"a file exactly at the limit", [](const fs::path& path) { Testing::WriteFile(path, "contents"); }, 8, ""},
      {"a symbolic link to a regular file",
       [](const fs::path& path) {
         Testing::WriteFile(path.string() + ".real", "contents");
         fs::create_symlink(path.string() + ".real", path);
       },
       100, ""},
      {"a file over the limit", [](const fs::path& path) { Testing::WriteFile(path, "contents"); }, 7,
       "cannot read '{}': the file is larger than 7 bytes"},
      {"nothing there", [](const fs::path&) {}, 100, "cannot read '{}': there is no such file"},
      {"a folder", [](const fs::path& path) { fs::create_directories(path); }, 100,
       "cannot read '{}': it is a folder, not a regular file"},
      {"a symbolic link to a folder",
       [](const fs::path& path) {
         fs::create_directories(path.string() + ".real");
         fs::create_symlink(path.string() + ".real", path);
       },
       100, "cannot read '{}': it is a folder, not a regular file"},
      {"a named pipe with no writer", [](const fs::path& path) { ::mkfifo(path.c_str(), 0644); }, 100,
       "cannot read '{}': it is a named pipe, not a regular file"},
  };
  for (const ReaderCase& row : cases) {
    SCOPED_TRACE(row.name);
    TemporaryFolder temporary;
    const fs::path path = temporary.Root() / "in.txt";
    row.plant(path);
    // The starting text shows that the reader replaces the output instead of appending to it, and
    // that a refused read empties it.
    std::string out = "stale";
    bool blocked = false;
    // Opening a pipe for reading normally waits for a writer, so a reader that did so would hang
    // the pipe row. WriteWithin() serves for reads too, since it just runs a function and waits.
    const auto answer = WriteWithin([&] { return ReadRegularFile(path, row.maxBytes, out); },
                                    fs::is_fifo(path) ? path : fs::path(), blocked);
    EXPECT_FALSE(blocked) << "the reader blocked";
    if (row.expected.empty()) {
      EXPECT_EQ(answer, std::nullopt);
      EXPECT_EQ(out, "contents");
    } else {
      EXPECT_EQ(answer.value_or("(it succeeded)"), Expected(row.expected, path));
      EXPECT_EQ(out, "");
    }
  }
}

}  // namespace
}  // namespace Orvane::Engine::Io
