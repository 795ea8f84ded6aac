/*
 * Starts a scene through the game's installers and checks what the container has built and in
 * which order. The fixture prepares a level and a storage template outside the scene, gives them
 * to GameInstaller by setting name, and adds an installer that binds two probes; nothing starts
 * until a test calls context.Start(). The probes write to one journal, which turns the start order
 * into a list that can be compared. Further tests cover starts that must fail with an exact
 * message, and the registration of the config installer and of the level's settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/Container.h"
#include "engine/core/GameObject.h"
#include "engine/container/Installer.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/container/SceneAssetInstallers.h"
#include "engine/container/SceneContext.h"
#include "engine/core/Time.h"
#include "game/IGameScreenOpener.h"
#include "game/ILevel.h"
#include "game/Level.h"
#include "game/composition/BootstrapInstaller.h"
#include "game/composition/GameConfigInstaller.h"
#include "game/composition/GameInstaller.h"
#include "game/grids/Grid2D.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/BaseWorkCell.h"
#include "support/Settings.h"

namespace Orvane::Composition::Testing {

// Global because the ProbeCells in the scene are copies made from a template during the start,
// with no constructor argument to carry a log; SetUp clears it so that entries of an earlier test
// do not leak in.
std::vector<std::string> journal;

// A level cell that records what it received and whether the level was bound by then.
class ProbeCell : public Game::WorkCells::BaseWorkCell {
 public:
  Game::ILevel* level = nullptr;
  Game::ResourcesSystem::ResourcesStorage* storage = nullptr;
  // Keeps the addresses it was given, so that a test can compare them with what the container
  // resolves after the start.
  void Init(Game::ILevel& levelValue, Game::ResourcesSystem::ResourcesStorage& storageValue) {
    level = &levelValue;
    storage = &storageValue;
    journal.push_back("inject " + GetGameObject().Name());
  }
};

// Stands where the scene's screen switcher will stand: it notes what exists when it is asked.
class ScreenProbe : public Game::IGameScreenOpener {
 public:
  Engine::Container* container = nullptr;
  Game::ResourcesSystem::ResourcesStorage* shownWith = nullptr;
  void ShowGameScreen(Game::ResourcesSystem::ResourcesStorage& resourcesStorage) override {
    shownWith = &resourcesStorage;
    // TryResolve answers null when nothing is bound, so a level that comes too late shows up as
    // "missing" in the journal instead of stopping the start.
    const bool levelExists = container->TryResolve<Game::ILevel>() != nullptr;
    journal.push_back(std::string("game screen requested, level ") + (levelExists ? "exists" : "missing"));
  }
};

// Stands for a start object bound after GamePlay (the consent manager's place).
struct LaterStarter : Engine::IInitializable {
  void Initialize() override { journal.push_back("later starter initialised"); }
};

class ScreenProbeInstaller : public Engine::ScriptableInstaller {
 public:
  explicit ScreenProbeInstaller(ScreenProbe& probe) : probe(probe) {}
  void InstallBindings(Engine::Container& container) override {
    // ShowGameScreen looks the level up through this pointer, so it is set here, while bindings
    // are installed and before the start objects run.
    probe.container = &container;
    container.BindInterfacesTo<ScreenProbe, Game::IGameScreenOpener>().FromInstance(probe);
    // Nothing asks for a LaterStarter, so NonLazy is what gets it created; without it the
    // journal's last entry would be absent.
    container.BindInterfacesTo<LaterStarter, Engine::IInitializable>().AsSingle().NonLazy();
  }

 private:
  ScreenProbe& probe;
};

}  // namespace Orvane::Composition::Testing

ORVANE_REGISTER_COMPONENT(Orvane::Composition::Testing::ProbeCell, "CompositionProbeCell") {
  r.Base<Orvane::Game::WorkCells::BaseWorkCell>();
}

namespace Orvane::Composition::Testing {
namespace {

using Engine::GameObject;
using Engine::Handle;
using Orvane::Testing::Setting;

// The level template: a grid, and cells under "Cells" at several depths, one group inactive.
std::unique_ptr<GameObject> MakeLevelTemplate() {
  auto root = std::make_unique<GameObject>("Level");
  // A place away from the origin lets a test tell whether the copy took over the template's
  // position.
  root->GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
  Game::Level& level = root->AddComponent<Game::Level>();
  Game::Grids::Grid2D& grid = root->AddComponent<Game::Grids::Grid2D>();
  GameObject& cells = root->CreateChild("Cells");
  cells.CreateChild("Cell_0_0").AddComponent<ProbeCell>();
  GameObject& hidden = cells.CreateChild("Hidden");
  // The group is switched off, not the cell itself, so a search that skips inactive branches would
  // lose Cell_0_1.
  hidden.SetActive(false);
  hidden.CreateChild("Cell_0_1").AddComponent<ProbeCell>();
  cells.CreateChild("Cell_1_0").AddComponent<ProbeCell>();
  // A cell beside "Cells": it is injected like the others but must not appear in the level's
  // Cells().
  root->CreateChild("Outside").AddComponent<ProbeCell>();
  // These handles point at objects inside the template; in the created level they have to lead to
  // the copy's own objects, which the test of the bound grid checks.
  Setting<Handle<Engine::Transform>>(level, "workingCellsRoot") = Handle<Engine::Transform>(cells.GetTransform());
  Setting<Handle<Game::Grids::Grid2D>>(level, "grid2D") = Handle<Game::Grids::Grid2D>(grid);
  return root;
}

std::unique_ptr<GameObject> MakeStorageTemplate() {
  auto root = std::make_unique<GameObject>("ResourcesStorage");
  auto& storage = root->AddComponent<Game::ResourcesSystem::ResourcesStorage>();
  Setting<std::int64_t>(storage, "initialGoldValue") = 150;
  return root;
}

class GameComposition : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    // The rate is shared by the whole process; starting from -1 shows that a later 60 comes from
    // the start and not from an earlier test.
    Engine::Application::SetTargetFrameRate(-1);
    levelTemplate = MakeLevelTemplate();
    storageTemplate = MakeStorageTemplate();
    GameObject& installers = scene.CreateObject("Installers");
    installers.AddComponent<BootstrapInstaller>();
    auto& game = installers.AddComponent<GameInstaller>();
    Setting<Engine::TemplateRef<Game::Level>>(game, "levelPrefab") =
        Engine::TemplateRef<Game::Level>("level", *levelTemplate);
    Setting<Engine::TemplateRef<Game::ResourcesSystem::ResourcesStorage>>(game, "resourcesStoragePrefab") =
        Engine::TemplateRef<Game::ResourcesSystem::ResourcesStorage>("resources_storage", *storageTemplate);
    installers.AddComponent<Engine::SceneAssetInstallers>().SetInstallers({GameConfigInstaller::FILE_NAME});
    context.AddAssetInstaller(std::make_unique<ScreenProbeInstaller>(screen));
  }
  void TearDown() override { Engine::Application::SetTargetFrameRate(-1); }

  // Call it after context.Start(): until then the scene has no "Level" object to find.
  Game::Level& CreatedLevel() { return *scene.Find("Level")->GetComponent<Game::Level>(); }

  // The templates are declared before the world and the context, so they are destroyed after them
  // and outlive whatever was built from them.
  std::unique_ptr<GameObject> levelTemplate;
  std::unique_ptr<GameObject> storageTemplate;
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::SceneContext context{scene};
  ScreenProbe screen;
};

TEST_F(GameComposition, TheLevelIsCreatedAndInjectedBeforeTheGameScreenIsRequestedAndLaterStartersRunAfter) {
  context.Start();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"inject Cell_0_0", "inject Cell_0_1", "inject Cell_1_0", "inject Outside",
                                      "game screen requested, level exists", "later starter initialised"}));
  auto& storage = context.GetContainer().Resolve<Game::ResourcesSystem::ResourcesStorage>();
  EXPECT_EQ(screen.shownWith, &storage);
  EXPECT_EQ(storage.GetGoldValue(), 150);
  EXPECT_EQ(&storage.GetGameObject(), scene.Find("ResourcesStorage"));
}

TEST_F(GameComposition, TheTargetFrameRateIs60AfterStart) {
  context.Start();
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
}

TEST_F(GameComposition, TheCreatedLevelIsACopyAtTheTemplatesPlaceBoundWithItsGridForEveryLaterRequest) {
  context.Start();
  Engine::Container& container = context.GetContainer();
  Game::Level& level = CreatedLevel();
  EXPECT_NE(&level, levelTemplate->GetComponent<Game::Level>());
  EXPECT_EQ(level.Root().Position(), glm::vec3(0.0f, 5.0f, 0.0f));
  EXPECT_EQ(level.Root().Parent(), nullptr);
  // The cast gives the address of the ILevel part, which need not equal the address of the Level
  // object itself.
  EXPECT_EQ(&container.Resolve<Game::ILevel>(), static_cast<Game::ILevel*>(&level));
  EXPECT_EQ(&container.Resolve<Game::Grids::Grid2D>(), scene.Find("Level")->GetComponent<Game::Grids::Grid2D>());
  // The template is for the factory only.
  EXPECT_EQ(container.TryResolve<Game::Level>(), nullptr);
  auto* cell = scene.Find("Level/Cells/Cell_0_0")->GetComponent<ProbeCell>();
  EXPECT_EQ(cell->level, static_cast<Game::ILevel*>(&level));
  EXPECT_EQ(cell->storage, &container.Resolve<Game::ResourcesSystem::ResourcesStorage>());
}

TEST_F(GameComposition, TheLevelsCellsAreEveryCellUnderItsCellsRootInTreeOrderInactiveOnesIncluded) {
  context.Start();
  std::vector<std::string> paths;
  for (const auto& cell : CreatedLevel().Cells()) paths.push_back(cell->GetGameObject().Path());
  // The order is depth first: the child of Hidden comes before Cell_1_0, the next sibling of
  // Hidden. "Outside" is absent because it is not under the cells root.
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Level/Cells/Cell_0_0", "Level/Cells/Hidden/Cell_0_1", "Level/Cells/Cell_1_0"}));
}

TEST_F(GameComposition, WithoutAnyoneToShowTheGameScreenTheSceneDoesNotStart) {
  Engine::Scene bare;
  GameObject& installers = bare.CreateObject("Installers");
  auto& game = installers.AddComponent<GameInstaller>();
  // Both templates are filled in, so the start gets past the template check and fails at the
  // binding that ScreenProbeInstaller supplies in the fixture.
  Setting<Engine::TemplateRef<Game::Level>>(game, "levelPrefab") =
      Engine::TemplateRef<Game::Level>("level", *levelTemplate);
  Setting<Engine::TemplateRef<Game::ResourcesSystem::ResourcesStorage>>(game, "resourcesStoragePrefab") =
      Engine::TemplateRef<Game::ResourcesSystem::ResourcesStorage>("resources_storage", *storageTemplate);
  Engine::SceneContext bareContext(bare);
  try {
    bareContext.Start();
    // FAIL records the failure and returns from the test, so the handler below does not swallow
    // it.
    FAIL() << "started";
  } catch (const Engine::ResolveError& error) {
    EXPECT_STREQ(error.what(), "missing binding: GamePlay asked for IGameScreenOpener, which nothing binds");
  }
}

TEST(GameInstallerTemplates, AMissingTemplateStopsTheStartNamingTheSetting) {
  Engine::Scene bare;
  bare.CreateObject("Installers").AddComponent<GameInstaller>();
  Engine::SceneContext bareContext(bare);
  try {
    bareContext.Start();
    FAIL() << "started";
  } catch (const Engine::MissingObjectError& error) {
    EXPECT_STREQ(error.what(), "GameInstaller: levelPrefab: expected a template whose root has a Level, got none");
  }
}

TEST(GameConfigInstallerAsset, IsOfferedUnderItsMenuEntryWithItsDefaultFileName) {
  const Engine::InstallerAssetType* type = Engine::InstallerAssets::Find("GameConfigInstaller");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->menuName, "Configs/GameConfigInstaller");
  // The object returned by create() lives until the end of this statement, long enough for the
  // cast, whose result is just compared with null.
  EXPECT_NE(dynamic_cast<GameConfigInstaller*>(type->create().get()), nullptr);
}

TEST(LevelSettings, AreRegisteredInDeclarationOrderWithTheDebugHeader) {
  const Engine::ComponentType* type = Engine::TypeRegistry::Instance().FindByName("Level");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> names;
  std::vector<std::string> headers;
  for (const Engine::FieldInfo* field : type->AllFields()) {
    names.push_back(field->name);
    headers.push_back(field->header);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"workingCellsRoot", "grid2D", "isShowOnlySelectLevel", "isShowSpeedMining",
                                             "offsetShowSpeedMining", "colorShowSpeedMining"}));
  // Names and headers are collected in step, so "Debug" in third place belongs to
  // isShowOnlySelectLevel, the first of the debug fields; the fields after it do not repeat it.
  EXPECT_EQ(headers, (std::vector<std::string>{"", "", "Debug", "", "", ""}));
}

}  // namespace
}  // namespace Orvane::Composition::Testing
