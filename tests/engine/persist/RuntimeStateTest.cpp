// Runtime state registered beside the settings: taken from a scene object by object, written as
// its saved words and its dump, and set back into another scene of the same objects.
#include "engine/persist/RuntimeState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/persist/JsonWriter.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Engine {
namespace {

// A base with saved state of its own, and a class with every kind of piece: a member, a value
// with its restore method, a piece only shown, and a hook run after a restore.
class TallyBase : public Behaviour {
 public:
  int visits = 0;
};

class Tally : public TallyBase {
 public:
  std::int64_t Total() const { return total; }
  void RestoreTotal(std::int64_t value) { total = value; }
  float Share() const { return 0.25f; }
  void Restored() { restoredWith.push_back(total); }

  glm::vec3 spot{0.0f};
  bool open = false;
  std::int64_t total = 0;
  std::vector<std::int64_t> restoredWith;  // the total at each restore hook
};

// A class whose piece the registration refuses to save: nothing sets it back.
class ShownOnly : public Behaviour {
 public:
  int Count() const { return 1; }
};

}  // namespace
}  // namespace Orvane::Engine

using Orvane::Engine::ShownOnly;
using Orvane::Engine::Tally;
using Orvane::Engine::TallyBase;

ORVANE_REGISTER_COMPONENT(TallyBase, "TallyBase") { r.State("visits", &TallyBase::visits).Saved().Dumped(); }
ORVANE_REGISTER_COMPONENT(Tally, "Tally") {
  r.Base<TallyBase>();
  r.State("total", &Tally::Total, &Tally::RestoreTotal).Saved().Dumped();
  r.State("spot", &Tally::spot).Saved().Dumped();
  r.State("open", &Tally::open).Saved();
  r.State("share", &Tally::Share).Dumped();
  r.AfterRestore(&Tally::Restored);
}
ORVANE_REGISTER_COMPONENT(ShownOnly, "ShownOnly") {}

namespace Orvane::Engine {
namespace {

// Two tallies, one under an object whose name holds a blank, one inactive.
struct TallyScene {
  World world;
  Tally& first;
  Tally& second;
  TallyScene()
      : first(world.GetScene().CreateObject("Yard").AddComponent<Tally>()),
        second(
            world.GetScene().CreateObject("Old house", &world.GetScene().CreateObject("Level")).AddComponent<Tally>()) {
    second.GetGameObject().SetActive(false);
  }
};

TEST(RuntimeState, TheRegistrationListsTheBasesStateFirstWithWhatEachIsFor) {
  const ComponentType* type = TypeRegistry::Instance().Find(typeid(Tally));
  ASSERT_NE(type, nullptr);
  std::vector<std::string> names;
  std::vector<std::pair<bool, bool>> kinds;
  for (const StateInfo* info : type->AllState()) {
    names.push_back(info->name);
    kinds.emplace_back(info->saved, info->dumped);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"visits", "total", "spot", "open", "share"}));
  EXPECT_EQ(kinds, (std::vector<std::pair<bool, bool>>{
                       {true, true}, {true, true}, {true, true}, {true, false}, {false, true}}));
  EXPECT_EQ(type->FindState("share")->access->Describe(), "number");
}

TEST(RuntimeState, ARegistrationThatCannotKeepItsStateIsRefused) {
  ComponentType type;
  type.name = "ShownOnly";
  ComponentRegistration<ShownOnly> r(type);
  EXPECT_THROW(r.State("count", &ShownOnly::Count).Saved(), std::logic_error);
  EXPECT_THROW(r.State("count", &ShownOnly::Count), std::logic_error) << "a piece registered twice";
}

TEST(RuntimeState, ASceneIsTakenObjectByObjectAndSetBackIntoTheSameObjects) {
  const glm::vec3 spot{0.5f, -5.5f, 1e6f};
  std::vector<SavedState> state;
  {
    TallyScene played;
    played.first.visits = 3;
    played.first.total = 9'000'000'000;
    played.first.spot = spot;
    played.second.open = true;
    CaptureState(played.world.GetScene(), state);
  }
  EXPECT_EQ(state, (std::vector<SavedState>{{"Yard", "Tally", "visits", "3"},
                                            {"Yard", "Tally", "total", "9000000000"},
                                            {"Yard", "Tally", "spot", "0.5,-5.5,1000000"},
                                            {"Yard", "Tally", "open", "0"},
                                            {"Level/Old house", "Tally", "visits", "0"},
                                            {"Level/Old house", "Tally", "total", "0"},
                                            {"Level/Old house", "Tally", "spot", "0,0,0"},
                                            {"Level/Old house", "Tally", "open", "1"}}));

  TallyScene restored;
  ASSERT_EQ(CheckState(restored.world.GetScene(), state), std::nullopt);
  EXPECT_EQ(RestoreState(restored.world.GetScene(), state), state.size());
  EXPECT_EQ(restored.first.visits, 3);
  EXPECT_EQ(restored.first.spot, spot);
  EXPECT_TRUE(restored.second.open);
  // Each component's hook runs once, after all of its pieces are set.
  EXPECT_EQ(restored.first.restoredWith, (std::vector<std::int64_t>{9'000'000'000}));
  EXPECT_EQ(restored.second.restoredWith, (std::vector<std::int64_t>{0}));

  // Taken again into the room of an earlier capture, it holds the same pieces and no more.
  std::vector<SavedState> again(12);
  CaptureState(restored.world.GetScene(), again);
  EXPECT_EQ(again, state);
}

TEST(RuntimeState, APieceTheSceneNoLongerHasIsLeftOutAndABadWordRefusesTheWhole) {
  TallyScene scene;
  const std::vector<SavedState> earlierLevel = {
      {"Gone", "Tally", "visits", "4"},    // an object the level no longer has
      {"Yard", "Counter", "visits", "4"},  // a class it no longer has there
      {"Yard", "Tally", "colour", "4"},    // a piece the class no longer keeps
      {"Yard", "Tally", "share", "4"},     // one it only shows
      {"", "Tally", "total", "12"},        // none: the first active one
  };
  ASSERT_EQ(CheckState(scene.world.GetScene(), earlierLevel), std::nullopt);
  EXPECT_EQ(RestoreState(scene.world.GetScene(), earlierLevel), 1u);
  EXPECT_EQ(scene.first.total, 12);
  EXPECT_EQ(scene.second.total, 0);
  EXPECT_EQ(scene.first.visits, 0);

  for (const char* word : {"", "1.5", "+3", "3 ", "99999999999999999999", "x"}) {
    SCOPED_TRACE(word);
    const std::vector<SavedState> bad = {{"Yard", "Tally", "visits", "5"}, {"Yard", "Tally", "total", word}};
    EXPECT_EQ(CheckState(scene.world.GetScene(), bad),
              "its Tally.total of 'Yard' is '" + std::string(word) + "', not a value of kind integer");
  }
  EXPECT_NE(CheckState(scene.world.GetScene(), {{"Yard", "Tally", "spot", "1,2"}}), std::nullopt);
  EXPECT_NE(CheckState(scene.world.GetScene(), {{"Yard", "Tally", "open", "2"}}), std::nullopt);
}

TEST(RuntimeState, TheDumpShowsEachDumpedPieceUnderItsObjectsPath) {
  TallyScene scene;
  scene.first.total = 7;
  JsonWriter json(false);
  WriteStateJson(json, scene.world.GetScene());
  EXPECT_EQ(json.Text(), R"({"Yard":{"Tally":{"visits":0,"total":7,"spot":[0,0,0],"share":0.25}},)"
                         R"("Level/Old house":{"Tally":{"visits":0,"total":0,"spot":[0,0,0],"share":0.25}}})");
}

}  // namespace
}  // namespace Orvane::Engine
