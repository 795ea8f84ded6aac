#pragma once
// Object trees for tests and benchmarks, read from YAML through the level loader, so that a
// test builds its objects exactly as a level does. A fixture is a level folder under the source
// tree (its scene file may be empty); each Load reads a small object list against the folder's
// templates and keeps what it loaded, outside any scene, until the fixture goes. Template
// settings (TemplateRef) of loaded objects point into this fixture: it must outlive every copy
// that uses them.
//
//   LevelFixture cells("tests/levels/cells");
//   Engine::GameObject& cell = cells.Copy("working_cell", "Cell", "{WorkingCell.priceBuildMine: 250}");
//   scene.Instantiate(cell);
//
// A fixture that does not load throws std::runtime_error with the loader's lines: a test that
// meets it fails with the file, line and setting at fault.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/level/LevelError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"

namespace Orvane::Testing {

class LevelFixture {
 public:
  // `folder` relative to the source tree, e.g. "tests/levels/cells" or "levels/default".
  explicit LevelFixture(const std::string& folder) {
    Engine::LevelErrors errors;
    sources = Engine::ReadLevelFolder(std::string(ORVANE_SOURCE_DIR) + "/" + folder, errors);
    if (!errors.Empty()) throw std::runtime_error(Joined(errors.Lines()));
  }
  LevelFixture(const LevelFixture&) = delete;
  LevelFixture& operator=(const LevelFixture&) = delete;

  // The roots of `objects`, the items of a scene's object list ("- Cell: {template: cell}"), in
  // file order.
  const std::vector<std::unique_ptr<Engine::GameObject>>& Load(const std::string& objects) {
    Engine::LevelSources level = sources;
    level.scene.text = "objects:\n" + Indented(objects);
    Engine::LevelLoadResult result = Engine::LoadLevel(level);
    if (!result.Ok()) throw std::runtime_error(Joined(result.ErrorLines()));
    loaded.push_back(std::move(result.level));
    return loaded.back()->roots;
  }

  // One copy of template `templateName` named `name`, with `set` (a YAML map of the instance's
  // `set:`, "{}" for none) applied.
  Engine::GameObject& Copy(const std::string& templateName, const std::string& name, const std::string& set = "{}") {
    return *Load("- " + name + ": {template: " + templateName + ", set: " + set + "}").front();
  }

 private:
  static std::string Indented(const std::string& text) {
    std::string out = "  ";
    for (const char c : text) {
      out += c;
      if (c == '\n') out += "  ";
    }
    return out + "\n";
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text.empty() ? "the fixture did not load" : text;
  }

  Engine::LevelSources sources;
  std::vector<std::unique_ptr<Engine::LoadedLevel>> loaded;
};

}  // namespace Orvane::Testing
