/*
 * Checks the gold balance of ResourcesStorage: how creation sets it, how it changes, and what
 * listeners, the editor command and the state dump learn of it. Activating the object sets the
 * balance to the initial value and raises the first event. AddGold and RemoveGold then work in 64
 * bits, stop at the ends of the range and raise GoldValueChanged with the old and new values. The
 * dump counts the same events, so the initial balance plus their sum has to equal the current one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/persist/StateDump.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/resources_system/ResourcesStorage.h"
#include "support/Settings.h"

namespace Orvane::Game::ResourcesSystem {
namespace {

using Engine::GameObject;
using Orvane::Testing::Setting;
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

// A storage created in the scene with the given initial balance, as the container creates it.
ResourcesStorage& CreateStorage(Engine::Scene& scene, std::int64_t initial, std::int64_t debugChange = 0) {
  GameObject& object = scene.CreateObject("ResourcesStorage");
  // Activation is what sets the balance, so the object stays inactive until its settings are
  // written.
  object.SetActive(false);
  ResourcesStorage& storage = object.AddComponent<ResourcesStorage>();
  Setting<std::int64_t>(storage, "initialGoldValue") = initial;
  // Differs from the initial values used here: if creation left the current value alone, the
  // balance would start at 999 and the tests would fail.
  Setting<std::int64_t>(storage, "currentGoldValue") = 999;
  Setting<std::int64_t>(storage, "debugGoldChangeValue") = debugChange;
  object.SetActive(true);
  return storage;
}
// One row of the table; stored is the expected balance after any stop at the range's end.
struct Change {
  const char* name;
  std::int64_t start;
  bool add;
  std::int64_t amount;
  std::int64_t stored;
};

// There is no floor at zero: 20 - 30 is stored as -10. Removing MIN from 0 would give 2^63, one
// more than fits, so it stops at MAX; a removal therefore can't simply add the negated amount,
// since -MIN overflows. A change of 0 still raises an event, with equal values.
TEST(GoldStorage, EveryChangeStoresTheNewBalanceAndRaisesOneEventWithTheStoredValues) {
  const Change cases[] = {
      {"adding", 20, true, 5, 25},
      {"adding 0", 20, true, 0, 20},
      {"removing 0", 20, false, 0, 20},
      {"removing more than the balance", 20, false, 30, -10},
      {"adding a negative amount", 20, true, -25, -5},
      {"adding past the top of 32 bits", 2147483647, true, 10, 2147483657},
      {"adding past the top", MAX - 5, true, 10, MAX},
      {"adding the top to the top", MAX, true, MAX, MAX},
      {"removing past the bottom", MIN + 5, false, 10, MIN},
      {"removing the lowest amount", 0, false, MIN, MAX},
      {"adding the lowest amount to a debt", -1, true, MIN, MIN},
  };
  for (const Change& c : cases) {
    Engine::World world;
    Engine::Scene& scene = world.GetScene();
    ResourcesStorage& storage = CreateStorage(scene, c.start);
    std::vector<ResourceChangeInfo> seen;
    std::vector<std::int64_t> balanceDuringEvent;
    // Subscribed after creation, so the creation event isn't in the list. Reading the balance
    // inside the handler shows that it is stored before the event is raised.
    storage.GoldValueChanged += [&](ResourceChangeInfo info) {
      seen.push_back(info);
      balanceDuringEvent.push_back(storage.GetGoldValue());
    };
    if (c.add)
      storage.AddGold(c.amount);
    else
      storage.RemoveGold(c.amount);
    EXPECT_EQ(storage.GetGoldValue(), c.stored) << c.name;
    ASSERT_EQ(seen.size(), 1u) << c.name;
    EXPECT_EQ(seen[0], ResourceChangeInfo(c.start, c.stored)) << c.name;
    EXPECT_EQ(balanceDuringEvent, std::vector<std::int64_t>{c.stored}) << c.name;
  }
}

// Equality is enough. A balance of -10 doesn't cover an amount of 0, but it does cover -10.
TEST(GoldStorage, HasEnoughGoldComparesTheBalanceWithTheAmount) {
  struct Case {
    std::int64_t balance;
    std::int64_t amount;
    bool enough;
  };
  for (const Case& c : {Case{20, 20, true}, Case{20, 21, false}, Case{20, 0, true}, Case{-10, 0, false},
                        Case{-10, -10, true}, Case{MIN, MIN, true}, Case{MAX, MAX, true}}) {
    Engine::World world;
    Engine::Scene& scene = world.GetScene();
    ResourcesStorage& storage = CreateStorage(scene, c.balance);
    EXPECT_EQ(storage.HasEnoughGold(c.amount), c.enough) << c.balance << " vs " << c.amount;
  }
}

TEST(GoldStorage, CreationSetsTheInitialBalanceAndReportsItToWhoeverAlreadyListens) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  // The template stands outside the scene. Its copy starts from the initial 150 and not from the
  // current value of 7.
  auto storageTemplate = std::make_unique<GameObject>("ResourcesStorage");
  ResourcesStorage& original = storageTemplate->AddComponent<ResourcesStorage>();
  Setting<std::int64_t>(original, "initialGoldValue") = 150;
  Setting<std::int64_t>(original, "currentGoldValue") = 7;
  std::vector<ResourceChangeInfo> seen;
  // A listener on the template does not travel with the copy.
  original.GoldValueChanged += [&](ResourceChangeInfo info) { seen.push_back(info); };
  ResourcesStorage& storage = *scene.Instantiate(*storageTemplate).GetComponent<ResourcesStorage>();
  EXPECT_EQ(storage.GetGoldValue(), 150);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(storage.GoldValueChanged.HasSubscribers());

  // A listener has to subscribe while the object is still inactive to hear the creation, which
  // reports 40 as both old and new value.
  GameObject& later = scene.CreateObject("Later");
  later.SetActive(false);
  ResourcesStorage& listened = later.AddComponent<ResourcesStorage>();
  Setting<std::int64_t>(listened, "initialGoldValue") = 40;
  listened.GoldValueChanged += [&](ResourceChangeInfo info) { seen.push_back(info); };
  later.SetActive(true);
  EXPECT_EQ(seen, std::vector<ResourceChangeInfo>{ResourceChangeInfo(40, 40)});
}

TEST(GoldStorage, SubscribersHearEachChangeInTheOrderTheySubscribedUntilTheyUnsubscribe) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  ResourcesStorage& storage = CreateStorage(scene, 100);
  std::vector<std::string> heard;
  // Subscribe returns the handle that -= needs later to remove this one listener.
  auto first = storage.GoldValueChanged.Subscribe(
      [&](ResourceChangeInfo info) { heard.push_back("first " + std::to_string(info.NewValue)); });
  storage.GoldValueChanged +=
      [&](ResourceChangeInfo info) { heard.push_back("second " + std::to_string(info.NewValue)); };
  storage.AddGold(1);
  storage.GoldValueChanged -= first;
  storage.RemoveGold(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 101", "second 101", "second 99"}));
}

TEST(GoldStorage, ChangesWithoutSubscribersStillTakeEffect) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  ResourcesStorage& storage = CreateStorage(scene, 10);
  storage.AddGold(5);
  storage.RemoveGold(20);
  EXPECT_EQ(storage.GetGoldValue(), -5);
}

TEST(GoldStorage, TheEditorCommandAddsTheDebugAmountAndAnEditRefreshesTheListeners) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  ResourcesStorage& storage = CreateStorage(scene, 10, -25);
  std::vector<ResourceChangeInfo> seen;
  storage.GoldValueChanged += [&](ResourceChangeInfo info) { seen.push_back(info); };
  // The command is a button registered for the class, so it is found through the type registry and
  // run on a given instance.
  const Engine::ComponentType* type = Engine::TypeRegistry::Instance().Find(typeid(ResourcesStorage));
  ASSERT_NE(type, nullptr);
  const auto buttons = type->AllButtons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->label, "Debug Change Gold Value");
  buttons[0]->run(storage);
  // The command took the balance from 10 to 10 - 25 = -15. An edit then raises the event without
  // changing anything, so old and new are both -15.
  storage.SettingsEdited();
  EXPECT_EQ(seen, (std::vector<ResourceChangeInfo>{ResourceChangeInfo(10, -15), ResourceChangeInfo(-15, -15)}));
}

TEST(GoldStorage, TheDumpCountsEveryRaisedChangeSoThatInitialPlusTheirSumIsTheBalance) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  ResourcesStorage& storage = CreateStorage(scene, 100);
  std::int64_t heard = 0;
  // Misses the creation event, but that one changes the balance by 0, so the total still matches
  // the dump's sum.
  storage.GoldValueChanged += [&](ResourceChangeInfo info) { heard += std::int64_t{info.NewValue} - info.OldValue; };
  storage.AddGold(40);
  storage.RemoveGold(300);
  // The balance goes 100, 140, -160, MAX - 160, MAX, in steps of 40, -300, MAX and 160. Their
  // running sum ends at MAX - 100 and fits in 64 bits all the way, so heard doesn't overflow.
  storage.AddGold(MAX);
  storage.AddGold(MAX);  // stops at the top: the change counted is the one stored
  const Testing::Json dump = Testing::Json::parse(Engine::StateDump::Write(scene));
  // Compared as whole numbers, since a double can't hold MAX exactly and would round it to 2^63.
  EXPECT_EQ(Testing::WholeNumber(dump.at("gold")), MAX);
  EXPECT_EQ(Testing::WholeNumber(dump.at("goldChanges").at("initial")), 100);
  EXPECT_EQ(Testing::WholeNumber(dump.at("goldChanges").at("events")), 5);  // the creation's own event and four changes
  EXPECT_EQ(Testing::WholeNumber(dump.at("goldChanges").at("sum")), std::int64_t{MAX} - 100);
  EXPECT_EQ(heard, std::int64_t{MAX} - 100);
}

TEST(GoldStorage, TheDumpHasNoGoldChangesWithoutAStorage) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  // The entry is present but null, which tells a scene without a storage from one whose balance
  // hasn't moved.
  const Testing::Json dump = Testing::Json::parse(Engine::StateDump::Write(scene));
  EXPECT_TRUE(dump.at("goldChanges").is_null());
}

}  // namespace
}  // namespace Orvane::Game::ResourcesSystem
