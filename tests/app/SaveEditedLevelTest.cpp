#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/SceneSetup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"

namespace Orvane::App {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only what the designer moved is saved, each object once however often it was dragged; what
// the game moved on its own, and an object gone since, are left alone.
TEST(SaveEditedLevel, SavesTheObjectsRecordedAsMovedAndNothingElse) {
  const auto folder = std::filesystem::temp_directory_path() / "orvane-save-edited-level";
  std::filesystem::remove_all(folder);
  std::filesystem::copy("tests/levels/shaft", folder, std::filesystem::copy_options::recursive);
  const std::string before = ReadText(folder / "scene.yaml");
  {
    LevelSession session;
    Engine::Scene scene;
    Engine::LevelLoadResult loaded = Engine::LoadLevel(folder);
    ASSERT_TRUE(loaded.Ok());
    session.level = std::move(loaded.level);
    session.level->AddTo(scene);
    EXPECT_EQ(SaveEditedLevel(session, scene), "nothing to save: nothing was edited");

    Engine::GameObject& point = *scene.Find("Spawner/Point_0");
    point.GetTransform().SetLocalPosition({-1.5f, 4.3f, 0.0f});
    session.RecordMoved(point);
    session.RecordMoved(point);
    scene.Find("Cameras")->GetTransform().SetLocalPosition({5.0f, 5.0f, -10.0f});
    Engine::GameObject& gone = scene.CreateObject("Gone");
    session.RecordMoved(gone);
    scene.DestroyImmediate(gone);
    EXPECT_EQ(session.movedObjects.size(), 2u);

    EXPECT_EQ(SaveEditedLevel(session, scene), "saved 1 change(s) to " + folder.generic_string() + "/scene.yaml");
    scene.Clear();
  }
  std::string expected = before;
  const std::string old = "- Point_0: {position: [-1, 4.3, 0]}";
  const auto at = expected.find(old);
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, old.size(), "- Point_0: {position: [-1.5, 4.3, 0]}");
  EXPECT_EQ(ReadText(folder / "scene.yaml"), expected);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Orvane::App
