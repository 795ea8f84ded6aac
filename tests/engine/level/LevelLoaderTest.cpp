/*
 * Loads levels from sources held in memory or from folders, and checks the exact errors or the
 * objects that come out. LoadLevel() returns a result with the level and its error lines; the
 * level holds its roots until AddTo() moves them into a scene. Expected values come from the YAML
 * in each test and from the shared cell template, so a change to that template's defaults, such as
 * its price of 100, breaks several tests here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "LevelSourcesFixture.h"
#include "LevelTestComponents.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/level/LevelLoader.h"

namespace Orvane::Engine::Testing {
namespace {

std::vector<std::string> ErrorsOf(const LevelSources& sources) { return LoadLevel(sources).ErrorLines(); }

// One row: a scene, its templates, and the complete list of error lines expected, in order. `what`
// is printed when the row fails.
struct BrokenLevel {
  const char* what;
  std::string scene;
  // Keyed by the name that `template:` uses; "tool" appears in errors as
  // levels/x/templates/tool.yaml.
  std::map<std::string, std::string> templates;
  std::vector<std::string> errors;
};

// Each position is worked out from the YAML of its row. After 8 spaces of indent, `ProbeCell:
// {capacity: -5}` has its setting at column 21 and its value at column 31: a bad value is reported
// at 4:31, a mistyped setting at 4:21. Messages are compared whole, so a change to the wording,
// the position or the object's path must be made here too.
TEST(LevelLoader, EachBrokenLevelGivesItsExactError) {
  // In the row with a template cycle the scene uses a, a holds b and b holds a; the fault is
  // placed in b, where the circle closes. In the rows with overrides it is placed in the scene,
  // where `set` is written, though the object itself comes from a template.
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
       {"levels/x/scene.yaml:2:44: Level: ProbeCell.tint: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, "
        "a], "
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
      {"an editor-only mark below the scene's own list",
       "objects:\n"
       "  - Tools: {children: [{Opener: {editorOnly: true}}]}\n",
       {},
       {"levels/x/scene.yaml:2:34: Tools/Opener: editorOnly: 'editorOnly' marks an object of the scene file's own "
        "list; this object is inside another"}},
      {"an editor-only mark on a template's root",
       "objects:\n"
       "  - T: {template: tool}\n",
       {{"tool", "Tool: {editorOnly: true}\n"}},
       {"levels/x/templates/tool.yaml:1:8: Tool: editorOnly: 'editorOnly' marks an object of the scene file's own "
        "list; this object is a template's root"}},
      {"an editor-only mark that is no true or false",
       "objects:\n"
       "  - Tools: {editorOnly: maybe}\n",
       {},
       {"levels/x/scene.yaml:2:25: Tools: editorOnly: expected true or false, got maybe"}},
  };
  // The whole list is compared, so a follow-up error from the same mistake fails the row just as a
  // missing one does.
  for (const BrokenLevel& c : cases) EXPECT_EQ(ErrorsOf(MakeSources(c.scene, c.templates)), c.errors) << c.what;
}

}  // namespace
}  // namespace Orvane::Engine::Testing

namespace Orvane::Engine::Testing {
namespace {

// A function that returns a value cannot use ASSERT, so errors are noted with EXPECT and the level
// is handed on even then. Callers therefore need ASSERT_TRUE(level) before they use it.
std::unique_ptr<LoadedLevel> LoadOrFail(const LevelSources& sources) {
  LevelLoadResult result = LoadLevel(sources);
  EXPECT_EQ(result.ErrorLines(), std::vector<std::string>{});
  return std::move(result.level);
}

// Turns a missing object into an exception, which the test framework reports as a failure of that
// one test; following a null pointer could end the whole run.
GameObject& Object(const LoadedLevel& level, std::string_view path) {
  GameObject* found = level.Find(path);
  if (!found) throw std::runtime_error("no object " + std::string(path));
  return *found;
}

TEST(LevelLoader, ATemplateInstancedTwiceTakesEachInstancesOverrides) {
  // Each instance overrides something the other leaves alone: the first its price and a delay, the
  // second the position of its collect point. Checking both sides shows that an override stays
  // within its own copy: price 250 against 100, delay 3 against 2.
  auto level = LoadOrFail(MakeSources(R"(objects:
  - Cells:
      children:
        - Cell_0_-2: {template: cell, position: [0, -2.5, 0], set: {ProbeCell.price: 250, Stages/Mining: {ProbeMiningState.delay: 3}}}
        - Cell_1_-2: {template: cell, position: [1, -2.5, 0], set: {Points/Collect: {position: [4, 0, 0]}}}
)",
                                      {{"cell", CELL_TEMPLATE}}));
  ASSERT_TRUE(level);
  GameObject& first = Object(*level, "Cells/Cell_0_-2");
  GameObject& second = Object(*level, "Cells/Cell_1_-2");
  EXPECT_EQ(first.GetComponent<ProbeCell>()->price, 250);
  EXPECT_EQ(second.GetComponent<ProbeCell>()->price, 100);
  EXPECT_EQ(first.FindChild("Stages/Mining")->GetComponent<ProbeMiningState>()->delay, 3.0f);
  EXPECT_EQ(second.FindChild("Stages/Mining")->GetComponent<ProbeMiningState>()->delay, 2.0f);
  EXPECT_EQ(first.GetTransform().LocalPosition(), glm::vec3(0, -2.5f, 0));
  EXPECT_EQ(second.FindChild("Points/Collect")->GetTransform().LocalPosition(), glm::vec3(4, 0, 0));
  EXPECT_EQ(first.FindChild("Points/Collect")->GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
  // The template itself keeps its own values.
  GameObject* cell = level->FindTemplate("cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetComponent<ProbeCell>()->price, 100);
  EXPECT_EQ(cell->FindChild("Stages/Mining")->GetComponent<ProbeMiningState>()->delay, 2.0f);
}

TEST(LevelLoader, ReferencesInsideAnInstanceReachTheInstancesOwnObjects) {
  // `@Stages/Mining` starts at the root of the instance, while the slash in `@/Storage` makes it
  // start at the level's own roots. B gives no target, so its reference must stay unset.
  auto level = LoadOrFail(MakeSources(R"(objects:
  - Storage: {components: {ProbeStorage: {gold: 5}}}
  - A: {template: cell, set: {ProbeCell.target: "@Stages/Mining", ProbeCell.storage: "@/Storage"}}
  - B: {template: cell}
)",
                                      {{"cell", CELL_TEMPLATE}}));
  ASSERT_TRUE(level);
  GameObject& a = Object(*level, "A");
  GameObject& b = Object(*level, "B");
  ProbeCell& cellA = *a.GetComponent<ProbeCell>();
  ProbeCell& cellB = *b.GetComponent<ProbeCell>();
  // The scene does not set this reference; it comes with the template. In each copy it has to lead
  // to that copy's own point and not to the other instance's.
  EXPECT_EQ(cellA.collectPoint.TryGet(), &a.FindChild("Points/Collect")->GetTransform());
  EXPECT_EQ(cellB.collectPoint.TryGet(), &b.FindChild("Points/Collect")->GetTransform());
  EXPECT_EQ(cellA.target.TryGet(), a.FindChild("Stages/Mining"));
  EXPECT_EQ(cellA.storage.TryGet(), Object(*level, "Storage").GetComponent<ProbeStorage>());
  EXPECT_FALSE(cellB.target.IsSet());
}

TEST(LevelLoader, NestedTemplatesTakeOverridesAtAnyDepth) {
  // Two overrides meet in Upper: the shaft template sets the price of its inner cell, and the
  // scene reaches through the shaft to set the income. The key `Upper/Stages/Mining` is a path
  // from the instance's root that crosses into the nested template.
  auto level = LoadOrFail(MakeSources(R"(objects:
  - Shaft: {template: shaft, set: {Upper/Stages/Mining: {ProbeMiningState.income: 7}}}
)",
                                      {{"cell", CELL_TEMPLATE}, {"shaft", R"(Shaft:
  children:
    - Upper: {template: cell, set: {ProbeCell.price: 300}}
    - Lower: {template: cell, position: [0, -1, 0]}
)"}}));
  ASSERT_TRUE(level);
  GameObject& shaft = Object(*level, "Shaft");
  EXPECT_EQ(shaft.FindChild("Upper")->GetComponent<ProbeCell>()->price, 300);
  // Lower is made from the same cell template without overrides of its settings, so it shows the
  // defaults, price 100 and income 1.
  EXPECT_EQ(shaft.FindChild("Lower")->GetComponent<ProbeCell>()->price, 100);
  EXPECT_EQ(shaft.FindChild("Upper/Stages/Mining")->GetComponent<ProbeMiningState>()->income, 7);
  EXPECT_EQ(shaft.FindChild("Lower/Stages/Mining")->GetComponent<ProbeMiningState>()->income, 1);
  // The collect point reference of the inner cell follows each copy.
  EXPECT_EQ(shaft.FindChild("Lower")->GetComponent<ProbeCell>()->collectPoint.TryGet(),
            &shaft.FindChild("Lower/Points/Collect")->GetTransform());
}

TEST(LevelLoader, TemplateReferencesBindInTemplatesAndTheirCopies) {
  // A template reference keeps pointing to the one template object even when the component that
  // holds it is copied. Both cells, one written in the scene and one copied from a template, must
  // end up with the same pointer, unlike references to objects inside an instance, which follow
  // the copy.
  auto level = LoadOrFail(MakeSources(R"(objects:
  - Level: {components: {ProbeCell: {storageTemplate: storage}}}
  - C: {template: cell}
)",
                                      {{"cell", R"(Cell: {components: {ProbeCell: {storageTemplate: storage}}})"},
                                       {"storage", R"(Storage: {components: {ProbeStorage: {gold: 9}}})"}}));
  ASSERT_TRUE(level);
  ProbeStorage* storage = level->FindTemplate("storage")->GetComponent<ProbeStorage>();
  EXPECT_EQ(Object(*level, "Level").GetComponent<ProbeCell>()->storageTemplate.Get(), storage);
  EXPECT_EQ(Object(*level, "C").GetComponent<ProbeCell>()->storageTemplate.Get(), storage);
  EXPECT_EQ(storage->gold, 9);
}

TEST(LevelLoader, ReportsEveryErrorOfALevelInOneRun) {
  // The cell template is used by no object and is still checked, and its error comes before those
  // of the scene. Within the scene the errors follow the order of the file, and one object's fault
  // does not stop the next from being read. The name `missing` is not like `cell`, so no
  // suggestion is expected.
  EXPECT_EQ(ErrorsOf(MakeSources(R"(objects:
  - A: {components: {ProbeCell: {price: 0}}}
  - B: {components: {ProbeCell: {speed: fast}}}
  - C: {template: missing}
)",
                                 {{"cell", "Cell: {components: {ProbeCel: {}}}\n"}})),
            (std::vector<std::string>{
                "levels/x/templates/cell.yaml:1:21: Cell: unknown component 'ProbeCel'; did you mean 'ProbeCell'?",
                "levels/x/scene.yaml:2:41: A: ProbeCell.price: expected an integer above 0, got 0",
                "levels/x/scene.yaml:3:41: B: ProbeCell.speed: expected a number, got fast",
                "levels/x/scene.yaml:4:19: C: template: unknown template 'missing'",
            }));
}

TEST(LevelLoader, KeepsTheFirstFiftyErrorsAndCountsTheRest) {
  std::string scene = "objects:\n";
  // Each object gives one error, as the price must be above 0. The 60 errors make 50 lines and a
  // closing line that counts the other 10, 51 in all.
  for (int i = 0; i < 60; ++i) scene += "  - O" + std::to_string(i) + ": {components: {ProbeCell: {price: -1}}}\n";
  const auto lines = ErrorsOf(MakeSources(scene));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines.front(), "levels/x/scene.yaml:2:42: O0: ProbeCell.price: expected an integer above 0, got -1");
  EXPECT_EQ(lines.back(), "... and 10 more errors");
}

TEST(LevelLoader, AMissingFolderOrSceneIsAnError) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("orvane_level_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "empty");
  // Two cases: no folder at all, and a folder without scene.yaml. Neither fault has a place inside
  // a file, so the lines carry a path without line and column.
  EXPECT_EQ(LoadLevel(root / "nowhere").ErrorLines(),
            std::vector<std::string>{(root / "nowhere").generic_string() + ": no such level folder"});
  EXPECT_EQ(
      LoadLevel(root / "empty").ErrorLines(),
      std::vector<std::string>{(root / "empty").generic_string() + "/scene.yaml: the level folder has no scene file"});
  std::filesystem::remove_all(root);
}

TEST(LevelLoader, LoadsAFolderAndMovesItsRootsIntoAScene) {
  const auto root = std::filesystem::temp_directory_path() / ("orvane_level_folder_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "scene.yaml") << "objects:\n  - Level:\n      children:\n        - C: {template: cell}\n";
  std::ofstream(root / "templates" / "cell.yaml") << CELL_TEMPLATE;
  LevelLoadResult loaded = LoadLevel(root);
  // The folder goes before the level is used, so the loaded level must not depend on its files any
  // more.
  std::filesystem::remove_all(root);
  ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(loaded.ErrorLines());
  World world;
  Scene& scene = world.GetScene();
  // AddTo() hands the roots over to the scene and returns an entry for the one root added; the
  // level's own list must be empty afterwards.
  const auto added = loaded.level->AddTo(scene);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_TRUE(loaded.level->roots.empty());
  GameObject* mining = scene.Find("Level/C/Stages/Mining");
  ASSERT_NE(mining, nullptr);
  EXPECT_TRUE(mining->ActiveInHierarchy());
  // The level can still tell where an object was written after that object has moved to the scene.
  EXPECT_EQ(loaded.level->PlaceOf(*mining)->line, 4);
}

// The designer's tools are loaded (and checked) like any object, but a scene gets them only while
// the editor runs.
TEST(LevelLoader, AnEditorOnlyObjectJoinsTheSceneOnlyInTheEditor) {
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "editor" : "play");
    const LevelSources sources = MakeSources(
        "objects:\n  - A: {}\n  - Tools: {editorOnly: true, children: [{T: {}}]}\n"
        "  - B: {editorOnly: false}\n",
        {});
    // The level is loaded before the mode is set, so the choice cannot be made while loading;
    // AddTo() has to make it.
    LevelLoadResult loaded = LoadLevel(sources);
    ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(loaded.ErrorLines());
    Application::SetEditor(editor);
    World world;
    Scene& scene = world.GetScene();
    const auto added = loaded.level->AddTo(scene);
    // The mode is not tied to the level or the world, so it is put back by hand for later tests,
    // right after the call that needs it.
    Application::SetEditor(false);
    // Three roots are written and Tools is the one marked true. `editorOnly: false` on B counts as
    // no mark, so play mode gets A and B.
    EXPECT_EQ(added.size(), editor ? 3u : 2u);
    EXPECT_EQ(scene.Find("Tools/T") != nullptr, editor);
    EXPECT_NE(scene.Find("B"), nullptr);
  }
}

TEST(LevelLoader, ArbitraryBytesGiveErrorsNeverACrash) {
  // The inputs are wrong in different layers: bytes that are no valid text, brackets nested 5000
  // deep, anchors that contain themselves, and well-formed YAML of the wrong shape. The first
  // gives its length, 4, because it holds a zero byte at which a plain literal would be cut short.
  const std::vector<std::string> inputs = {
      std::string("\xff\xfe\x00\x01", 4),
      std::string(5000, '['),
      "objects: &a [*a]",
      "objects:\n  - A: &x {children: [*x]}\n",
      "objects:\n  - A: {template: [1, 2]}\n",
      "objects: [{A: {set: {B.c: {d: 1}}}}]",
      "objects:\n  - A: {components: [ProbeCell, {ProbeCell: 3}]}\n",
      "objects: [{A: {components: {ProbeCell: {upgrades: {level: 1}, weights: [1], curve: [[0], {time: x}]}}}}]",
      "objects: [{'': {}}, {'a/b': {}}, {'@x': {}}, {A: {layer: Nowhere}}, {B: {scale: [1]}}]",
  };
  for (const std::string& input : inputs) {
    // Each input serves both as the scene and as template `t`. Which errors come out is left open;
    // what counts is that the load returns and is not Ok.
    LevelLoadResult result = LoadLevel(MakeSources(input, {{"t", input}}));
    EXPECT_FALSE(result.Ok()) << input;
  }
}

}  // namespace
}  // namespace Orvane::Engine::Testing

namespace Orvane::Engine::Testing {
namespace {

// Each template's root is a copy of the next, so the objects never nest deeper than one level;
// the loader stops building at its bound, reports it, and never runs out of stack.
TEST(LevelLoader, AChainOfThousandsOfTemplatesEachHoldingTheNextStopsAtTheNestingBound) {
  constexpr int CHAIN = 3000;
  std::map<std::string, std::string> templates;
  char name[16];
  // Template i has template i + 1 as its root, and the last one is a plain object: t0000 holds
  // t0001, and so on up to t2999. That is far more than the 200 levels allowed.
  for (int i = 0; i < CHAIN; ++i) {
    std::snprintf(name, sizeof name, "t%04d", i);
    char next[16];
    std::snprintf(next, sizeof next, "t%04d", i + 1);
    templates[name] = i + 1 < CHAIN ? "T: {template: " + std::string(next) + "}\n" : "T: {}\n";
  }
  const std::vector<std::string> lines = ErrorsOf(MakeSources("objects:\n  - A: {template: t0000}\n", templates));
  ASSERT_FALSE(lines.empty());
  // Counting starts at t0000, so t0200 is the 201st template in use and the first beyond the
  // bound. The chain in the message is cut to its first three and last three names.
  EXPECT_EQ(lines.front(),
            "levels/x/templates/t0200.yaml:1:1: templates and objects are nested deeper than 200 levels "
            "(templates in use: t0000 -> t0001 -> t0002 -> ... -> t0198 -> t0199 -> t0200)");
  // Further lines may be the same kind of fault or the closing count of errors that were not
  // listed; no other kind may appear.
  for (const std::string& line : lines)
    EXPECT_TRUE(line.find("nested deeper than 200 levels") != std::string::npos || line.starts_with("... and "))
        << line;
}

TEST(LevelLoader, TheTinyLevelLoads) {
  // The path is relative, so the test depends on being run from the directory that holds `levels`.
  LevelLoadResult loaded = LoadLevel("levels/tiny");
  ASSERT_EQ(loaded.ErrorLines(), std::vector<std::string>{});
  GameObject* cell = loaded.level->Find("Level/Cells/Cell_1_-1");
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->ActiveSelf());
  EXPECT_EQ(cell->FindChild("Points/Collect")->GetTransform().LocalPosition(), glm::vec3(0.8f, 0, 0));
  EXPECT_EQ(loaded.level->Find("Level/Cells/Cell_0_0/Points/Stand")->GetTransform().LocalScale(), glm::vec3(0.5f));
}

}  // namespace
}  // namespace Orvane::Engine::Testing
