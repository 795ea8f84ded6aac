// Every bad input of the README's "Bad input" table, run through the real executable: the game
// says what the table says, exits with the code it gives, and the README holds the row as the
// table here writes it. A change of message changes both places or fails here.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <optional>
#include <sstream>

#include "game/save_game/LevelIdentity.h"
#include "game/save_game/SavedGame.h"
#include "support/RunGame.h"
#include "support/Files.h"
#include "support/OtherGame.h"

namespace Orvane::Testing {
namespace {

namespace fs = std::filesystem;

// A whole settings file whose last line carries the checksum of its contents. The damaged cases
// are made from copies of it, so each has just the one thing wrong.
constexpr std::string_view SAVED_SETTINGS = "orvane-settings 1\nPlayerConsent=1\nend 1 8e03ef2925f198fe\n";

// One row of the table together with the way to reproduce it: `make` prepares the folder, the game
// runs with `arguments`, then its exit code and output are compared and `check` looks at the disk.
// `file`, `wrong`, `exitCode` and `said` also form the README's row, so changing one of them means
// changing the README.
struct BadInput {
  const char* file;   // as the table names it; DIR is the folder the case runs in
  const char* wrong;  // what was wrong with it
  // Called for every case, on a folder that exists and is still empty.
  std::function<void(const fs::path& dir)> make;
  std::vector<std::string> arguments;  // DIR stands for the case's folder
  int exitCode;
  // Compared with the output as a whole, so one further line printed by the game fails the case.
  // The line break at the end is added by the test.
  const char* said;                // the whole output, one line, DIR for the case's folder
  // Looks for `settings.txt.damaged-1` only; the cases of other files leave it false and rely on
  // the message.
  bool setAside = false;           // the damaged settings file is kept beside the new one
  // The other game is started after `make` and stays alive through the run and `check`.
  bool heldByAnotherGame = false;  // another game runs on DIR/data meanwhile; PID is its process id
  // What must hold on disk afterwards (the file that was refused is left as it was).
  std::function<void(const fs::path& dir)> check = {};
};

// The level is named relative to the working directory, so the tests must be started from the
// folder that holds `levels`. The data folder is given because a headless run keeps a saved game
// only with `--data-dir`.
const std::vector<std::string> RUN_WITH_DATA{"--headless",  "--frames",   "3",       "--level",
                                             "levels/tiny", "--data-dir", "DIR/data"};

// Without a data folder: these runs are about the level alone, and nothing about settings or saves
// may add to the output.
std::vector<std::string> Level(const char* folder) { return {"--headless", "--frames", "3", "--level", folder}; }

// Returns the step that puts these bytes in place as the settings file. The bytes are moved into
// the returned function, which runs long after this call has ended and so must own them.
std::function<void(const fs::path&)> Settings(std::string bytes) {
  return [bytes = std::move(bytes)](const fs::path& dir) { WriteFile(dir / "data" / "settings.txt", bytes); };
}

// Copies the tiny level and replaces only its scene file. The templates stay as they are, which is
// why a misspelt `cel` can still be answered with `cell`. The level in the source folder is never
// written to.
std::function<void(const fs::path&)> Scene(std::string yaml) {
  return [yaml = std::move(yaml)](const fs::path& dir) {
    fs::copy("levels/tiny", dir / "level", fs::copy_options::recursive);
    WriteFile(dir / "level" / "scene.yaml", yaml);
  };
}

// The script lies directly in the case's folder, where the arguments name it as `DIR/script.txt`.
std::function<void(const fs::path&)> Script(std::string steps) {
  return [steps = std::move(steps)](const fs::path& dir) { WriteFile(dir / "script.txt", steps); };
}

// The file's name carries the level's name, so these bytes are what a run of `levels/tiny` finds
// as its saved game.
std::function<void(const fs::path&)> SavedGameFile(std::string bytes) {
  return [bytes = std::move(bytes)](const fs::path& dir) { WriteFile(dir / "data" / "savegame-tiny.txt", bytes); };
}

// A whole save, with its checksum, of a level called `level`, shaped by `shape` first.
std::string SaveOfLevel(
    const char* level,
    const std::function<void(Game::SaveGame::SavedGame&)>& shape = [](Game::SaveGame::SavedGame&) {}) {
  Game::SaveGame::SavedGame game;
  game.levelName = level;
  game.gold = 500;
  // Runs after the defaults are set and before the text is written, so it can override the name
  // and the gold, and the checksum is made over the altered values.
  shape(game);
  std::string text;
  Game::SaveGame::WriteSavedGame(game, text);
  return text;
}

// The save of the tiny level, forged with its checksum right.
std::function<void(const fs::path&)> ForgedSave(const std::function<void(Game::SaveGame::SavedGame&)>& shape) {
  // With a checksum that matches, the game cannot refuse the file as corrupted; it has to notice
  // the impossible value itself, and the expected message names that value.
  return SavedGameFile(SaveOfLevel("tiny", shape));
}

// A whole save of the tiny level as it is now.
std::string TinySave() {
  // The hash is taken from the level on disk at the time of the test, so editing the tiny level
  // does not make this save one of an older level.
  return SaveOfLevel(
      "tiny", [](Game::SaveGame::SavedGame& g) { g.levelHash = Game::SaveGame::IdentifyLevel("levels/tiny").hash; });
}

// The file of the case's folder holds what it held before the run.
std::function<void(const fs::path&)> Holds(std::string name, std::string bytes) {
  // Compares all bytes, so a file that was rewritten with other contents fails as surely as one
  // that is gone.
  return [name = std::move(name), bytes = std::move(bytes)](const fs::path& dir) {
    EXPECT_EQ(ReadFile(dir / name), bytes);
  };
}

// For cases whose fault lies in the arguments alone. `make` is called without a test for
// emptiness, and calling an empty `std::function` throws, so these cases need a function that does
// nothing.
const auto NOTHING = [](const fs::path&) {};

// Opening a named pipe normally waits until its other end is opened too, so a game that simply
// opened this path could hang instead of reporting it.
std::function<void(const fs::path&)> Pipe(std::string name) {
  return [name = std::move(name)](const fs::path& dir) { ::mkfifo((dir / name).c_str(), 0644); };
}
// After a refused write the pipe must still be there; a regular file in its place would mean that
// the game had replaced it.
std::function<void(const fs::path&)> StillAPipe(std::string name) {
  return [name = std::move(name)](const fs::path& dir) { EXPECT_TRUE(fs::is_fifo(dir / name)); };
}
// The inner folder `kept` makes the folder non-empty and serves as a mark that `StillAFolder`
// looks for afterwards.
std::function<void(const fs::path&)> Folder(std::string name) {
  return [name = std::move(name)](const fs::path& dir) { fs::create_directories(dir / name / "kept"); };
}
// Finding `kept` inside shows that this is the same folder with its contents, and not a new one
// made under the same name.
std::function<void(const fs::path&)> StillAFolder(std::string name) {
  return [name = std::move(name)](const fs::path& dir) { EXPECT_TRUE(fs::is_directory(dir / name / "kept")); };
}

// The same run as `RUN_WITH_DATA` but without a data folder, for cases that must not involve
// settings or a saved game.
const std::vector<std::string> HEADLESS_TINY{"--headless", "--frames", "3", "--level", "levels/tiny"};

// Takes the list by value, so the shared constants passed in stay as they are for the following
// cases.
std::vector<std::string> With(std::vector<std::string> arguments, std::initializer_list<std::string> more) {
  arguments.insert(arguments.end(), more);
  return arguments;
}

// Declared ahead of its definition because the case of the doubled manager level in `Cases` needs
// it.
std::string Replace(std::string text, std::string_view from, std::string_view to);

// The table itself, built anew by each test. What goes into a message, an exit code or a
// description here must be repeated in the README's row, with DIR and PID left as words.
std::vector<BadInput> Cases() {
  // The first case cuts the last 4 characters off this text: the final line break and 3 digits of
  // the checksum. The file then ends inside its last line, which is told apart from a checksum
  // that does not match.
  const std::string saved(SAVED_SETTINGS);
  std::string changed = saved;
  // The first `=1` is the one in `PlayerConsent=1`, as the heading has a space before its 1. The
  // value becomes 7 while the length and the checksum line stay the same, so only the checksum can
  // reveal the change.
  changed.replace(changed.find("=1"), 2, "=7");
  return {
      {"settings.txt", "cut short in the middle of a line", Settings(saved.substr(0, saved.size() - 4)), RUN_WITH_DATA,
       0,
       "[warning] settings file 'DIR/data/settings.txt' is damaged: the file ends in the middle of a line (cut short?)"
       "; it was set aside as 'settings.txt.damaged-1' and the settings start empty",
       true},
      {"settings.txt", "empty", Settings(""), RUN_WITH_DATA, 0,
       "[warning] settings file 'DIR/data/settings.txt' is damaged: the file is empty; it was set aside as "
       "'settings.txt.damaged-1' and the settings start empty",
       true},
      {"settings.txt", "a value changed by hand", Settings(changed), RUN_WITH_DATA, 0,
       "[warning] settings file 'DIR/data/settings.txt' is damaged: the checksum does not match the contents; it was "
       "set aside as 'settings.txt.damaged-1' and the settings start empty",
       true},
      {"settings.txt", "written by another version", Settings("orvane-settings 2\nend 0 0000000000000000\n"),
       RUN_WITH_DATA, 0,
       "[warning] settings file 'DIR/data/settings.txt' is damaged: version '2' is not supported (expected "
       "'orvane-settings 1'); it was set aside as 'settings.txt.damaged-1' and the settings start empty",
       true},
      {"settings.txt", "a folder", [](const fs::path& dir) { fs::create_directories(dir / "data" / "settings.txt"); },
       RUN_WITH_DATA, 0,
       "[warning] settings file 'DIR/data/settings.txt' cannot be read (it is a folder, not a regular file); it was "
       "set aside as 'settings.txt.damaged-1' and the settings start empty",
       true},
      {"settings.txt", "a named pipe",
       [](const fs::path& dir) {
         // The folder has to exist first, as `mkfifo` does not create the folders leading to its
         // path.
         fs::create_directories(dir / "data");
         ::mkfifo((dir / "data" / "settings.txt").c_str(), 0644);
       },
       RUN_WITH_DATA, 0,
       "[warning] settings file 'DIR/data/settings.txt' cannot be read (it is a named pipe, not a regular file); it "
       "was set aside as 'settings.txt.damaged-1' and the settings start empty",
       true},
      {"settings.txt", "a link to itself",
       [](const fs::path& dir) {
         fs::create_directories(dir / "data");
         // A relative target is looked up from the link's own folder, so this link leads back to
         // itself and the system gives up following it.
         fs::create_symlink("settings.txt", dir / "data" / "settings.txt");
       },
       RUN_WITH_DATA, 0,
       "[warning] settings file 'DIR/data/settings.txt' cannot be read (Too many levels of symbolic links); it was "
       "set aside as 'settings.txt.damaged-1' and the settings start empty",
       true},
      {"savegame-tiny.txt", "empty", SavedGameFile(""), RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' is damaged: the file is empty; it was set aside as "
       "'savegame-tiny.txt.damaged-1' and a new game starts"},
      {"savegame-tiny.txt", "cut short in the middle of a line", SavedGameFile("orvane-save 1\nlevel 00"),
       RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' is damaged: the file ends in the middle of a line (cut "
       "short?); "
       "it was set aside as 'savegame-tiny.txt.damaged-1' and a new game starts"},
      {"savegame-tiny.txt", "written by a newer version", SavedGameFile("orvane-save 7\nwhatever comes\n"),
       RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' was written in format 7, newer than this game's 6; it was "
       "set "
       "aside as 'savegame-tiny.txt.newer-1' and a new game starts"},
      {"savegame-tiny.txt", "of another level", SavedGameFile(SaveOfLevel("other")), RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' belongs to the level 'other', not 'tiny'; it was set aside "
       "as "
       "'savegame-tiny.txt.other-level-1' and a new game starts"},
      {"savegame-tiny.txt", "a folder",
       [](const fs::path& dir) { fs::create_directories(dir / "data" / "savegame-tiny.txt"); }, RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' cannot be read: it is a folder, not a regular file; it was "
       "set "
       "aside as 'savegame-tiny.txt.damaged-1' and a new game starts"},
      {"savegame-tiny.txt", "saved before any clock (forged, its checksum right)",
       ForgedSave([](Game::SaveGame::SavedGame& g) { g.savedAt = INT64_MIN; }), RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' is damaged: saved-at -9223372036854775808 is not a time "
       "this game writes (0 to 1099511627776); it was set aside as 'savegame-tiny.txt.damaged-1' and a new game "
       "starts"},
      {"savegame-tiny.txt", "a camera far outside the world (forged)", ForgedSave([](Game::SaveGame::SavedGame& g) {
         // The position is part of the save only with this flag, so both are set.
         g.hasCamera = true;
         // 3e38 still fits a float, whose largest value is about 3.4e38. The number is therefore
         // finite, and it is the limit of 1000000 on an axis that refuses it.
         g.camera = {3e38f, 0.0f, -10.0f};
       }),
       RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' is damaged: the camera stands beyond 1000000 on an axis; it "
       "was set aside as 'savegame-tiny.txt.damaged-1' and a new game starts"},
      {"savegame-tiny.txt", "10,000 workers (forged)", ForgedSave([](Game::SaveGame::SavedGame& g) {
         // The count and the list are raised together, so the two agree and the limit of 1000 is
         // the only thing broken.
         g.workersBought = 10'000;
         g.workers.resize(10'000);
       }),
       RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' is damaged: 10000 workers hired, more than the 1000 a game "
       "hires; it was set aside as 'savegame-tiny.txt.damaged-1' and a new game starts"},
      {"savegame-tiny.txt", "a symbolic link",
       [](const fs::path& dir) {
         // The link leads to a whole, valid save, so nothing but the link itself can be the reason
         // for the warning. `Holds` then checks that the file behind it was not written through.
         WriteFile(dir / "data" / "elsewhere.txt", TinySave());
         fs::create_symlink("elsewhere.txt", dir / "data" / "savegame-tiny.txt");
       },
       RUN_WITH_DATA, 0,
       "[warning] saved game 'DIR/data/savegame-tiny.txt' is a symbolic link, which the game never writes through; "
       "this run's progress will not be kept",
       false, false, Holds("data/elsewhere.txt", TinySave())},
      {"orvane.lock", "a folder", [](const fs::path& dir) { fs::create_directories(dir / "data" / "orvane.lock"); },
       RUN_WITH_DATA, 0,
       "[warning] settings folder 'DIR/data' cannot be locked for this game (cannot use the lock file "
       "'DIR/data/orvane.lock': it is a folder, not a regular file); settings are kept in memory only and will not be "
       "kept"},
      {"--new-game", "beside a running game", SavedGameFile(TinySave()), With(RUN_WITH_DATA, {"--new-game"}), 0,
       "[warning] data folder 'DIR/data' is in use by another running game (process PID); settings are kept in "
       "memory only and will not be kept",
       false, true, Holds("data/savegame-tiny.txt", TinySave())},
      {"--away", "without a saved game", NOTHING, With(RUN_WITH_DATA, {"--away", "600"}), 0,
       "[warning] --away: there is no saved game of this level to come back to"},
      {"--away", "in a run that keeps no game", NOTHING, With(HEADLESS_TINY, {"--away", "600"}), 0,
       "[warning] --away: this run keeps no saved game (a headless run keeps one only with --data-dir, the editor "
       "never), so there is no time away to play"},
      {"--data-dir",
       "inside a plain file",
       [](const fs::path& dir) { WriteFile(dir / "plain", "x"); },
       {"--headless", "--frames", "3", "--level", "levels/tiny", "--data-dir", "DIR/plain/data"},
       0,
       "[warning] settings folder 'DIR/plain/data' cannot be created (Not a directory); settings are kept in memory "
       "only and will not be kept"},
      {"--data-dir", "in use by another running game",
       [](const fs::path& dir) { fs::create_directories(dir / "data"); }, RUN_WITH_DATA, 0,
       "[warning] data folder 'DIR/data' is in use by another running game (process PID); settings are kept in "
       "memory only and will not be kept",
       false, true},
      {"--level", "no such folder", NOTHING, Level("DIR/level"), 1, "DIR/level: no such level folder"},
      {"--level", "a plain file", [](const fs::path& dir) { WriteFile(dir / "level", "objects: []\n"); },
       Level("DIR/level"), 1, "DIR/level: expected a level folder, it is a regular file"},
      {"scene.yaml", "missing", [](const fs::path& dir) { fs::create_directories(dir / "level"); }, Level("DIR/level"),
       1, "DIR/level/scene.yaml: the level folder has no scene file"},
      {"scene.yaml", "a brace left open", Scene("objects:\n  - Camera: {position: [0, 0, -10]\n"), Level("DIR/level"),
       1, "DIR/level/scene.yaml:3:1: syntax error: end of map flow not found"},
      {"scene.yaml", "a misspelt template", Scene("objects:\n  - Cell: {template: cel}\n"), Level("DIR/level"), 1,
       "DIR/level/scene.yaml:2:22: Cell: template: unknown template 'cel'; did you mean 'cell'?"},
      {"scene.yaml", "a word for a number", Scene("objects:\n  - Camera: {position: [0, x, -10]}\n"),
       Level("DIR/level"), 1, "DIR/level/scene.yaml:2:28: Camera: position: expected a number, got x"},
      {"scene.yaml", "a misspelt component", Scene("objects:\n  - Camera: {components: {Camra: {}}}\n"),
       Level("DIR/level"), 1, "DIR/level/scene.yaml:2:27: Camera: unknown component 'Camra'; did you mean 'Camera'?"},
      {"scene.yaml", "a setting out of its bounds",
       Scene("objects:\n  - Camera: {components: {Camera: {orthographicSize: -1}}}\n"), Level("DIR/level"), 1,
       "DIR/level/scene.yaml:2:54: Camera: Camera.orthographicSize: expected a number of at least 0.0001, got -1"},
      {"scene.yaml", "an editor-only mark on a child",
       Scene("objects:\n  - Level: {children: [{Tool: {editorOnly: true}}]}\n"), Level("DIR/level"), 1,
       "DIR/level/scene.yaml:2:32: Level/Tool: editorOnly: 'editorOnly' marks an object of the scene file's own list; "
       "this object is inside another"},
      {"templates/manager.yaml",
       "a manager level given twice",
       [](const fs::path& dir) {
         // This level is used instead of the tiny one because the case needs its `manager.yaml`.
         fs::copy("tests/levels/shaft", dir / "level", fs::copy_options::recursive);
         const fs::path manager = dir / "level" / "templates" / "manager.yaml";
         // Must match the line in the level's file to the character, indentation included. If the
         // file is edited and this is not, nothing gets replaced, the warning does not appear and
         // the case fails.
         const std::string entry =
             "        - {level: 1, movementSpeed: 1, goldStorageCapacity: 30, model: \"@Models/Level1\"}\n";
         // Puts the entry directly after itself, so the second one is entry 2 of the list, as the
         // message says.
         WriteFile(manager, Replace(ReadFile(manager), entry, entry + entry));
       },
       {"--headless", "--frames", "3", "--level", "DIR/level", "--data-dir", "DIR/data"},
       0,
       "[warning] DIR/level/templates/manager.yaml:11:19: ManagerUnit: ManagerUnit.levelsInfo: level 1 is given again "
       "by entry 2; the first entry of a level is used"},
      {"templates/cell.yaml", "two roots",
       [](const fs::path& dir) {
         fs::copy("levels/tiny", dir / "level", fs::copy_options::recursive);
         // A template holds a single named object; with two names at the top the file reads as a
         // map of two entries, and the message points at its start.
         WriteFile(dir / "level" / "templates" / "cell.yaml", "Cell: {}\nOther: {}\n");
       },
       Level("DIR/level"), 1,
       "DIR/level/templates/cell.yaml:1:1: expected an object written as 'Name: {...}', got a map"},
      {"--script",
       "no such file",
       NOTHING,
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script.txt"},
       2,
       "orvane: --script: cannot read 'DIR/script.txt': there is no such file"},
      {"--script",
       "a folder",
       Folder("script"),
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script"},
       2,
       "orvane: --script: cannot read 'DIR/script': it is a folder, not a regular file"},
      {"--script",
       "a named pipe",
       Pipe("script"),
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script"},
       2,
       "orvane: --script: cannot read 'DIR/script': it is a named pipe, not a regular file"},
      {"--script",
       "a step without its position",
       Script("wait 1\ndrag abc\n"),
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script.txt"},
       2,
       "DIR/script.txt:2: drag: expected a position (X Y or @PATH), got 'abc'"},
      {"--script",
       "a wait of more than a day",
       Script("wait 100000\n"),
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script.txt"},
       2,
       "DIR/script.txt:1: wait: expected a number of seconds from 0 to 86400, got '100000'"},
      {"--script",
       "a path to no object",
       Script("tap @Nowhere\n"),
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script.txt"},
       1,
       "DIR/script.txt:1: tap: no scene object at @Nowhere"},
      {"--dump",
       "in a folder that does not exist",
       NOTHING,
       {"--headless", "--frames", "3", "--level", "levels/tiny", "--dump", "DIR/none/dump.json"},
       1,
       "orvane: cannot write 'DIR/none/dump.json': opening its folder 'DIR/none' failed (No such file or directory)"},
      {"--dump", "a named pipe", Pipe("dump.json"), With(HEADLESS_TINY, {"--dump", "DIR/dump.json"}), 1,
       "orvane: cannot write 'DIR/dump.json': it is a named pipe, not a regular file; nothing was replaced", false,
       false, StillAPipe("dump.json")},
      {"--dump", "a folder", Folder("dump.json"), With(HEADLESS_TINY, {"--dump", "DIR/dump.json"}), 1,
       "orvane: cannot write 'DIR/dump.json': it is a folder, not a regular file; nothing was replaced", false, false,
       StillAFolder("dump.json")},
      {"--dump", "a symbolic link to another file",
       [](const fs::path& dir) {
         // The contents are known, so the check afterwards can tell whether the dump went through
         // the link into this file.
         WriteFile(dir / "elsewhere.txt", "kept\n");
         fs::create_symlink(dir / "elsewhere.txt", dir / "dump.json");
       },
       With(HEADLESS_TINY, {"--dump", "DIR/dump.json"}), 1,
       "orvane: cannot write 'DIR/dump.json': it is a symbolic link, not a regular file; nothing was replaced", false,
       false, [](const fs::path& dir) { EXPECT_EQ(ReadFile(dir / "elsewhere.txt"), "kept\n"); }},
      {"--script",
       "a `dump` step onto a named pipe",
       [](const fs::path& dir) {
         ::mkfifo((dir / "dump.json").c_str(), 0644);
         // The real path is written here because DIR is replaced in the arguments only, never
         // inside a file that a case makes.
         WriteFile(dir / "script.txt", "dump " + (dir / "dump.json").string() + "\n");
       },
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script.txt"},
       1,
       "orvane: cannot write 'DIR/dump.json': it is a named pipe, not a regular file; nothing was replaced",
       false,
       false,
       StillAPipe("dump.json")},
      {"--screenshot", "in a folder that does not exist", NOTHING,
       With(HEADLESS_TINY, {"--screenshot", "DIR/none/shot.png"}), 1,
       "[error] Could not write the screenshot: cannot write 'DIR/none/shot.png': opening its folder 'DIR/none' "
       "failed (No such file or directory)"},
      {"--screenshot", "a named pipe", Pipe("shot.png"), With(HEADLESS_TINY, {"--screenshot", "DIR/shot.png"}), 1,
       "[error] Could not write the screenshot: cannot write 'DIR/shot.png': it is a named pipe, not a regular file; "
       "nothing was replaced",
       false, false, StillAPipe("shot.png")},
      {"--script",
       "a `screenshot` step onto a folder",
       [](const fs::path& dir) {
         // Laid out as `Folder` does it, with `kept` inside, since `StillAFolder` looks for that
         // mark after the run.
         fs::create_directories(dir / "shot.png" / "kept");
         WriteFile(dir / "script.txt", "screenshot " + (dir / "shot.png").string() + "\n");
       },
       {"--headless", "--level", "levels/tiny", "--script", "DIR/script.txt"},
       1,
       "[error] Could not write the screenshot: cannot write 'DIR/shot.png': it is a folder, not a regular file; "
       "nothing was replaced",
       false,
       false,
       StillAFolder("shot.png")},
      {"--frames",
       "not a number",
       NOTHING,
       {"--frames", "abc"},
       2,
       "orvane: --frames: expected a whole number above 0, got 'abc'"},
      {"--frames",
       "given twice",
       NOTHING,
       {"--frames", "5", "--frames", "7"},
       2,
       "orvane: --frames: given twice, expected each option at most once"},
      {"--time-scale",
       "too fast",
       NOTHING,
       {"--time-scale", "5000"},
       2,
       "orvane: --time-scale: expected a number above 0 and at most 1000, got '5000'"},
  };
}

// Replaces every occurrence from left to right. The search goes on behind the inserted text, so a
// replacement that contains what it replaces, such as one entry turned into two, does not loop for
// ever. `from` must not be empty, as an empty text is found everywhere.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The README's row for a case.
std::string Row(const BadInput& c) {
  // Keeps DIR and PID as words, so the row is the same on every machine. The missing level gives:
  // | `--level` | no such folder | 1 | `DIR/level: no such level folder` |.
  return fmt::format("| `{}` | {} | {} | `{}` |", c.file, c.wrong, c.exitCode, c.said);
}

TEST(BadInputTable, EveryBadInputIsToldAsTheTableSaysAndLosesNoFile) {
  // `mkdtemp` writes the name it chose over the six X's, so this has to be a string that can be
  // changed, and `root` is taken from it only after the call.
  std::string pattern = (fs::path(::testing::TempDir()) / "orvane-bad-input-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  int index = 0;
  for (const BadInput& c : Cases()) {
    // Adds the row to each failure below, since the loop runs all cases within one test.
    SCOPED_TRACE(Row(c));
    // Each case gets a numbered folder of its own, so files set aside by one cannot change the
    // number or the message of the next.
    const fs::path dir = root / std::to_string(index++);
    fs::create_directories(dir);
    c.make(dir);
    // Lives until the end of the round: the other game must hold the data folder during the run,
    // and its process id is still needed afterwards.
    std::optional<OtherGame> other;
    if (c.heldByAnotherGame) {
      other.emplace(dir / "data");
      // If the other game does not hold the folder, the run would meet no conflict and the message
      // would be missing for the wrong reason.
      ASSERT_TRUE(other->Owns());
    }
    std::vector<std::string> arguments;
    // Only the capitals DIR are replaced, so the option `--data-dir` stays whole while `DIR/data`
    // becomes the real path.
    for (const auto& argument : c.arguments) arguments.push_back(Replace(argument, "DIR", dir.string()));
    const GameRun run = RunGame(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    // The way back: the real folder in the output becomes DIR again, so the text can be compared
    // with the table.
    std::string said = Replace(run.output, dir.string(), "DIR");
    // The word `process` is matched along with the number, so the same digits elsewhere in the
    // output are left alone.
    if (other) said = Replace(said, "process " + std::to_string(other->Process()), "process PID");
    EXPECT_EQ(said, std::string(c.said) + "\n");
    if (c.setAside) {
      // Looks at the entry itself without following it: in one case the thing set aside is a
      // symbolic link, and what it leads to says nothing about whether it was kept.
      EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "data" / "settings.txt.damaged-1")));
    }
    if (c.check) c.check(dir);
    // Holds for every case, whether the run succeeded or was refused.
    EXPECT_EQ(WriterTemporaries(dir), std::vector<std::string>());
  }
  // Reached when no fatal assertion ended the test early; otherwise the folders stay behind and
  // can be looked at.
  fs::remove_all(root);
}

TEST(BadInputTable, TheReadmeListsEveryCase) {
  // Read from the working directory, like the levels.
  const std::string readme = ReadFile("README.md");
  ASSERT_NE(readme.find("## Bad input"), std::string::npos);
  // The line break after the row makes sure that it ends there, with no further text behind it.
  // The check goes one way: it finds cases absent from the README, but not rows of the README that
  // have no case here.
  for (const BadInput& c : Cases()) EXPECT_NE(readme.find(Row(c) + "\n"), std::string::npos) << Row(c);
}

}  // namespace
}  // namespace Orvane::Testing
