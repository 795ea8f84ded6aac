#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LevelSourcesFixture.h"
#include "LevelTestComponents.h"
#include "engine/Scene.h"
#include "engine/level/LevelLoader.h"

namespace Orvane::Engine::Testing {
namespace {

std::vector<std::string> ErrorsOf(const LevelSources& sources) { return LoadLevel(sources).ErrorLines(); }

struct BrokenLevel {
  const char* what;
  std::string scene;
  std::map<std::string, std::string> templates;
  std::vector<std::string> errors;
};

TEST(LevelLoader, EachBrokenLevelGivesItsExactError) {
  const std::vector<BrokenLevel> cases = {
      {"a value below the exclusive minimum",
       "objects:\n"
       "  - Level:\n"
       "      components:\n"
       "        ProbeCell: {capacity: -5}\n",
       {},
       {"levels/x/scene.yaml:4:31: Level: ProbeCell.capacity: expected an integer above 0, got -5"}},
      {"a mistyped setting",
       "objects:\n"
       "  - Level:\n"
       "      components:\n"
       "        ProbeCell: {capasity: 3}\n",
       {},
       {"levels/x/scene.yaml:4:21: Level: ProbeCell: unknown setting 'capasity'; did you mean 'capacity'?"}},
      {"a mistyped component",
       "objects:\n"
       "  - Level:\n"
       "      components:\n"
       "        ProbeCel: {}\n",
       {},
       {"levels/x/scene.yaml:4:9: Level: unknown component 'ProbeCel'; did you mean 'ProbeCell'?"}},
      {"a text for an integer",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {price: abc}}}\n",
       {},
       {"levels/x/scene.yaml:2:45: Level: ProbeCell.price: expected an integer, got abc"}},
      {"an integer beyond 32 bits",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {price: 1e12}}}\n",
       {},
       {"levels/x/scene.yaml:2:45: Level: ProbeCell.price: expected an integer from -2147483648 to 2147483647, "
        "got 1e12"}},
      {"a fraction for an integer",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {price: 2.5}}}\n",
       {},
       {"levels/x/scene.yaml:2:45: Level: ProbeCell.price: expected an integer, got 2.5"}},
      {"a number below the minimum",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {speed: -1}}}\n",
       {},
       {"levels/x/scene.yaml:2:45: Level: ProbeCell.speed: expected a number of at least 0, got -1"}},
      {"a number outside the range",
       "objects:\n"
       "  - Level: {components: {ProbeStorage: {gold: 1001}}}\n",
       {},
       {"levels/x/scene.yaml:2:47: Level: ProbeStorage.gold: expected an integer from 0 to 1000, got 1001"}},
      {"an element of a list below the minimum",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {steps: [1, -2]}}}\n",
       {},
       {"levels/x/scene.yaml:2:49: Level: ProbeCell.steps: expected an integer of at least 0, got -2"}},
      {"a field of a record below its minimum",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {upgrades: [{level: 2}, {level: 0}]}}}\n",
       {},
       {"levels/x/scene.yaml:2:69: Level: ProbeCell.upgrades: expected an integer of at least 1, got 0"}},
      {"an unknown enumeration value",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {mode: Flying}}}\n",
       {},
       {"levels/x/scene.yaml:2:44: Level: ProbeCell.mode: expected one of Idle, Digging, Mining, got Flying"}},
      {"a colour with five digits",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {tint: \"#12345\"}}}\n",
       {},
       {"levels/x/scene.yaml:2:44: Level: ProbeCell.tint: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], "
        "got #12345"}},
      {"a vector of the wrong length",
       "objects:\n"
       "  - Level: {position: [1, 2]}\n",
       {},
       {"levels/x/scene.yaml:2:23: Level: position: expected 3 numbers [x, y, z], got a list"}},
      {"a setting that is not level data",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {visits: 3}}}\n",
       {},
       {"levels/x/scene.yaml:2:38: Level: ProbeCell.visits: 'visits' is not level data"}},
      {"a setting given twice",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {price: 1, price: 2}}}\n",
       {},
       {"levels/x/scene.yaml:2:48: Level: ProbeCell: 'price' is given twice"}},
      {"a mistyped object key",
       "objects:\n"
       "  - Level: {positon: [0, 0, 0]}\n",
       {},
       {"levels/x/scene.yaml:2:13: Level: unknown key 'positon'; did you mean 'position'?"}},
      {"a reference to nothing",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {target: \"@Level/Nope\"}}}\n",
       {},
       {"levels/x/scene.yaml:2:46: Level: ProbeCell.target: '@Level/Nope' resolves to nothing"}},
      {"a reference to an object without the wanted component",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {storage: \"@Level\"}}}\n",
       {},
       {"levels/x/scene.yaml:2:47: Level: ProbeCell.storage: expected a reference to ProbeStorage, 'Level' has none"}},
      {"a reference naming a component of the wrong class",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {storage: \"@Level:ProbeCell\"}}}\n",
       {},
       {"levels/x/scene.yaml:2:47: Level: ProbeCell.storage: expected a reference to ProbeStorage, got ProbeCell on "
        "'Level'"}},
      {"a reference to a path two objects share",
       "objects:\n"
       "  - Level:\n"
       "      components: {ProbeCell: {target: \"@Level/A\"}}\n"
       "      children: [A: {}, A: {}]\n",
       {},
       {"levels/x/scene.yaml:3:40: Level: ProbeCell.target: '@Level/A' is ambiguous: 2 objects have the path "
        "'Level/A'"}},
      {"a missing template",
       "objects:\n"
       "  - C: {template: cel}\n",
       {{"cell", CELL_TEMPLATE}},
       {"levels/x/scene.yaml:2:19: C: template: unknown template 'cel'; did you mean 'cell'?"}},
      {"a template that includes itself through another",
       "objects:\n"
       "  - A: {template: a}\n",
       {{"a", "A:\n  children:\n    - Inner: {template: b}\n"}, {"b", "B:\n  children:\n    - Inner: {template: a}\n"}},
       {"levels/x/templates/b.yaml:3:25: B/Inner: template: template 'a' includes itself (a -> b -> a)"}},
      {"a template reference to a template without the wanted component",
       "objects:\n"
       "  - Level: {components: {ProbeCell: {storageTemplate: cell}}}\n",
       {{"cell", CELL_TEMPLATE}},
       {"levels/x/scene.yaml:2:55: Level: ProbeCell.storageTemplate: expected a template whose root has a "
        "ProbeStorage, 'cell' has none"}},
      {"an override of a child the template does not have",
       "objects:\n"
       "  - C: {template: cell, set: {Stages/Minin: {ProbeMiningState.delay: 3}}}\n",
       {{"cell", CELL_TEMPLATE}},
       {"levels/x/scene.yaml:2:31: C: set: 'C' has no child 'Stages/Minin'"}},
      {"an override below the minimum deep in the template",
       "objects:\n"
       "  - C: {template: cell, set: {Stages/Mining: {ProbeMiningState.delay: -1}}}\n",
       {{"cell", CELL_TEMPLATE}},
       {"levels/x/scene.yaml:2:71: C/Stages/Mining: ProbeMiningState.delay: expected a number of at least 0, got -1"}},
      {"an override of a component the object does not have",
       "objects:\n"
       "  - C: {template: cell, set: {ProbeStorage.gold: 3}}\n",
       {{"cell", CELL_TEMPLATE}},
       {"levels/x/scene.yaml:2:31: C: ProbeStorage.gold: 'C' has no component 'ProbeStorage'"}},
      {"overrides on an object that is no instance",
       "objects:\n"
       "  - C: {set: {ProbeCell.price: 3}}\n",
       {},
       {"levels/x/scene.yaml:2:9: C: 'set' overrides settings of a template instance; this object has no 'template'"}},
      {"broken YAML",
       "objects:\n"
       "  - Level: {components: [\n",
       {},
       {"levels/x/scene.yaml:3:1: syntax error: end of sequence flow not found"}},
      {"a scene that is not a map",
       "- Level\n",
       {},
       {"levels/x/scene.yaml:1:1: expected a scene: a map with 'objects:' and a list of objects, got a list"}},
      {"an empty scene",
       "",
       {},
       {"levels/x/scene.yaml: the scene file is empty; expected 'objects:' and a list of objects"}},
  };
  for (const BrokenLevel& c : cases) EXPECT_EQ(ErrorsOf(MakeSources(c.scene, c.templates)), c.errors) << c.what;
}

}  // namespace
}  // namespace Orvane::Engine::Testing
