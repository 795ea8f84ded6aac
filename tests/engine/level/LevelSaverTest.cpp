/*
 * Checks that saving a level puts edits made to its live objects back into its YAML text and
 * leaves the rest as it was. Each fixture test starts from a small level written to a temporary
 * folder and loaded into a scene, changes components or transforms there, saves, then compares the
 * text on disk, the list of changes and the message. SaveLevel gets only the folder and the scene,
 * so it finds changed settings by itself, while changed transforms count only for objects handed
 * to it. An optional filter narrows the settings. Several tests load the saved folder again to
 * prove that the loader reads back what was written.
 */
#include "engine/level/LevelSaver.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/level/LevelError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/ValueReader.h"
#include "LevelSourcesFixture.h"
#include "LevelTestComponents.h"
#include "support/Files.h"

namespace Orvane::Engine {
namespace {

using Testing::CELL_TEMPLATE;

// The tiny level's shape with settings on it: a plain object in both map styles, instances with
// and without overrides, and comments that a save must keep.
const char* const SCENE = R"(# A small level for saving.
objects:
  - Camera: {position: [0, 0, -10], scale: 0.5}
  - Level:
      children:
        - Bank:  # the bank keeps its gold
            components:
              ProbeCell: {price: 100, capacity: 5}  # price of the bank
        - Vault:
            components:
              ProbeCell:
                price: 7   # seven
                label: "old"
        - Cells:
            children:
              - Cell_0_0: {template: cell, position: [0, 0, 0]}
              - Cell_0_-1:
                  template: cell
                  position: [0, -2.5, 0]
                  set:
                    ProbeCell.price: 300   # dearer
              - Cell_1_-1: {template: cell, set: {active: false}}
)";

using Orvane::Testing::ReadFile;

// Holds one temporary level folder and the scene loaded from it. Load() clears the scene and
// replaces the level, so a reference to an object or component taken earlier must not be used
// after it; the tests fetch theirs again.
class LevelSaver : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own, made once per test (a test may start over by calling SetUp again):
    // never one that another run of the tests on this machine uses at the same time.
    if (folder.empty()) {
      // mkdtemp replaces the six X characters inside the string it is given, so the pattern must
      // be a writable string, and afterwards it holds the real folder name.
      std::string pattern = (std::filesystem::temp_directory_path() / "orvane-save-XXXXXX").string();
      ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
      folder = pattern;
    }
    // Clears what an earlier pass of the same test left, edited scene included. This removes the
    // folder itself too, so the next line creates both levels again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "templates");
    // The unnamed stream is closed at the end of the statement, so the text is on disk before
    // Load() reads it.
    std::ofstream(folder / "scene.yaml") << SCENE;
    std::ofstream(folder / "templates" / "cell.yaml") << CELL_TEMPLATE;
    Load();
  }
  void TearDown() override {
    scene.Clear();
    std::filesystem::remove_all(folder);
  }

  void Load() {
    // The old objects leave the scene before their level is replaced below; otherwise a second
    // load would put a second object at each path.
    scene.Clear();
    LevelLoadResult loaded = LoadLevel(folder);
    ASSERT_TRUE(loaded.Ok()) << (loaded.ErrorLines().empty() ? "" : loaded.ErrorLines().front());
    level = std::move(loaded.level);
    level->AddTo(scene);
  }

  Component& ComponentAt(const std::string& path, const std::string& className) {
    GameObject* object = scene.Find(path);
    EXPECT_NE(object, nullptr) << path;
    // Components are held through their base type, so the registered name is looked up by dynamic
    // type. The first match wins, and a missing one throws because a reference cannot say "not
    // found".
    for (const auto& component : object->Components())
      if (TypeRegistry::Instance().Find(component->DynamicType())->name == className) return *component;
    throw std::runtime_error("no " + className + " on " + path);
  }

  // Changes a setting the way the inspector does: through the registry's access to it.
  void Edit(const std::string& path, const std::string& className, const std::string& field, const std::string& value) {
    Component& component = ComponentAt(path, className);
    const FieldInfo* info = TypeRegistry::Instance().Find(typeid(component))->FindField(field);
    ASSERT_NE(info, nullptr);
    LevelErrors errors;
    ValueReader reader(errors, "edit");
    // The value is YAML text, so "250", "true" and "new one" all go through the field's own reader
    // and become its type. Only the live component changes; the scene file stays as it was until
    // SaveLevel runs.
    ASSERT_TRUE(info->access->Read(component, YAML::Load(value), *info, reader));
  }

  // Reads the disk on every call, so it shows what the last save really left.
  std::string Text() const { return ReadFile(folder / "scene.yaml"); }

  // One change, written as `lineAfter` into the file in place, every comment kept.
  void ExpectOneChangeWrittenInPlace(const LevelSaveResult& saved, const std::string& lineAfter) const {
    EXPECT_TRUE(saved.ok) << saved.message;
    EXPECT_FALSE(saved.rewritten);
    ASSERT_EQ(saved.changes.size(), 1u) << saved.message;
    const std::string text = Text();
    EXPECT_NE(text.find(lineAfter), std::string::npos) << text;
    // The scene's other two comments, "# price of the bank" and "# seven", are checked only by the
    // cases whose expected line contains them.
    for (const char* comment : {"# A small level for saving.", "# the bank keeps its gold", "# dearer"})
      EXPECT_NE(text.find(comment), std::string::npos) << comment;
  }

  // Empty until the first SetUp(), which is how a repeated SetUp() knows to keep the same folder.
  std::filesystem::path folder;
  // Declared before the world and therefore destroyed after it, so the level outlives the scene it
  // was added to.
  std::unique_ptr<LoadedLevel> level;
  World world;
  // Refers into the world, so it must stay declared after it.
  Scene& scene = world.GetScene();
};

TEST_F(LevelSaver, WritesEachEditedSettingWhereTheFileHoldsItAndKeepsEverythingElse) {
  struct Case {
    std::string path, className, field, value, lineAfter;
  };
  // The cases cover the places a value can land. A key already in the file is replaced where it
  // stands; a new one goes to the end of a flow map (open after capacity) but ahead of the first
  // entry of a block map (capacity before price). An instance with no overrides gains a `set` map,
  // and an object inside the template, such as Stages/Mining, is keyed by its path below the
  // instance.
  const std::vector<Case> cases = {
      {"Level/Bank", "ProbeCell", "price", "250",
       "              ProbeCell: {price: 250, capacity: 5}  # price of the bank\n"},
      {"Level/Bank", "ProbeCell", "open", "true",
       "              ProbeCell: {price: 100, capacity: 5, open: true}  # price of the bank\n"},
      {"Level/Vault", "ProbeCell", "price", "8", "                price: 8   # seven\n"},
      {"Level/Vault", "ProbeCell", "label", "new one", "                label: \"new one\"\n"},
      {"Level/Vault", "ProbeCell", "capacity", "3",
       "                capacity: 3\n                price: 7   # seven\n"},
      {"Level/Cells/Cell_0_-1", "ProbeCell", "price", "400", "                    ProbeCell.price: 400   # dearer\n"},
      {"Level/Cells/Cell_0_0", "ProbeCell", "price", "120",
       "              - Cell_0_0: {template: cell, position: [0, 0, 0], set: {ProbeCell.price: 120}}\n"},
      {"Level/Cells/Cell_1_-1/Stages/Mining", "ProbeMiningState", "delay", "3.5",
       "              - Cell_1_-1: {template: cell, set: {active: false, Stages/Mining: {ProbeMiningState.delay: "
       "3.5}}}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.field);
    // Restores the original file for each case. The second one expects price 100, which the first
    // has just saved as 250.
    SetUp();
    Edit(c.path, c.className, c.field, c.value);
    ExpectOneChangeWrittenInPlace(SaveLevel(folder.string(), scene), c.lineAfter);

    // The saved file loads and holds the new value.
    Load();
    Component& reloaded = ComponentAt(c.path, c.className);
    // Writes the reloaded field as YAML and parses it again, so the comparison is of values and
    // does not depend on quotes: "new one" matches with or without them.
    YAML::Emitter written;
    TypeRegistry::Instance()
        .Find(typeid(reloaded))
        ->FindField(c.field)
        ->access->Write(reloaded, written, ValueWriter());
    EXPECT_EQ(YAML::Load(written.c_str()).as<std::string>(), c.value);
  }
}

// The edits come in pairs that share a map. Both Bank values sit in one flow map, and both
// Cell_0_0 overrides need the `set` that the instance does not have yet, so the two must end up in
// a single new one.
TEST_F(LevelSaver, SavesSeveralEditsAtOnceAndASecondSaveFindsNothingLeft) {
  Edit("Level/Bank", "ProbeCell", "price", "11");
  Edit("Level/Bank", "ProbeCell", "capacity", "12");
  Edit("Level/Cells/Cell_0_0", "ProbeCell", "price", "13");
  Edit("Level/Cells/Cell_0_0/Stages/Mining", "ProbeMiningState", "delay", "4");
  const LevelSaveResult saved = SaveLevel(folder.string(), scene);
  EXPECT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(saved.changes.size(), 4u);
  EXPECT_NE(Text().find("ProbeCell: {price: 11, capacity: 12}  # price of the bank"), std::string::npos) << Text();
  EXPECT_NE(Text().find("Cell_0_0: {template: cell, position: [0, 0, 0], set: {ProbeCell.price: 13, "
                        "Stages/Mining: {ProbeMiningState.delay: 4}}}"),
            std::string::npos)
      << Text();

  // The live scene still holds the four edited values, so an empty list shows that the comparison
  // is with the file as just saved.
  const LevelSaveResult again = SaveLevel(folder.string(), scene);
  EXPECT_TRUE(again.ok);
  EXPECT_TRUE(again.changes.empty());
  EXPECT_EQ(again.message, "nothing to save: " + folder.string() + "/scene.yaml already holds every setting");
}

TEST_F(LevelSaver, AFilterKeepsChangesTheDesignerDidNotMakeOutOfTheFile) {
  Edit("Level/Bank", "ProbeCell", "price", "21");
  Edit("Level/Bank", "ProbeCell", "capacity", "22");
  // The filter returns true for a field that may be written. Capacity is 22 in the scene, yet the
  // file keeps 5, the change list leaves it out and the save still succeeds.
  const LevelSaveResult saved =
      SaveLevel(folder.string(), scene, [](const Component&, const std::string& field) { return field == "price"; });
  EXPECT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(saved.changes, std::vector<std::string>{"Level/Bank: ProbeCell.price: 21"});
  EXPECT_NE(Text().find("ProbeCell: {price: 21, capacity: 5}"), std::string::npos) << Text();
}

TEST_F(LevelSaver, AnObjectWithNoSettingsWrittenGetsAComponentsEntry) {
  // A component written with no settings gains its first one in its own map.
  std::ofstream(folder / "scene.yaml")
      << "objects:\n  - Box:\n      position: [1, 2, 3]\n      components: {ProbeStorage: {}}\n";
  // SetUp() has already loaded the standard level, so the replaced scene text needs a load of its
  // own before anything is edited.
  Load();
  Edit("Box", "ProbeStorage", "gold", "9");
  const LevelSaveResult saved = SaveLevel(folder.string(), scene);
  EXPECT_TRUE(saved.ok) << saved.message;
  // Comparing the whole text also catches a stray key or changed spacing elsewhere, which a search
  // for one line would miss.
  EXPECT_EQ(Text(), "objects:\n  - Box:\n      position: [1, 2, 3]\n      components: {ProbeStorage: {gold: 9}}\n");
}

// A transform edit as the inspector makes it.
GameObject& Move(Scene& scene, const std::string& path, const std::string& key, const glm::vec3& value) {
  GameObject* object = scene.Find(path);
  if (!object) throw std::runtime_error("no object " + path);
  Transform& transform = object->GetTransform();
  // Any key other than position and rotation sets the scale. All three values are local to the
  // parent.
  if (key == "position")
    transform.SetLocalPosition(value);
  else if (key == "rotation")
    transform.SetLocalEulerAngles(value);
  else
    transform.SetLocalScale(value);
  // Returned so that the caller can pass the object to SaveLevel as moved; without that its
  // transform is not written.
  return *object;
}

TEST_F(LevelSaver, WritesTheTransformOfAMovedObjectWhereTheFileHoldsItAndKeepsEverythingElse) {
  struct Case {
    std::string path, key;
    glm::vec3 value;
    std::string lineAfter;
  };
  // These also fix how numbers are written: 0.10000234 becomes 0.1, an equal scale of 2 on all
  // axes becomes the single number 2, and 1, 2, 1 stays a list. Bank has no position yet, so it
  // gains a line ahead of its components.
  const std::vector<Case> cases = {
      {"Camera", "position", {0.10000234f, -2.5f, -10.0f}, "  - Camera: {position: [0.1, -2.5, -10], scale: 0.5}\n"},
      {"Camera", "scale", glm::vec3(2.0f), "  - Camera: {position: [0, 0, -10], scale: 2}\n"},
      {"Camera", "scale", {1.0f, 2.0f, 1.0f}, "  - Camera: {position: [0, 0, -10], scale: [1, 2, 1]}\n"},
      {"Level/Bank",
       "position",
       {1.0f, 2.0f, 0.0f},
       "        - Bank:  # the bank keeps its gold\n            position: [1, 2, 0]\n            components:\n"},
      {"Level/Cells/Cell_0_-1", "position", {0.0f, -5.0f, 0.0f}, "                  position: [0, -5, 0]\n"},
      {"Level/Cells/Cell_0_0",
       "rotation",
       {0.0f, 0.0f, 90.0f},
       "              - Cell_0_0: {template: cell, position: [0, 0, 0], rotation: [0, 0, 90]}\n"},
      {"Level/Cells/Cell_1_-1/Points/Collect",
       "position",
       {1.0f, 0.5f, 0.0f},
       "              - Cell_1_-1: {template: cell, set: {active: false, Points/Collect: {position: [1, 0.5, 0]}}}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.key);
    SetUp();
    const GameObject& moved = Move(scene, c.path, c.key, c.value);
    // The empty braces stand for no filter; the list after them names the moved object.
    ExpectOneChangeWrittenInPlace(SaveLevel(folder.string(), scene, {}, {&moved}), c.lineAfter);

    Load();
    const Transform& reloaded = scene.Find(c.path)->GetTransform();
    const glm::vec3 read = c.key == "position" ? reloaded.LocalPosition()
                           : c.key == "scale"  ? reloaded.LocalScale()
                                               : reloaded.LocalEulerAngles();
    // The tolerance is needed because the file holds the shortened number: 0.1 differs from
    // 0.10000234 by about 0.000002.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(read[i], c.value[i], 1e-4f) << i;
  }
}

TEST_F(LevelSaver, OnlyTheObjectsNamedAsMovedHaveTheirTransformWritten) {
  // The game moves things itself (units walk, tweens slide widgets); those moves stay out.
  Move(scene, "Level/Bank", "position", {9.0f, 9.0f, 0.0f});
  // One unnamed move is of an object written in the scene file, the other of one that comes from
  // the template; neither may reach the file.
  Move(scene, "Level/Cells/Cell_0_0/Points/Collect", "position", {9.0f, 9.0f, 0.0f});
  const GameObject& vault = Move(scene, "Level/Vault", "position", {3.0f, 0.0f, 0.0f});
  const LevelSaveResult saved = SaveLevel(folder.string(), scene, {}, {&vault});
  EXPECT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(saved.changes, std::vector<std::string>{"Level/Vault: position: [3, 0, 0]"});
  EXPECT_EQ(Text().find("[9, 9, 0]"), std::string::npos) << Text();

  // The vault is named as moved again, but the file already holds [3, 0, 0], so being named is not
  // enough to count as a change.
  const LevelSaveResult again = SaveLevel(folder.string(), scene, {}, {&vault});
  EXPECT_TRUE(again.ok);
  EXPECT_TRUE(again.changes.empty()) << again.message;
}

TEST_F(LevelSaver, AMovedObjectTheSceneFileCannotHoldIsNamedAndTheFileKept) {
  std::ofstream(folder / "scene.yaml") << "objects:\n  - Twin: {}\n  - Twin: {}\n  - Cell:\n      template: cell\n"
                                          "      set:\n        Points:\n          Collect: {position: [2, 0, 0]}\n";
  Load();
  const std::string before = Text();
  // Created after the load, so no entry in the level's files stands for it.
  GameObject& made = scene.CreateObject("Worker", scene.Find("Cell"));
  made.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
  // Both twins have the same path, so the second is picked by its place among the roots.
  GameObject& twin = *scene.Roots()[1];
  twin.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
  const LevelSaveResult saved = SaveLevel(folder.string(), scene, {}, {&made, &twin});
  EXPECT_FALSE(saved.ok);
  // The two refusals appear in the order in which the objects were passed.
  EXPECT_EQ(saved.message,
            "nothing to save: " + folder.string() +
                "/scene.yaml already holds every setting; not saved: Cell/Worker: transform (made while the "
                "game runs; the level's files do not have it); not saved: Twin: transform (another object "
                "has the same path)");

  // A new `Points/Collect` entry in a block map comes before the nested one, which would win.
  const GameObject& collect = Move(scene, "Cell/Points/Collect", "position", {3.0f, 0.0f, 0.0f});
  // Worker and the second Twin are still moved in the scene but not named this time, so the
  // message speaks of Collect alone.
  const LevelSaveResult refused = SaveLevel(folder.string(), scene, {}, {&collect});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message,
            "not saved: the edited file would not hold Cell/Points/Collect: position: [3, 0, 0] "
            "(another entry of the file sets it too)");
  // The text was taken before the first save, so this covers both refusals.
  EXPECT_EQ(Text(), before);
}

TEST_F(LevelSaver, AChildNamedLikeAnObjectKeyOrWithADotIsWrittenFromDotSlash) {
  // Both names are ambiguous as keys of `set`: `scale` would mean the instance's own scale, and
  // the dot in `v1.2` reads like the one in `ProbeCell.price`. The leading `./` marks them as
  // paths to children.
  std::ofstream(folder / "templates" / "odd.yaml") << "Odd:\n  children:\n    - scale: {}\n    - v1.2: {}\n";
  std::ofstream(folder / "scene.yaml") << "objects:\n  - Odd: {template: odd}\n";
  Load();
  const GameObject& named = Move(scene, "Odd/scale", "position", {1.0f, 0.0f, 0.0f});
  const GameObject& dotted = Move(scene, "Odd/v1.2", "position", {2.0f, 0.0f, 0.0f});
  const LevelSaveResult saved = SaveLevel(folder.string(), scene, {}, {&named, &dotted});
  EXPECT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(
      Text(),
      "objects:\n  - Odd: {template: odd, set: {./scale: {position: [1, 0, 0]}, ./v1.2: {position: [2, 0, 0]}}}\n");
  Load();
  EXPECT_EQ(scene.Find("Odd/v1.2")->GetTransform().LocalPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(LevelSaver, ASaveStepsAroundALinkPlantedWhereTheOldSaverPutItsTemporaryFileAndLeavesNoneBehind) {
  // An earlier saver wrote "scene.yaml.saving" with truncation, through whatever was there.
  const auto outside = folder.parent_path() / (folder.filename().string() + "-outside.txt");
  Orvane::Testing::WriteFile(outside, "not the level's\n");
  std::filesystem::create_symlink(outside, folder / "scene.yaml.saving");
  Edit("Level/Bank", "ProbeCell", "price", "250");
  const LevelSaveResult saved = SaveLevel(folder.string(), scene);
  EXPECT_TRUE(saved.ok) << saved.message;
  EXPECT_NE(Text().find("ProbeCell: {price: 250, capacity: 5}"), std::string::npos) << Text();
  // Writing through the link would have changed this text.
  EXPECT_EQ(ReadFile(outside), "not the level's\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared. The
  // list must match exactly: a leftover temporary file would fail it, and so would a missing link.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"scene.yaml", "scene.yaml.saving", "templates"}));
  std::filesystem::remove(outside);
}

TEST_F(LevelSaver, ASaveOntoALevelFileThatIsALinkIsRefusedAndNamesTheFile) {
  std::filesystem::rename(folder / "scene.yaml", folder / "real-scene.yaml");
  // A relative link target is resolved from the link's own folder, so this points at the file just
  // renamed.
  std::filesystem::create_symlink("real-scene.yaml", folder / "scene.yaml");
  Edit("Level/Bank", "ProbeCell", "price", "250");
  const LevelSaveResult saved = SaveLevel(folder.string(), scene);
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.message, "not saved: cannot write '" + (folder / "scene.yaml").string() +
                               "': it is a symbolic link, not a regular file; nothing was replaced");
  // Moving a finished file over the name would turn the link into a regular file, and writing
  // through it would change the real scene; this check and the next rule out both.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "scene.yaml"));
  EXPECT_EQ(ReadFile(folder / "real-scene.yaml"), SCENE);
}

}  // namespace
}  // namespace Orvane::Engine

namespace Orvane::Engine {
namespace {

// The game's own components on a copy of a real level: only the edited setting is written,
// every reference and list reads back the same and stays untouched.
TEST(LevelSaverOnAGameLevel, WritesOnlyTheEditedSettingOfACopiedLevel) {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-save-shaft-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  // Only the unique name is wanted here, since the copy creates the folder itself. The source path
  // is relative, so the tests must run from the directory that contains `tests`.
  std::filesystem::remove_all(folder);
  std::filesystem::copy("tests/levels/shaft", folder, std::filesystem::copy_options::recursive);
  const std::string before = ReadFile(folder / "scene.yaml");
  {
    LevelLoadResult loaded = LoadLevel(folder);
    ASSERT_TRUE(loaded.Ok());
    World world;
    Scene& scene = world.GetScene();
    loaded.level->AddTo(scene);
    Component* spawner = nullptr;
    // A plain TEST has no fixture helpers, so the component is searched for here by its registered
    // name.
    for (const auto& component : scene.Find("Spawner")->Components())
      if (TypeRegistry::Instance().Find(component->DynamicType())->name == "WorkersSpawner") spawner = component.get();
    ASSERT_NE(spawner, nullptr);
    const FieldInfo* field = TypeRegistry::Instance().Find(typeid(*spawner))->FindField("initialCost");
    LevelErrors errors;
    ValueReader reader(errors, "edit");
    ASSERT_TRUE(field->access->Read(*spawner, YAML::Load("25"), *field, reader));

    const LevelSaveResult saved = SaveLevel(folder.string(), scene);
    EXPECT_TRUE(saved.ok) << saved.message;
    ASSERT_EQ(saved.changes.size(), 1u) << saved.message;
    EXPECT_EQ(saved.changes.front(), "Spawner: WorkersSpawner.initialCost: 25");
    // Empties the scene while the loaded level still exists; both end with this block.
    scene.Clear();
  }
  std::string expected = before;
  const auto at = expected.find("initialCost: 10");
  ASSERT_NE(at, std::string::npos);
  // 15 is the length of "initialCost: 10". The expected text is the original with that one stretch
  // replaced, so a difference anywhere else in the file fails the comparison.
  expected.replace(at, 15, "initialCost: 25");
  EXPECT_EQ(ReadFile(folder / "scene.yaml"), expected);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Orvane::Engine
