#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/container/ContainerBinding.h"
#include "engine/container/Installer.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/container/SceneAssetInstallers.h"
#include "engine/container/SceneContext.h"
#include "support/Settings.h"

namespace Orvane::Engine::Testing::SceneContextCases {

std::vector<std::string> journal;

// A plain object created at start that takes part in the initialise step and the tick.
struct Clockwork : IInitializable, ITickable {
  Clockwork() { journal.push_back("create clockwork"); }
  void Initialize() override { journal.push_back("initialize clockwork"); }
  void Tick() override { journal.push_back("tick"); }
};

class Recording : public MonoInstaller {
 public:
  std::string label;
  bool bindsClockwork = false;
  void InstallBindings(Container& container) override {
    journal.push_back("install " + label);
    if (bindsClockwork) container.BindInterfacesTo<Clockwork, IInitializable, ITickable>().AsSingle().NonLazy();
  }
};

class Injected : public Behaviour {
 public:
  std::string label;
  void Init(Container&) { journal.push_back("inject " + label); }

 protected:
  void Update() override { journal.push_back("update " + label); }
};

class Switcher : public Behaviour {};

class Config : public ScriptableInstaller {
 public:
  void InstallBindings(Container&) override { journal.push_back("install asset"); }
};

class CodeAsset : public ScriptableInstaller {
 public:
  void InstallBindings(Container&) override { journal.push_back("install code asset"); }
};

}  // namespace Orvane::Engine::Testing::SceneContextCases

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Testing::SceneContextCases::Recording, "SceneContextCasesRecording") {}
ORVANE_REGISTER_COMPONENT(Orvane::Engine::Testing::SceneContextCases::Injected, "SceneContextCasesInjected") {
  r.Field("label", &Orvane::Engine::Testing::SceneContextCases::Injected::label);
}
ORVANE_REGISTER_COMPONENT(Orvane::Engine::Testing::SceneContextCases::Switcher, "SceneContextCasesSwitcher") {}
ORVANE_REGISTER_INSTALLER_ASSET(Orvane::Engine::Testing::SceneContextCases::Config, "Configs/SceneContextCasesConfig",
                                "SceneContextCasesConfig");

namespace Orvane::Engine::Testing::SceneContextCases {
namespace {

template <class T>
T& AddLabelled(GameObject& object, std::string label) {
  T& component = object.AddComponent<T>();
  component.label = std::move(label);
  return component;
}

class SceneContextTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(SceneContextTest, StartInstallsCreatesInjectsAndInitialisesInThatOrder) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& first = scene.CreateObject("First");
  AddLabelled<Recording>(first, "first");
  GameObject& deep = first.CreateChild("Deep");
  AddLabelled<Recording>(deep, "deep").bindsClockwork = true;
  AddLabelled<Injected>(deep, "deep");
  GameObject& off = scene.CreateObject("Off");
  AddLabelled<Recording>(off, "off");
  AddLabelled<Injected>(off, "off");
  off.SetActive(false);
  GameObject& second = scene.CreateObject("Second");
  AddLabelled<Recording>(second, "second");
  second.AddComponent<SceneAssetInstallers>().SetInstallers({"SceneContextCasesConfig"});

  SceneContext context(scene);
  context.AddAssetInstaller(std::make_unique<CodeAsset>());
  context.Start();

  EXPECT_EQ(journal, (std::vector<std::string>{"install first", "install deep", "install second", "install asset",
                                               "install code asset", "create clockwork", "inject deep", "inject off",
                                               "initialize clockwork"}));
  journal.clear();
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"update deep", "tick"}));
}

TEST_F(SceneContextTest, AnObjectCreatedFromATemplateAtStartIsInjectedOnce) {
  struct TemplateInstaller : MonoInstaller {
    const GameObject* source = nullptr;
    void InstallBindings(Container& container) override {
      container.Bind<Injected>().FromComponentInNewPrefab(*source).AsSingle().NonLazy();
    }
  };
  World world;
  Scene& scene = world.GetScene();
  auto source = std::make_unique<GameObject>("Storage");
  AddLabelled<Injected>(*source, "storage");
  scene.CreateObject("Installers").AddComponent<TemplateInstaller>().source = source.get();
  SceneContext context(scene);
  context.Start();
  EXPECT_EQ(journal, (std::vector<std::string>{"inject storage"}));
  EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST_F(SceneContextTest, AContainerBindingOffersItsComponentByItsOwnClass) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& ui = scene.CreateObject("UI");
  Switcher& switcher = ui.AddComponent<Switcher>();
  ui.AddComponent<ContainerBinding>().SetComponent(switcher);
  SceneContext context(scene);
  context.Start();
  EXPECT_EQ(&context.GetContainer().Resolve<Switcher>(), &switcher);
}

TEST_F(SceneContextTest, ASceneNamingAnUnknownAssetInstallerDoesNotStart) {
  World world;
  Scene& scene = world.GetScene();
  scene.CreateObject("Assets").AddComponent<SceneAssetInstallers>().SetInstallers({"Nowhere"});
  SceneContext context(scene);
  try {
    context.Start();
    FAIL() << "started";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "no asset installer is named 'Nowhere'");
  }
}

TEST_F(SceneContextTest, TheTickStopsWithTheContext) {
  World world;
  Scene& scene = world.GetScene();
  AddLabelled<Recording>(scene.CreateObject("Installers"), "clock").bindsClockwork = true;
  {
    SceneContext context(scene);
    context.Start();
    scene.RunFrame(1.0f / 60.0f);
  }
  journal.clear();
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
}

}  // namespace
}  // namespace Orvane::Engine::Testing::SceneContextCases
