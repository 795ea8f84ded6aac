/*
 * Builds a grid level as YAML text and writes it to disk, template file first and then the scene
 * that instances it once per cell. The scene text is assembled in memory, caller's extra objects
 * ahead of the cells, and a stream failure at either file becomes a std::runtime_error.
 */
#include "support/LevelGenerator.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace Orvane::Bench {

void WriteGeneratedLevel(const std::filesystem::path& folder, const LevelGeneratorOptions& options) {
  std::filesystem::create_directories(folder / "templates");
  {
    std::ofstream out(folder / "templates" / (options.templateName + ".yaml"));
    out << options.templateText;
    if (!out) throw std::runtime_error("cannot write the template into " + folder.string());
  }
  std::string scene =
      "objects:\n" + options.extraObjects + "  - Level:\n      children:\n        - Cells:\n            children:\n";
  // A column count of zero or less becomes 1, since the loop divides by it.
  const int columns = std::max(1, options.columns);
  for (int i = 0; i < options.cellCount; ++i) {
    // With 5 columns, x runs from -2 to 2; cell 7 gets x = 2 - 2 = 0 and y = -1, so at the default
    // height it is Cell_0_-1 at (0, -2.5).
    const int x = i % columns - columns / 2;
    const int y = -(i / columns);
    const std::string set = options.overrides ? options.overrides(i, x, y) : std::string();
    scene += fmt::format("              - Cell_{}_{}: {{template: {}, position: [{}, {}, 0]{}}}\n", x, y,
                         options.templateName, static_cast<float>(x) * options.cellWidth,
                         static_cast<float>(y) * options.cellHeight, set.empty() ? "" : ", set: " + set);
  }
  std::ofstream out(folder / "scene.yaml");
  out << scene;
  if (!out) throw std::runtime_error("cannot write the scene into " + folder.string());
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::random_device random;
  path = std::filesystem::temp_directory_path() / fmt::format("{}_{:08x}{:08x}", prefix, random(), random());
  std::filesystem::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal is dropped rather than thrown out of the destructor,
  // which would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Orvane::Bench
