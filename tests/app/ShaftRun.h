#pragma once
// Runs of the executable on a level (the small test shaft, tests/levels/shaft, unless told
// otherwise) in a temporary folder of their own: scripts are written there, dumps read back from
// there, and the settings store lives in its data folder unless a run is given another.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/Json.h"
#include "support/RunGame.h"
#include "support/Files.h"

namespace Orvane::Testing {

// Screen points of the shaft at the default 540 x 960: the camera looks at (0, 1) with 96
// pixels a unit.
namespace ShaftPoints {
inline constexpr const char* CONSENT_ACCEPT = "270 666";
inline constexpr const char* SPAWN_BUTTON = "270 860";
inline constexpr const char* FIRST_SPAWN_POINT = "174 134";  // the worker's body at (-1, 4.6)
inline constexpr const char* UPPER_CELL = "270 480";         // Cell_0_1, just below the storehouse
inline constexpr const char* BUILD_MINE_BUTTON = "270 432";  // over the upper cell
}  // namespace ShaftPoints

class ShaftRun {
 public:
  static constexpr const char* LEVEL = "tests/levels/shaft";

  explicit ShaftRun(std::string level = LEVEL) : level(std::move(level)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    folder = pattern;
  }
  ~ShaftRun() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  ShaftRun(const ShaftRun&) = delete;
  ShaftRun& operator=(const ShaftRun&) = delete;

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  std::string DataDir() const { return Path("data"); }
  std::string SettingsFile() const { return (std::filesystem::path(DataDir()) / "settings.txt").string(); }

  // Writes `lines` as the script; `dump NAME` lines name files of this folder.
  std::string WriteScript(const std::vector<std::string>& lines, const std::string& name = "script.txt") const {
    std::ofstream out(Path(name));
    for (const auto& line : lines) {
      if (line.starts_with("dump "))
        out << "dump " << Path(line.substr(5)) << "\n";
      else
        out << line << "\n";
    }
    return Path(name);
  }

  // The arguments of a headless run of the level with this folder's settings and `script`,
  // dumping to `dump` at the end.
  std::vector<std::string> HeadlessArguments(const std::string& script, const std::string& dump = "end.json") const {
    return {"--headless", "--level", level, "--data-dir", DataDir(), "--script", script, "--dump", Path(dump)};
  }

  GameRun Run(const std::vector<std::string>& scriptLines, const std::string& dump = "end.json") const {
    return RunGame(HeadlessArguments(WriteScript(scriptLines), dump));
  }

  std::string ReadText(const std::string& name) const { return ReadFile(Path(name)); }

  Testing::Json Dump(const std::string& name) const {
    const std::string text = ReadText(name);
    try {
      return Testing::Json::parse(text);
    } catch (const Testing::Json::parse_error& error) {
      throw std::runtime_error(Path(name) + ": " + error.what());
    }
  }

 private:
  std::string level;
  std::filesystem::path folder;
};

// The names of the screens a dump shows.
inline std::vector<std::string> Screens(const Testing::Json& dump) {
  std::vector<std::string> names;
  for (const auto& screen : dump.at("screens")) names.push_back(screen.get<std::string>());
  return names;
}

// The cell of a dump at `path`.
inline const Testing::Json& Cell(const Testing::Json& dump, const std::string& path) {
  for (const auto& cell : dump.at("cells"))
    if (cell.at("path").get<std::string>() == path) return cell;
  throw std::runtime_error("the dump has no cell '" + path + "'");
}

}  // namespace Orvane::Testing
