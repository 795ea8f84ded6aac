#pragma once
// Reading a level folder into object trees, and validating it.
//
// A level is a folder `levels/NAME/` holding `scene.yaml` and, under `templates/`, one file
// per template, `templates/NAME.yaml` (levels/README.md describes the format). Loading reports
// every fault of the level in one run (the first LevelErrors::MAX_KEPT of them, then a count),
// each with its file, line and column, object path and setting. It never crashes on any
// input: the files' sizes, the nesting of objects and the number of objects are bounded, and
// every fault of the YAML reader is caught.
//
//   LevelLoadResult loaded = LoadLevel("levels/default");
//   if (!loaded.Ok()) { for (auto& line : loaded.ErrorLines()) Log::Error("{}", line); return; }
//   loaded.level->AddTo(scene);  // keep `loaded.level` alive: it holds the templates
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/level/LevelError.h"
#include "engine/level/LoadedLevel.h"

namespace Orvane::Engine {

inline constexpr std::size_t MAX_LEVEL_FILE_BYTES = 16u << 20;
inline constexpr std::size_t MAX_LEVEL_TEMPLATES = 4096;
inline constexpr std::size_t MAX_LEVEL_OBJECTS = 500'000;
inline constexpr int MAX_OBJECT_DEPTH = 100;
// Objects being built at once, counting those of the templates they use, which are built where
// they are first used: bounds the loader's own nesting whatever the level holds.
inline constexpr int MAX_BUILD_NESTING = 2 * MAX_OBJECT_DEPTH;

// One file of level data: its name as messages show it, and its bytes.
struct LevelSource {
  std::string file;
  std::string text;
};

// A level's files, read already (or made by a test or a fuzzer).
struct LevelSources {
  std::string folder;
  LevelSource scene;
  std::map<std::string, LevelSource> templates;  // by template name
};

struct LevelLoadResult {
  std::unique_ptr<LoadedLevel> level;  // null when there were errors
  LevelErrors errors;

  bool Ok() const { return level != nullptr && errors.Empty(); }
  std::vector<std::string> ErrorLines() const { return errors.Lines(); }
  // What the level allows but its designer most likely did not mean; kept with or without errors.
  std::vector<std::string> WarningLines() const { return errors.WarningLines(); }
};

// Reads the files of a level folder; faults (no folder, no scene, unreadable or oversized
// files) go to `errors`.
LevelSources ReadLevelFolder(const std::filesystem::path& folder, LevelErrors& errors);

LevelLoadResult LoadLevel(const std::filesystem::path& folder);
LevelLoadResult LoadLevel(const LevelSources& sources);

// Loads the level and, when it loads, runs every registered level check on it: the one way a
// level is accepted, by `validate` and by every start alike. On any fault the level is null and
// `errors` holds the faults of loading or, when it loaded, of every check.
LevelLoadResult LoadCheckedLevel(const std::filesystem::path& folder);
LevelLoadResult LoadCheckedLevel(const LevelSources& sources);

// The lines of LoadCheckedLevel's faults; empty for a valid level.
std::vector<std::string> ValidateLevel(const std::filesystem::path& folder);
std::vector<std::string> ValidateLevel(const LevelSources& sources);

}  // namespace Orvane::Engine
