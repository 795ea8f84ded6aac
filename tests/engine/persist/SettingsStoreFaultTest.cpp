// The settings store on a disk that fills up, turns read-only, or whose process is stopped in
// the middle of saving: the game is told once, keeps going, and no saved file is lost or torn.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/persist/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/SavingChild.h"
#include "support/ScopedTmpfs.h"
#include "support/Files.h"

namespace Orvane::Engine {
namespace {

namespace fs = std::filesystem;

using Testing::ReadFile;

class SettingsStoreFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "orvane-faults-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    folder = root / "data";
  }
  void TearDown() override { fs::remove_all(root); }

  // Saves one value the way a previous run left it.
  void SaveFirstRun() {
    SettingsStore store(folder);
    store.SetInt("PlayerConsent", 1);
    ASSERT_TRUE(store.Save());
    saved = ReadFile(folder / "settings.txt");
  }
  // Values too many to fit in what is left of the disk.
  static void Grow(SettingsStore& store) {
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(store.SetInt("Key" + std::to_string(i), i));
  }
  void ExpectTheFirstRunsFileIntact() {
    EXPECT_EQ(ReadFile(folder / "settings.txt"), saved);
    EXPECT_EQ(Testing::WriterTemporaries(folder), std::vector<std::string>());
    // Read as a store reads it; a second store would be a second game on the folder.
    const SettingsParseResult parsed = ParseSettings(ReadFile(folder / "settings.txt"));
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.values, (SettingsValues{{"PlayerConsent", 1}}));
  }

  fs::path root;
  fs::path folder;
  std::string saved;
};

TEST_F(SettingsStoreFaultTest, AFullDiskRefusesTheSaveWithOneWarningAndKeepsTheOldFile) {
  Testing::ScopedTmpfs disk(folder, 16 * 1024);
  if (disk.Mounted()) {
    SaveFirstRun();
    disk.Fill(folder / "filler");
    SettingsStore store(folder);
    Grow(store);
    Testing::LogCapture log;
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], fmt::format("settings could not be saved: cannot write '{}': writing failed (No "
                                             "space left on device)",
                                             (folder / "settings.txt").string()));
    // The values live on in memory, and a save goes through once there is room again.
    EXPECT_EQ(store.GetInt("Key199", 0), 199);
    ExpectTheFirstRunsFileIntact();
    fs::remove(folder / "filler");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(folder).GetInt("Key199", 0), 199);
    return;
  }
  // Without the right to mount, a file size limit makes the write fail the same way.
  SaveFirstRun();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(saved.size()), static_cast<rlim_t>(saved.size())};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SettingsStore store(folder);
    Grow(store);
    ::_exit(store.Save() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save went through, status " << status;
  ExpectTheFirstRunsFileIntact();
}

TEST_F(SettingsStoreFaultTest, AReadOnlyFolderStillGivesTheSavedValuesAndWorksInMemory) {
  Testing::ScopedTmpfs disk(folder, 16 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "a read-only disk needs mounting, refused: " << disk.Refusal();
  SaveFirstRun();
  ASSERT_TRUE(disk.MakeReadOnly());
  Testing::LogCapture log;
  SettingsStore store(folder);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{fmt::format(
                                "settings folder '{}' cannot be written (Read-only file system); settings are kept "
                                "in memory only and will not be kept",
                                folder.string())});
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("PlayerConsent", 0), 1);
  store.SetInt("PlayerConsent", 0);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(ReadFile(folder / "settings.txt"), saved);
}

TEST_F(SettingsStoreFaultTest, ATerminationInTheMiddleOfSavingLeavesTheOldOrTheNewFileNeverATornOne) {
  const Testing::InterruptedSaves run = Testing::InterruptSavingLoop(folder, 97, 60, SIGTERM);
  const std::int32_t lastSaved = run.lastSaved;
  const int status = run.status;
  ASSERT_EQ(lastSaved, 60);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "child status " << status;

  const SettingsParseResult parsed = ParseSettings(ReadFile(folder / "settings.txt"));
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  const std::int32_t counter = parsed.values.at("Counter");
  EXPECT_GE(counter, lastSaved);
  EXPECT_EQ(parsed.values.at(fmt::format("Key{}", counter % 97)), counter);
  Testing::LogCapture log;
  EXPECT_EQ(SettingsStore(folder).GetInt("Counter", 0), counter);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Orvane::Engine
