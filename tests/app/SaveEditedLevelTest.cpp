/*
 * Checks which edits recorded in a LevelSession reach the level's YAML files and what line
 * SaveEditedLevel answers with. The tests work on a scratch copy of the shaft level. An edit is
 * first made on the live object and then recorded in the session; the save compares what was
 * recorded with the files. The first test loads the level by hand, while the others run it through
 * RunningShaft, where part of the level is copied from templates. Results are checked as file
 * text, so a change to neighbouring lines or comments fails too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "app/SceneSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Links.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/input/PointerInput.h"
#include "engine/level/LevelError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/level/ObjectPath.h"
#include "engine/level/ValueReader.h"
#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/WorkersSpawner.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace Orvane::App {
namespace {

using Testing::ReadFile;

// Only what the designer moved is saved, each object once however often it was dragged; what
// the game moved on its own, and an object gone since, are left alone.
TEST(SaveEditedLevel, SavesTheObjectsRecordedAsMovedAndNothingElse) {
  const Testing::ScratchFolder scratch;
  const auto folder = scratch.Path() / "level";
  // The source path is relative, so the test must be started from the folder that holds
  // tests/levels. The copy is what the save rewrites.
  std::filesystem::copy("tests/levels/shaft", folder, std::filesystem::copy_options::recursive);
  const std::string before = ReadFile(folder / "scene.yaml");
  {
    LevelSession session;
    Engine::World world;
    Engine::Scene& scene = world.GetScene();
    Engine::LevelLoadResult loaded = Engine::LoadLevel(folder);
    ASSERT_TRUE(loaded.Ok());
    session.level = std::move(loaded.level);
    session.level->AddTo(scene);
    // Loading the level and adding it to the scene must record nothing by itself.
    EXPECT_EQ(SaveEditedLevel(session, scene), "nothing to save: nothing was edited");

    Engine::GameObject& point = *scene.Find("Spawner/Point_0");
    point.GetTransform().SetLocalPosition({-1.5f, 4.3f, 0.0f});
    // Recorded twice, as two drags of the same object would be; the session must keep one entry.
    session.RecordMoved(point);
    session.RecordMoved(point);
    // Moved without RecordMoved, as the game would move it. The text comparison at the end shows
    // that this position did not reach the file.
    scene.Find("Cameras")->GetTransform().SetLocalPosition({5.0f, 5.0f, -10.0f});
    Engine::GameObject& gone = scene.CreateObject("Gone");
    session.RecordMoved(gone);
    scene.DestroyImmediate(gone);
    // Two entries: the point, recorded twice but kept once, and the destroyed object, whose entry
    // outlives it. The save has to pass over the second, which is why it reports one change below.
    EXPECT_EQ(session.movedObjects.size(), 2u);

    EXPECT_EQ(SaveEditedLevel(session, scene), "saved 1 change(s) to " + folder.generic_string() + "/scene.yaml");
    // The scene is emptied while the session that holds the loaded level is still alive.
    scene.Clear();
  }
  // The expected text is the old file with one line exchanged, so the comparison covers the rest
  // of the file byte for byte.
  std::string expected = before;
  const std::string old = "- Point_0: {position: [-1, 4.3, 0]}";
  const auto at = expected.find(old);
  // Stops here if the level's own line was reworded; replace would throw on npos.
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, old.size(), "- Point_0: {position: [-1.5, 4.3, 0]}");
  EXPECT_EQ(ReadFile(folder / "scene.yaml"), expected);
}

// A copy of the shaft running as the game runs it: the composition has made the level and the
// gold storage from their templates, and the first frame has run.
class RunningShaft {
 public:
  // Sets up in the order the parts need each other: headless mode before the window, the window
  // before the canvas, and all the services before the scene. A failed setup leaves the session
  // null and runs no frame, so a test asserts on the session before it uses the shaft.
  explicit RunningShaft(const std::string& name) : folder(scratch.Path() / name) {
    std::filesystem::copy("tests/levels/shaft", folder, std::filesystem::copy_options::recursive);
    Engine::Application::SetHeadless(true);
    Engine::Links::SetHeadless(true);
    Engine::Render::WindowSettings windowSettings;
    windowSettings.headless = true;
    window = std::make_unique<Engine::Render::Window>(windowSettings);
    canvas = std::make_unique<Engine::Render::Canvas>(*window);
    settings = std::make_unique<Engine::SettingsStore>(folder / "data");
    // The services are made from members, which live as long as the scene does.
    SceneServices services{*window, *canvas, pointer, *settings};
    Options options;
    options.level = folder.string();
    options.headless = true;
    session = SetUpScene(scene, options, services);
    if (session) scene.RunFrame(1.0f / 60.0f);
  }
  // The session is declared last, so plain member destruction would release it before the world.
  // Clearing the scene first lets its objects go while the session, window and canvas still exist.
  ~RunningShaft() {
    scene.Clear();
    session.reset();
  }

  // Throws on an unknown path, so callers can use the reference unchecked and the failure names
  // the path.
  Engine::GameObject& At(const std::string& path) {
    Engine::GameObject* object = scene.Find(path);
    if (!object) throw std::runtime_error("the running shaft has no " + path);
    return *object;
  }
  // Sets a setting as the inspector does, and records it as edited.
  void Edit(const std::string& path, const std::string& className, const std::string& field, const std::string& value) {
    // Components are matched by their registered type name, and those without a registered type
    // are skipped. The first match takes the value, so a second component of the same class would
    // stay as it is.
    for (const auto& component : At(path).Components()) {
      const Engine::ComponentType* type = Engine::TypeRegistry::Instance().Find(component->DynamicType());
      if (!type || type->name != className) continue;
      const Engine::FieldInfo* info = type->FindField(field);
      ASSERT_NE(info, nullptr) << className << "." << field;
      Engine::LevelErrors errors;
      Engine::ValueReader reader(errors, "edit");
      // The value is YAML text, read through the field's own access, so it has to be written as it
      // would stand in a level file.
      ASSERT_TRUE(info->access->Read(*component, YAML::Load(value), *info, reader));
      // The entry holds the component and the field's name, not the value. Setting a field again
      // later therefore changes what an earlier entry stands for.
      session->editedSettings.emplace_back(Engine::Handle<Engine::Component>(component.get()), field);
      return;
    }
    FAIL() << path << " has no " << className;
  }
  // The position is local to the parent, like the position written in the level's files.
  void Move(const std::string& path, const glm::vec3& position) {
    Engine::GameObject& object = At(path);
    object.GetTransform().SetLocalPosition(position);
    session->RecordMoved(object);
  }
  // Needs a session that is not null.
  std::string Save() { return SaveEditedLevel(*session, scene); }
  // Reads the file from disk at each call, so a text taken before a save can be compared with one
  // taken after it.
  std::string Template() const { return ReadFile(folder / "templates" / "level.yaml"); }

  // Must stay the first member: the folder path is built from it, and being destroyed last it
  // outlasts the settings store kept inside the folder.
  Testing::ScratchFolder scratch;
  std::filesystem::path folder;
  std::unique_ptr<Engine::Render::Window> window;
  std::unique_ptr<Engine::Render::Canvas> canvas;
  Engine::Input::PointerInput pointer;
  std::unique_ptr<Engine::SettingsStore> settings;
  Engine::World world;
  // Refers into the world, which therefore has to be declared above it.
  Engine::Scene& scene = world.GetScene();
  std::unique_ptr<LevelSession> session;
};

// Exchanges the first occurrence only. A text that is not found fails the test instead of leaving
// the expectation unchanged without notice.
void Replace(std::string& text, const std::string& old, const std::string& by) {
  const auto at = text.find(old);
  ASSERT_NE(at, std::string::npos) << old;
  text.replace(at, old.size(), by);
}

// The level is not written in the scene file: the installers copy it from its template at start,
// so its cells' edits go into templates/level.yaml, in place, comments and all.
TEST(SaveEditedLevel, SavesPricesAndAMoveOfTheLevelCopiedAtStartIntoItsTemplate) {
  RunningShaft shaft("orvane-save-level-template");
  ASSERT_NE(shaft.session, nullptr);
  const std::string scene = ReadFile(shaft.folder / "scene.yaml");
  std::string expected = shaft.Template();
  // Two prices and one move make the three changes reported below, although they touch only two
  // cells.
  shaft.Edit("Level/Cells/Cell_0_0", "WorkingCell", "priceBuildMine", "650");
  shaft.Edit("Level/Cells/Cell_0_1", "WorkingCell", "priceBuildMine", "70");
  // Forward only: a move across the shaft would leave the manager's walk (and the checks).
  shaft.Move("Level/Cells/Cell_0_1", {0.0f, 1.0f, 0.5f});

  EXPECT_EQ(shaft.Save(), "saved 3 change(s) to " + shaft.folder.generic_string() + "/templates/level.yaml");
  // Cell_0_1 had no settings of its own, so the save adds a set map to its line and changes the
  // position there too. Cell_0_0 already had one, where only 500 becomes 650.
  Replace(expected, "- Cell_0_1: {template: working_cell, position: [0, 1, 0]}",
          "- Cell_0_1: {template: working_cell, position: [0, 1, 0.5], set: {WorkingCell.priceBuildMine: 70}}");
  Replace(expected, "set: {WorkingCell.priceBuildMine: 500}", "set: {WorkingCell.priceBuildMine: 650}");
  EXPECT_EQ(shaft.Template(), expected);
  EXPECT_EQ(ReadFile(shaft.folder / "scene.yaml"), scene);

  // Loads the saved files again to show that the loader reads the new text as the edited values.
  // The level is looked up among the templates because the scene file does not contain it.
  Engine::LevelLoadResult again = Engine::LoadLevel(shaft.folder);
  ASSERT_TRUE(again.Ok());
  Engine::GameObject* level = again.level->FindTemplate("level");
  ASSERT_NE(level, nullptr);
  const auto upper = Engine::FindChildrenByPath(*level, "Cells/Cell_0_1");
  const auto lower = Engine::FindChildrenByPath(*level, "Cells/Cell_0_0");
  // Makes front() valid below and shows that each path names exactly one cell.
  ASSERT_EQ(upper.size(), 1u);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_EQ(upper.front()->GetComponent<Game::WorkCells::WorkingCell>()->PriceBuildMine(), 70);
  EXPECT_EQ(upper.front()->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.5f));
  EXPECT_EQ(lower.front()->GetComponent<Game::WorkCells::WorkingCell>()->PriceBuildMine(), 650);
}

// The save stands (the designer may be half-way through a change) and the line names the rule
// the level now breaks.
TEST(SaveEditedLevel, SavesAMoveThatBreaksTheLevelsChecksAndSaysWhichCheckItBreaks) {
  RunningShaft shaft("orvane-save-breaking-move");
  ASSERT_NE(shaft.session, nullptr);
  // The level passes its checks before the move, so whatever is reported afterwards comes from it.
  ASSERT_TRUE(Engine::ValidateLevel(shaft.folder).empty());
  ASSERT_NE(shaft.scene.Find("Level/Cells/Cell_0_0"), nullptr);
  shaft.Move("Level/Cells/Cell_0_0", {40.0f, -1.0f, 0.0f});
  const std::string line = shaft.Save();
  const std::string file = shaft.folder.generic_string() + "/templates/level.yaml";
  // With a start position of 0, rfind can only match at the beginning, which makes this a test of
  // the line's prefix.
  EXPECT_EQ(line.rfind("saved 1 change(s) to " + file + "; the level's checks now report ", 0), 0u) << line;
  EXPECT_NE(line.find(file + ":"), std::string::npos) << line;
  EXPECT_NE(line.find("Cell_0_0: position: expected a place on the level's grid"), std::string::npos) << line;
  // The text stops after the position, so the rest of the cell's line is left out of the
  // comparison.
  EXPECT_NE(shaft.Template().find("- Cell_0_0: {template: working_cell, position: [40, -1, 0], "), std::string::npos);
  // The broken rule is in the file itself and not just in the answer: a fresh check of the folder
  // finds it.
  EXPECT_FALSE(Engine::ValidateLevel(shaft.folder).empty());
}

// Writing the worker's template would change every worker bought, so its edits stay unsaved
// and the line says why.
TEST(SaveEditedLevel, ABoughtWorkersEditIsNamedAndNotSaved) {
  RunningShaft shaft("orvane-save-bought-worker");
  ASSERT_NE(shaft.session, nullptr);
  auto* spawner = shaft.At("Spawner").GetComponent<Game::Workers::WorkersSpawner>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(spawner->TrySpawnUnit());
  const std::string worker = ReadFile(shaft.folder / "templates" / "worker.yaml");
  // The inner quotes are needed: in YAML a bare # at the start of a value opens a comment, and the
  // colour would be read as null.
  shaft.Edit("Worker", "ShapeRenderer", "fillColor", "\"#FF0000\"");
  shaft.Move("Worker", {2.0f, 4.3f, 0.0f});
  const std::string reason =
      " (its template worker is copied while the game runs; edit templates/worker.yaml, which "
      "changes every copy)";
  // Both edits are refused one by one, the setting before the move, each with the same reason.
  EXPECT_EQ(shaft.Save(),
            "nothing to save: the level's files already hold every setting; not saved: Worker: "
            "ShapeRenderer.fillColor" +
                reason + "; not saved: Worker: transform" + reason);
  // A second copy changes the reason from being copied while the game runs to the number of
  // copies. The first save left the refused edits recorded, so they are named again.
  ASSERT_TRUE(spawner->TrySpawnUnit());
  EXPECT_NE(shaft.Save().find("not saved: Worker: ShapeRenderer.fillColor (its template worker has 2 copies; edit "
                              "templates/worker.yaml, which changes every copy)"),
            std::string::npos);
  EXPECT_EQ(ReadFile(shaft.folder / "templates" / "worker.yaml"), worker);
}

// Debug aids (here the grid's marks of its queries) are the designer's to save: switched on and
// back off, with the gold storage's debug button pressed and the game left running, the level's
// files stay byte for byte; switched on, the setting is saved like any other.
TEST(SaveEditedLevel, DebugSettingsAreWrittenOnlyWhenTheDesignerChangedThem) {
  RunningShaft shaft("orvane-save-debug-settings");
  ASSERT_NE(shaft.session, nullptr);
  // Maps each YAML file's path to its text, so comparing two results also notices a file that was
  // added or removed.
  const auto files = [&shaft] {
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shaft.folder))
      if (entry.is_regular_file() && entry.path().extension() == ".yaml")
        texts[entry.path().string()] = ReadFile(entry.path());
    return texts;
  };
  const auto before = files();
  // Two empty maps would compare equal and prove nothing.
  ASSERT_FALSE(before.empty());
  const Engine::ComponentType* grid = Engine::TypeRegistry::Instance().FindByName("Grid2D");
  ASSERT_NE(grid, nullptr);
  // The test only means something while this field is marked as a debug setting.
  ASSERT_TRUE(grid->FindField("isDrawDebugRaycast")->debugOnly);

  // Both edits are recorded, but the field ends at the value it had in the file, so the save finds
  // no difference to write.
  shaft.Edit("Level", "Grid2D", "isDrawDebugRaycast", "true");
  shaft.Edit("Level", "Grid2D", "isDrawDebugRaycast", "false");
  std::size_t pressed = 0;
  // Only root objects are searched, so the storage has to be one of them.
  for (const auto& root : shaft.scene.Roots())
    if (auto* storage = root->GetComponent<Game::ResourcesSystem::ResourcesStorage>())
      for (const Engine::EditorButton* button : Engine::TypeRegistry::Instance().Find(typeid(*storage))->AllButtons()) {
        button->run(*storage);
        ++pressed;
      }
  // Exactly one press shows that the storage and its button were found; with none, the unchanged
  // files would say nothing about buttons.
  ASSERT_EQ(pressed, 1u) << "the gold storage's debug button";
  // Half a second of game time, in which the running game could change settings on its own.
  for (int frame = 0; frame < 30; ++frame) shaft.scene.RunFrame(1.0f / 60.0f);
  const std::string untouched = shaft.Save();
  EXPECT_EQ(untouched.rfind("nothing to save", 0), 0u) << untouched;
  EXPECT_EQ(files(), before);

  // The third recorded edit of the same field. Its value now differs from the file, and it counts
  // as one change.
  shaft.Edit("Level", "Grid2D", "isDrawDebugRaycast", "true");
  EXPECT_EQ(shaft.Save(), "saved 1 change(s) to " + shaft.folder.generic_string() + "/templates/level.yaml");
  EXPECT_NE(shaft.Template().find("isDrawDebugRaycast: true"), std::string::npos) << shaft.Template();
}

}  // namespace
}  // namespace Orvane::App
