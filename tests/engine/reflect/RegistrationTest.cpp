/*
 * Checks how component classes describe their settings to a registry, and what the registry's
 * users do with that: level data set registered fields by name, and cloning carries settings over
 * to a new object. The probe classes mix registered settings with runtime state, so each test can
 * tell what travels from what starts afresh. Their registration blocks stand at global scope
 * between two parts of the namespace, which is why the using declarations come before them, and
 * the tests then find the types by name.
 */
#include "engine/reflect/Registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/level/LevelLoader.h"

namespace Orvane::Engine {
namespace {

// A base with a plain member setting, and a class with a settings record beside runtime state.
class RecordBase : public Behaviour {
 public:
  int layer = 0;
  int baseVisits = 0;  // runtime state of the base
};

class RecordProbe : public RecordBase {
 public:
  // Still an aggregate despite its default values, so a test can assign all four members from one
  // braced list, in this order.
  struct Settings {
    int price = 10;
    float speed = 1.5f;
    Handle<Transform> collectPoint;
    std::string note;  // not registered: still part of the record, so a copy takes it
  };
  Settings settings;
  std::vector<int> visits;  // runtime state
  int shown = 0;            // registered as runtime-only
};

// Classes with no record: one with a plain member setting, one with no settings at all; both
// carry runtime state.
class PlainProbe : public Behaviour {
 public:
  int count = 1;
  int visits = 0;            // runtime state
  Handle<Transform> target;  // runtime state: set at run time, not registered
};

class BareProbe : public Behaviour {
 public:
  int visits = 0;  // runtime state
};

// Settings in groups as the inspector shows them: conditions, a gap, a debug group.
class GroupProbe : public Behaviour {
 public:
  bool byIndex = true;
  int index = 0;
  bool owned = false;
  float size = 1.0f;
  int gap = 0;
  bool debugSwitch = false;
  float debugSize = 0.1f;
  int after = 0;
};

}  // namespace
}  // namespace Orvane::Engine

using Orvane::Engine::BareProbe;
using Orvane::Engine::GroupProbe;
using Orvane::Engine::PlainProbe;
using Orvane::Engine::RecordBase;
using Orvane::Engine::RecordProbe;

// ShowIf, HideIf and RuntimeOnly apply to the field just named, while Space and Header apply to
// what follows them. Moving a line here therefore changes which field gets which mark.
ORVANE_REGISTER_COMPONENT(GroupProbe, "GroupProbe") {
  r.Field("byIndex", &GroupProbe::byIndex);
  r.Field("index", &GroupProbe::index).ShowIf("byIndex");
  r.Field("owned", &GroupProbe::owned).RuntimeOnly();
  r.Field("size", &GroupProbe::size).HideIf("owned");
  // The gap belongs to this one field; the field after it is expected without one.
  r.Space().Field("gap", &GroupProbe::gap);
  // Opens a group that lasts until the next Header, so debugSize belongs to it too. Nothing but
  // the title marks it as a debug group, and renaming it could make its fields visible as ordinary
  // ones.
  r.Header("First worker Debug").Field("debugSwitch", &GroupProbe::debugSwitch);
  r.Field("debugSize", &GroupProbe::debugSize);
  r.Header("After").Field("after", &GroupProbe::after);
}

ORVANE_REGISTER_COMPONENT(RecordBase, "RecordBase") { r.Field("layer", &RecordBase::layer); }

ORVANE_REGISTER_COMPONENT(RecordProbe, "RecordProbe") {
  // Brings in the base's fields. They come first in the list of all fields, so `layer` stands
  // before `price`.
  r.Base<RecordBase>();
  // From here on the chain takes pointers to members of the record, not of the component. Bounds
  // and tooltips apply to the field before them.
  r.Settings(&RecordProbe::settings)
      .Header("Price")
      .Field("price", &RecordProbe::Settings::price)
      .Above(0)
      .Tooltip("gold asked")
      .Field("speed", &RecordProbe::Settings::speed)
      .Range(0, 10)
      .Header("Points")
      .Field("collectPoint", &RecordProbe::Settings::collectPoint);
  r.Field("shown", &RecordProbe::shown).RuntimeOnly();
}

ORVANE_REGISTER_COMPONENT(PlainProbe, "PlainProbe") { r.Field("count", &PlainProbe::count); }
// There are no fields to list, but the class is still registered, and the clone test expects a
// copy of it.
ORVANE_REGISTER_COMPONENT(BareProbe, "BareProbe") {}

namespace Orvane::Engine {
namespace {

LevelSources SourcesOf(std::string scene) {
  LevelSources sources;
  sources.folder = "levels/x";
  // This path is what the loader puts in front of its error messages, so the expected error text
  // below depends on it.
  sources.scene = {"levels/x/scene.yaml", std::move(scene)};
  return sources;
}

TEST(Registration, ARecordsFieldsAreRegisteredInOrderWithTheirHeadersBoundsTooltipsAndDefaults) {
  const ComponentType* type = TypeRegistry::Instance().FindByName("RecordProbe");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> names;
  for (const FieldInfo* field : type->AllFields()) names.push_back(field->name);
  // The base's field comes first, then the record's in the order of registration, then the
  // component's own. `note` is missing because it was not registered.
  EXPECT_EQ(names, (std::vector<std::string>{"layer", "price", "speed", "collectPoint", "shown"}));
  const FieldInfo* price = type->FindField("price");
  EXPECT_EQ(price->header, "Price");
  EXPECT_EQ(price->above, 0.0);
  EXPECT_EQ(price->tooltip, "gold asked");
  // The default is the member's initialiser turned into text, so changing the 10 in the class
  // changes this too.
  EXPECT_EQ(price->defaultText, "10");
  const FieldInfo* speed = type->FindField("speed");
  // A header stays with the first field after it and does not carry over to the next one, unlike
  // `group`, which the next test shows carrying on.
  EXPECT_EQ(speed->header, "");
  EXPECT_EQ(speed->min, 0.0);
  EXPECT_EQ(speed->max, 10.0);
  EXPECT_EQ(speed->defaultText, "1.5");
  EXPECT_EQ(type->FindField("collectPoint")->header, "Points");
  EXPECT_TRUE(type->FindField("shown")->runtimeOnly);
}

TEST(Registration, GroupsGapsConditionsAndDebugGroupsGoToTheSettingsTheyAreWrittenBefore) {
  const ComponentType* type = TypeRegistry::Instance().FindByName("GroupProbe");
  ASSERT_NE(type, nullptr);
  struct Case {
    std::string field;
    std::string group;
    bool spaced;
    bool debugOnly;
    std::string condition;  // "" for always shown
    bool whenValue;
  };
  // `whenValue` is the value the named switch must have for the field to show: true comes from
  // ShowIf and false from HideIf. Rows without a condition do not use it.
  const std::vector<Case> cases = {
      {"byIndex", "", false, false, "", true},
      {"index", "", false, false, "byIndex", true},
      {"size", "", false, false, "owned", false},
      {"gap", "", true, false, "", true},
      {"debugSwitch", "First worker Debug", false, true, "", true},
      {"debugSize", "First worker Debug", false, true, "", true},
      {"after", "After", false, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->group, c.group);
    EXPECT_EQ(field->spaced, c.spaced);
    EXPECT_EQ(field->debugOnly, c.debugOnly);
    EXPECT_EQ(field->shownWhen.has_value(), !c.condition.empty());
    // The check before this one does not stop the test, so this guard keeps a missing condition
    // from being dereferenced.
    if (field->shownWhen) {
      EXPECT_EQ(field->shownWhen->field, c.condition);
      EXPECT_EQ(field->shownWhen->value, c.whenValue);
    }
  }
}

TEST(Registration, LevelDataSetARecordsFieldsFlatAmongTheComponentsSettingsAndKeepItsBounds) {
  // `price` stands beside `layer` although it lives in a nested record: level data do not see the
  // nesting. The reference names Point before the text declares it, so it can be resolved only
  // once the child exists.
  const auto loaded =
      LoadLevel(SourcesOf("objects:\n"
                          "  - Cell:\n"
                          "      components:\n"
                          "        RecordProbe: {layer: 3, price: 25, collectPoint: \"@Cell/Point\"}\n"
                          "      children:\n"
                          "        - Point: {}\n"));
  ASSERT_TRUE(loaded.Ok()) << testing::PrintToString(loaded.ErrorLines());
  const GameObject& cell = *loaded.level->roots.front();
  const auto* probe = cell.GetComponent<RecordProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->layer, 3);
  EXPECT_EQ(probe->settings.price, 25);
  // The path names an object, and the handle's type makes it refer to that object's Transform.
  EXPECT_EQ(probe->settings.collectPoint.TryGet(), &cell.FindChild("Point")->GetTransform());

  // Above(0) excludes 0 itself. In the message 2:46 is the line and column of the offending value:
  // the 0 is the 46th character of the second line.
  EXPECT_EQ(LoadLevel(SourcesOf("objects:\n  - Cell: {components: {RecordProbe: {price: 0}}}\n")).ErrorLines(),
            std::vector<std::string>{
                "levels/x/scene.yaml:2:46: Cell: RecordProbe.price: expected an integer above 0, got 0"});
}

// A copy of a template takes its settings and nothing of what the original did at run time.
TEST(Registration, ACopyTakesTheWholeRecordAndTheBasesSettingsButNoRuntimeState) {
  auto original = std::make_unique<GameObject>("Cell");
  GameObject& point = original->CreateChild("Point");
  auto& probe = original->AddComponent<RecordProbe>();
  // The handle points into the original's own tree, so a plain copy of its value would leave the
  // clone referring to the original.
  probe.settings = {42, 3.0f, Handle<Transform>(&point.GetTransform()), "kept"};
  probe.layer = 7;
  probe.baseVisits = 5;
  probe.visits = {1, 2, 3};
  probe.shown = 9;
  probe.SetEnabled(false);

  const auto copy = TypeRegistry::CloneTree(*original);
  const auto* copied = copy->GetComponent<RecordProbe>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->settings.price, 42);
  EXPECT_EQ(copied->settings.speed, 3.0f);
  // This field was not registered, so it can arrive only because the record is copied as a whole.
  EXPECT_EQ(copied->settings.note, "kept");
  EXPECT_EQ(copied->settings.collectPoint.TryGet(), &copy->FindChild("Point")->GetTransform())
      << "a reference into the copied tree points at the copy";
  EXPECT_EQ(copied->layer, 7);
  EXPECT_FALSE(copied->Enabled());
  EXPECT_EQ(copied->baseVisits, 0);
  EXPECT_TRUE(copied->visits.empty());
  // Being registered is not enough: a runtime-only field starts at its default in the copy.
  EXPECT_EQ(copied->shown, 0);
}

// The same rule holds for a class without a record: a copy is made fresh and takes only the
// registered settings and the enabled flag.
TEST(Registration, ACopyOfAClassWithoutARecordTakesItsRegisteredSettingsButNoRuntimeState) {
  auto original = std::make_unique<GameObject>("Cell");
  auto& plain = original->AddComponent<PlainProbe>();
  plain.count = 4;
  plain.visits = 6;
  // Set to a Transform inside the copied tree, so an empty handle in the copy shows that the field
  // was passed over and not just pointed elsewhere.
  plain.target = Handle<Transform>(&original->GetTransform());
  plain.SetEnabled(false);
  original->AddComponent<BareProbe>().visits = 8;

  const auto copy = TypeRegistry::CloneTree(*original);
  const auto* plainCopy = copy->GetComponent<PlainProbe>();
  const auto* bareCopy = copy->GetComponent<BareProbe>();
  ASSERT_NE(plainCopy, nullptr);
  ASSERT_NE(bareCopy, nullptr);
  // The class default is 1, so a 4 here must have come from the original.
  EXPECT_EQ(plainCopy->count, 4);
  EXPECT_FALSE(plainCopy->Enabled());
  EXPECT_EQ(plainCopy->visits, 0);
  EXPECT_EQ(plainCopy->target.TryGet(), nullptr) << "an unregistered handle stays empty";
  // The other component on the same object was disabled, so the flag is carried for each component
  // separately.
  EXPECT_TRUE(bareCopy->Enabled());
  EXPECT_EQ(bareCopy->visits, 0);
}

}  // namespace
}  // namespace Orvane::Engine
