#pragma once
// Level files made in memory for loader tests: scene text and template texts under the
// folder name "levels/x", so that error lines read as they would for a real folder.
#include <map>
#include <string>

#include "engine/level/LevelLoader.h"

namespace Orvane::Engine::Testing {

inline LevelSources MakeSources(std::string scene, const std::map<std::string, std::string>& templates = {}) {
  LevelSources sources;
  sources.folder = "levels/x";
  sources.scene = {"levels/x/scene.yaml", std::move(scene)};
  for (const auto& [name, text] : templates) sources.templates[name] = {"levels/x/templates/" + name + ".yaml", text};
  return sources;
}

// A cell with a collect point referenced from its component and a mining stage two levels down.
inline const char* const CELL_TEMPLATE = R"(Cell:
  components:
    ProbeCell: {price: 100, collectPoint: "@Points/Collect"}
  children:
    - Points:
        children:
          - Collect: {position: [1, 0, 0]}
    - Stages:
        children:
          - Mining:
              components:
                ProbeMiningState: {delay: 2}
)";

}  // namespace Orvane::Engine::Testing
