#pragma once
// Writes large levels for benchmarks and stress runs: one template instanced many times with
// per-cell overrides, laid out on a grid. The component classes and the template are the
// caller's, so the same generator serves the engine's benchmarks and the game's.
#include <filesystem>
#include <functional>
#include <string>

namespace Orvane::Bench {

struct LevelGeneratorOptions {
  int cellCount = 1000;
  int columns = 5;
  float cellWidth = 2.0f;
  float cellHeight = 2.5f;
  std::string templateName = "cell";
  // The template file's text: one object, "Name: {...}".
  std::string templateText;
  // The override map of cell `index` at grid column `x` and row `y`, e.g.
  // "{WorkingCell.priceBuildMine: 250}"; empty for none.
  std::function<std::string(int index, int x, int y)> overrides;
  // Objects written before the cells, as items of the scene's object list ("  - Storage: {...}\n").
  std::string extraObjects;
};

// Writes FOLDER/scene.yaml and FOLDER/templates/NAME.yaml. The cells are
// "Level/Cells/Cell_X_Y", X centred on 0, Y from 0 downwards.
void WriteGeneratedLevel(const std::filesystem::path& folder, const LevelGeneratorOptions& options);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace Orvane::Bench
