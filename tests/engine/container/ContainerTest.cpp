/*
 * Checks the dependency container: how bindings are declared, when their objects are made, and
 * what is handed to a class that asks through its Init method. Small classes at the top act as
 * services and as clients that keep what they were given. They report through a shared journal and
 * a counter, which the fixture clears before each test. The later tests add a scene, where whole
 * object trees and copies of templates are injected, and where a bound component can be destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/container/Container.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/Settings.h"

namespace Orvane::Engine::Testing::ContainerCases {

// Labels in the order of the calls that wrote them, so one comparison checks both which calls
// happened and their order.
std::vector<std::string> journal;

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
class IWaver {
 public:
  virtual ~IWaver() = default;
  virtual int Waves() const = 0;
};

// Has two interfaces, so that a test can ask whether both lead to the same object, and counts
// constructions to show when and how often the container makes one.
struct Counted : IGreeter, IWaver {
  static inline int created = 0;
  Counted() { ++created; }
  std::string Greet() const override { return "hello"; }
  int Waves() const override { return 3; }
};

// Not bound in any test, so asking for it has to fail.
struct Absent {};

struct Needy {
  void Init(Absent&) {}
};

struct Named {
  std::string name;
};
struct WantsNamed {
  Named* got = nullptr;
  void Init(Named& named) { got = &named; }
};
// Same request as WantsNamed from a different class, needed to show that a conditional binding
// looks at who asks.
struct AlsoWantsNamed {
  Named* got = nullptr;
  void Init(Named& named) { got = &named; }
};

struct Starter : IInitializable {
  std::string label;
  void Initialize() override { journal.push_back(label); }
};
struct FirstStarter : Starter {
  FirstStarter() { label = "first"; }
};
struct SecondStarter : Starter {
  SecondStarter() { label = "second"; }
};
struct ThirdStarter : Starter {
  ThirdStarter() { label = "third"; }
};

// A behaviour that records what it was given and where it stood when it was injected.
class Receiver : public Behaviour {
 public:
  std::string label;
  IGreeter* greeter = nullptr;
  glm::vec3 positionAtInit{0.0f};
  void Init(IGreeter& g) {
    greeter = &g;
    positionAtInit = GetTransform().Position();
    journal.push_back("init " + label);
  }
};

// Keeps a handle instead of a pointer, so it can tell when the component has been destroyed.
struct WantsReceiverHandle {
  Handle<Receiver> got;
  void Init(Handle<Receiver> receiver) { got = std::move(receiver); }
};

struct Widget {
  int serial = 0;
};
struct WidgetFactory : IFactory<Widget> {
  int made = 0;
  Container* container = nullptr;
  // The container can be asked for itself, which lets the factory make its widgets through it.
  void Init(Container& c) { container = &c; }
  Widget& Create() override {
    Widget& widget = container->Instantiate<Widget>();
    widget.serial = ++made;
    return widget;
  }
};
struct UsesFactory {
  IFactory<Widget>* factory = nullptr;
  void Init(IFactory<Widget>& f) { factory = &f; }
};

}  // namespace Orvane::Engine::Testing::ContainerCases

// Label is the only field registered. The template test below expects a copy to carry the label of
// its original.
ORVANE_REGISTER_COMPONENT(Orvane::Engine::Testing::ContainerCases::Receiver, "ContainerCasesReceiver") {
  r.Field("label", &Orvane::Engine::Testing::ContainerCases::Receiver::label);
}

namespace Orvane::Engine::Testing::ContainerCases {
namespace {

class ContainerTest : public ::testing::Test {
 protected:
  // Both are static and would otherwise carry over from the test before.
  void SetUp() override {
    journal.clear();
    Counted::created = 0;
  }
};

TEST_F(ContainerTest, ABindingByClassGivesOneSharedInstanceOrANewOneEachTime) {
  Container container;
  container.Bind<Counted>().AsSingle();
  container.Bind<Named>().AsTransient();
  EXPECT_EQ(&container.Resolve<Counted>(), &container.Resolve<Counted>());
  EXPECT_NE(&container.Resolve<Named>(), &container.Resolve<Named>());
  // Only Counted is counted here: two requests, one construction.
  EXPECT_EQ(Counted::created, 1);
}

TEST_F(ContainerTest, InterfacesOnlyHideTheClassWhileInterfacesAndSelfShareOneInstance) {
  Container onlyInterfaces;
  onlyInterfaces.BindInterfacesTo<Counted, IGreeter, IWaver>().AsSingle();
  EXPECT_EQ(onlyInterfaces.Resolve<IGreeter>().Greet(), "hello");
  EXPECT_EQ(onlyInterfaces.Resolve<IWaver>().Waves(), 3);
  // Binding to the interfaces alone leaves the class itself unknown, and TryResolve answers null
  // where Resolve would throw.
  EXPECT_EQ(onlyInterfaces.TryResolve<Counted>(), nullptr);

  Container withSelf;
  withSelf.BindInterfacesAndSelfTo<Counted, IGreeter, IWaver>().AsSingle();
  Counted& self = withSelf.Resolve<Counted>();
  // With two base classes, the address of a base part can differ from that of the whole object, so
  // the same conversion is applied before comparing.
  EXPECT_EQ(&withSelf.Resolve<IGreeter>(), static_cast<IGreeter*>(&self));
  EXPECT_EQ(&withSelf.Resolve<IWaver>(), static_cast<IWaver*>(&self));
  EXPECT_EQ(Counted::created, 2);  // one per container
}

TEST_F(ContainerTest, ASingleInstanceMarkedNonLazyIsCreatedAtStartAnotherOnFirstRequest) {
  struct Case {
    bool nonLazy;
    int createdAfterStart;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    Counted::created = 0;
    Container container;
    auto binding = container.Bind<Counted>().AsSingle();
    // NonLazy only marks the binding; the object is not made until Start, as the check that
    // follows shows.
    if (c.nonLazy) binding.NonLazy();
    EXPECT_EQ(Counted::created, 0);
    container.Start();
    EXPECT_EQ(Counted::created, c.createdAfterStart) << "NonLazy " << c.nonLazy;
    // For the lazy binding this first request makes the instance; for the other it finds the one
    // from Start. Either way the count ends at 1.
    container.Resolve<Counted>();
    EXPECT_EQ(Counted::created, 1) << "NonLazy " << c.nonLazy;
  }
}

TEST_F(ContainerTest, AnInstanceBindingHandsOutThatInstance) {
  Container container;
  Named named{"pick"};
  container.Bind<Named>().FromInstance(named);
  // The same address, so the container hands out the caller's object and not a copy.
  EXPECT_EQ(&container.Resolve<Named>(), &named);
  EXPECT_EQ(container.Instantiate<WantsNamed>().got, &named);
}

TEST_F(ContainerTest, ACachedInstanceBoundAtRunTimeAnswersEveryLaterRequest) {
  Container container;
  container.Bind<Named>().AsSingle();
  Named& first = container.Resolve<Named>();
  Named later{"later"};
  // Replaces a binding that has already produced its single instance; later requests must get the
  // new object, not the cached one.
  container.BindInstance<Named>(later);
  EXPECT_EQ(&container.Resolve<Named>(), &later);
  EXPECT_NE(&first, &later);

  Counted greeter;
  container.BindInstance<Counted, IGreeter>(greeter);
  EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&greeter));
  // Bound under its interface only, the object is not found by its class.
  EXPECT_EQ(container.TryResolve<Counted>(), nullptr);
}

TEST_F(ContainerTest, ABindingForOneClassIsSuppliedOnlyWhenInjectingThatClass) {
  Container container;
  Named special{"special"};
  container.Bind<Named>().FromInstance(special).WhenInjectedInto<WantsNamed>();
  EXPECT_EQ(container.Instantiate<WantsNamed>().got, &special);
  // A direct request is not made on behalf of WantsNamed, so the condition hides the binding here
  // too.
  EXPECT_EQ(container.TryResolve<Named>(), nullptr);
  try {
    container.Instantiate<AlsoWantsNamed>();
    // FAIL ends the test without throwing, so the handler below is reached only by a real
    // ResolveError.
    FAIL() << "resolved a binding meant for another class";
  } catch (const ResolveError& error) {
    EXPECT_STREQ(error.what(), "missing binding: AlsoWantsNamed asked for Named, which nothing binds");
  }
}

TEST_F(ContainerTest, AMissingBindingNamesTheClassThatAskedAndTheTypeItAskedFor) {
  Container container;
  try {
    container.Instantiate<Needy>();
    FAIL() << "no error";
  } catch (const ResolveError& error) {
    EXPECT_STREQ(error.what(), "missing binding: Needy asked for Absent, which nothing binds");
  }
  try {
    // With no class asking, the message names just the type that was wanted.
    container.Resolve<Absent>();
    FAIL() << "no error";
  } catch (const ResolveError& error) {
    EXPECT_STREQ(error.what(), "missing binding: nothing binds Absent");
  }
}

TEST_F(ContainerTest, AFactoryBindingMakesANewObjectOnEveryCreate) {
  Container container;
  container.BindInterfacesTo<WidgetFactory, IFactory<Widget>>().AsSingle();
  // The client is given the factory through its interface, and the factory gets its container
  // through Init before Create can use it.
  UsesFactory& user = container.Instantiate<UsesFactory>();
  Widget& a = user.factory->Create();
  Widget& b = user.factory->Create();
  EXPECT_NE(&a, &b);
  // The serials 1 and 2 show that both widgets came from one shared factory, while the widgets
  // themselves differ.
  EXPECT_EQ(a.serial, 1);
  EXPECT_EQ(b.serial, 2);
}

TEST_F(ContainerTest, InitialiseRunsOnceForEachInitialisableInBindingOrder) {
  Container container;
  // Bound out of name order, with NonLazy on the middle one, so that neither names nor eager
  // creation can explain the order found. The order is that of the bindings.
  container.BindInterfacesTo<SecondStarter, IInitializable>().AsSingle();
  container.BindInterfacesTo<FirstStarter, IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesTo<ThirdStarter, IInitializable>().AsSingle();
  container.Start();
  // A second Start must not initialise anything again; the journal would then hold six entries.
  container.Start();
  EXPECT_EQ(journal, (std::vector<std::string>{"second", "first", "third"}));
}

// A template: a root with a receiver and an inactive child with another receiver.
std::unique_ptr<GameObject> MakeTemplate() {
  auto root = std::make_unique<GameObject>("Crate");
  root->AddComponent<Receiver>().label = "root";
  GameObject& child = root->CreateChild("Lid");
  // Made inactive to show that injection does not skip objects that are switched off.
  child.SetActive(false);
  child.AddComponent<Receiver>().label = "lid";
  child.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  return root;
}

TEST_F(ContainerTest, InjectingAnObjectTreeReachesEveryBehaviourInTreeOrderInactiveOnesIncluded) {
  World world;
  Scene& scene = world.GetScene();
  Container container(&scene);
  Counted greeter;
  container.BindInstance<Counted, IGreeter>(greeter);
  // The scene takes over ownership of the tree and gives back a reference for further use.
  GameObject& root = scene.Add(MakeTemplate());
  // Added after the child exists, yet expected before it: all behaviours of an object come first,
  // in the order they were added, then those of its children.
  root.AddComponent<Receiver>().label = "second on root";
  container.InjectGameObject(root);
  EXPECT_EQ(journal, (std::vector<std::string>{"init root", "init second on root", "init lid"}));
  EXPECT_EQ(root.GetChild(0).GetComponent<Receiver>()->greeter, static_cast<IGreeter*>(&greeter));
}

TEST_F(ContainerTest, ATemplateCreatedWithInjectionStandsAtTheGivenPlaceUnderItsParentBeforeItIsInjected) {
  World world;
  Scene& scene = world.GetScene();
  Container container(&scene);
  container.BindInterfacesTo<Counted, IGreeter>().AsSingle();
  GameObject& parent = scene.CreateObject("Shelf");
  // Moves the parent away from the origin, so that a place in the world and a place under the
  // parent differ.
  parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  auto crate = MakeTemplate();
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));

  // The position is given in world space and converted for the parent: 12 - 10 leaves a local x of
  // 2.
  GameObject& created = container.InstantiatePrefab(*crate, {12.0f, 3.0f, 0.0f}, quarterTurn, &parent);

  EXPECT_EQ(created.Parent(), &parent);
  EXPECT_EQ(created.GetTransform().LocalPosition(), glm::vec3(2.0f, 3.0f, 0.0f));
  Receiver& root = *created.GetComponent<Receiver>();
  // Recorded inside Init, so it proves that the object was already placed when it was injected.
  // Placing it afterwards would record another position.
  EXPECT_EQ(root.positionAtInit, glm::vec3(12.0f, 3.0f, 0.0f));
  ASSERT_NE(root.greeter, nullptr);
  // The lid, one unit up in the crate's frame, stands one unit to the left after the turn.
  const glm::vec3 lid = created.GetChild(0).GetComponent<Receiver>()->positionAtInit;
  EXPECT_NEAR(lid.x, 11.0f, 1e-5f);
  EXPECT_NEAR(lid.y, 3.0f, 1e-5f);
  EXPECT_EQ(crate->GetComponent<Receiver>()->greeter, nullptr);  // the template stays as it was
}

TEST_F(ContainerTest, AComponentFromANewTemplateObjectIsTheOneOnTheNewRootAndIsInjected) {
  World world;
  Scene& scene = world.GetScene();
  Container container(&scene);
  container.BindInterfacesTo<Counted, IGreeter>().AsSingle();
  auto crate = MakeTemplate();
  // The binding makes a copy of the template and resolves to the Receiver on the copy's root, not
  // the one on its child.
  container.Bind<Receiver>().FromComponentInNewPrefab(*crate).AsSingle().NonLazy();
  // Binding alone puts nothing into the scene; the copy appears at Start because of NonLazy.
  EXPECT_EQ(scene.Roots().size(), 0u);
  container.Start();
  ASSERT_EQ(scene.Roots().size(), 1u);
  Receiver& receiver = container.Resolve<Receiver>();
  EXPECT_EQ(&receiver, scene.Roots()[0]->GetComponent<Receiver>());
  EXPECT_EQ(receiver.label, "root");
  EXPECT_NE(receiver.greeter, nullptr);
  // Asking again gives the same component and makes no second copy.
  EXPECT_EQ(&container.Resolve<Receiver>(), &receiver);
}

TEST_F(ContainerTest, ASceneComponentBoundByItsClassIsFoundByThatClassUntilItIsDestroyed) {
  World world;
  Scene& scene = world.GetScene();
  Container container(&scene);
  GameObject& object = scene.CreateObject("Receiver");
  Receiver& receiver = object.AddComponent<Receiver>();
  // Passed as a plain Component, so the container has to find the real class at run time; a
  // binding under Component would make the TryResolve below succeed.
  Component& asComponent = receiver;
  container.BindComponentByClass(asComponent);
  EXPECT_EQ(&container.Resolve<Receiver>(), &receiver);
  EXPECT_EQ(container.TryResolve<Component>(), nullptr);
  WantsReceiverHandle& holder = container.Instantiate<WantsReceiverHandle>();
  EXPECT_EQ(holder.got.TryGet(), &receiver);
  scene.DestroyImmediate(object);
  // Destroying the object empties the handle already handed out and makes the binding fail with an
  // error, so neither leads to a dead component.
  EXPECT_EQ(holder.got.TryGet(), nullptr);
  EXPECT_THROW(container.Resolve<Receiver>(), ResolveError);
}

}  // namespace
}  // namespace Orvane::Engine::Testing::ContainerCases
