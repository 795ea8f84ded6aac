/*
 * Checks that the fields of ProbeCell turn into the expected YAML and JSON and that the YAML reads
 * back unchanged. ValueTree supplies the objects for the writing tests and FillWithNonDefaults
 * moves the original cell away from its defaults; YamlOf and JsonOf then write one field at a time
 * through the accessor kept in the registry. The round trip reads into a second cell of the same
 * tree, resolves references last and compares the two. Two further tests cover other spellings and
 * the registry's metadata.
 */
#include <gtest/gtest.h>

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <limits>

#include "LevelTestComponents.h"
#include "engine/persist/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/level/ValueReader.h"
#include "engine/level/ValueWriter.h"

namespace Orvane::Engine::Testing {
namespace {

// Root (ProbeCell, ProbeStorage) with Points/Collect, Stages/Mining (ProbeMiningState) and Copy
// (ProbeCell), plus a template "storage" outside the tree.
struct ValueTree {
  ValueTree() {
    root.AttachComponent(std::make_shared<ProbeCell>());
    root.AttachComponent(std::make_shared<ProbeStorage>());
    // CreateChild returns the new child, so the chained call nests: the result is Points/Collect,
    // not two siblings.
    root.CreateChild("Points").CreateChild("Collect");
    root.CreateChild("Stages").CreateChild("Mining").AddComponent<ProbeMiningState>();
    copyObject = &root.CreateChild("Copy");
    copyObject->AddComponent<ProbeCell>();
    storageTemplate.AddComponent<ProbeStorage>();
  }
  ProbeCell& Original() { return *root.GetComponent<ProbeCell>(); }
  ProbeCell& Copy() { return *copyObject->GetComponent<ProbeCell>(); }

  GameObject root{"Root"};
  GameObject storageTemplate{"Storage"};
  GameObject* copyObject = nullptr;
};

// The original must differ from a fresh cell here, or a read that did nothing would still compare
// equal in the round trip.
void FillWithNonDefaults(ValueTree& tree) {
  ProbeCell& cell = tree.Original();
  cell.price = 250;
  // The largest 32-bit int; a detour through float would turn it into 2147483648.
  cell.capacity = 2147483647;
  cell.speed = 0.1f;
  cell.open = true;
  cell.label = "Deep \"mine\" #1: ok";
  cell.size = {0.5f, 2.0f};
  cell.offset = {1.0f, -2.5f, 0.0f};
  cell.index = {3, -4};
  // 128 of 255 is 0.5019608, which JSON shows as a number, while YAML keeps the byte as 80 in
  // "#FF8000".
  cell.tint = Color::FromBytes(255, 128, 0);
  cell.mode = ProbeMode::Mining;
  cell.collectPoint = &tree.root.FindChild("Points/Collect")->GetTransform();
  // The storage sits on the root itself, so its path is "." and the reference is written
  // "@.:ProbeStorage", with the class after the colon.
  cell.storage = tree.root.GetComponent<ProbeStorage>();
  cell.target = tree.root.FindChild("Stages/Mining");
  cell.storageTemplate = TemplateRef<ProbeStorage>("storage", tree.storageTemplate);
  cell.steps = {1, 2, 3};
  cell.weights = {{"a", 0.5f}, {"b c", 2.0f}};
  // The infinite last number of the second key is written .inf in YAML but null in JSON, so just
  // the YAML text can restore it.
  cell.curve = AnimationCurve{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, std::numeric_limits<float>::infinity()}};
  // One record with a model and one without, so that both "@Points" and ~ appear inside a list of
  // records.
  cell.upgrades = {{2, Handle<GameObject>(tree.root.FindChild("Points"))}, {3, nullptr}};
  // The list is declared with the base ProbeState, yet the written reference names the object's
  // actual class, ProbeMiningState.
  cell.states = {tree.root.FindChild("Stages/Mining")->GetComponent<ProbeMiningState>()};
}

std::string YamlOf(const FieldInfo& field, const Component& component, const ValueWriter& writer) {
  YAML::Emitter out;
  field.access->Write(component, out, writer);
  return out.c_str();
}

// Writes the value as the sole element of an array and cuts the brackets off again: a price of 250
// gives "[250]" and returns "250". The writer is compact, so no line breaks or indentation are
// left around the value.
std::string JsonOf(const FieldInfo& field, const Component& component, const ValueWriter& writer) {
  JsonWriter out(false);
  out.BeginArray();
  field.access->WriteJson(component, out, writer);
  out.EndArray();
  const std::string& text = out.Text();
  return text.substr(1, text.size() - 2);
}

TEST(ValueKinds, EachKindIsWrittenAsLevelDataAndJson) {
  ValueTree tree;
  FillWithNonDefaults(tree);
  const ComponentType& type = *TypeRegistry::Instance().FindByName("ProbeCell");
  // Reference paths are written relative to this root, which is why they start at Points or Stages
  // and not at Root.
  const ValueWriter writer(&tree.root);
  struct Case {
    const char* field;
    std::string yaml;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"price", "250", "250"},
      {"capacity", "2147483647", "2147483647"},
      {"speed", "0.1", "0.1"},
      {"open", "true", "true"},
      {"label", R"("Deep \"mine\" #1: ok")", R"("Deep \"mine\" #1: ok")"},
      {"size", "[0.5, 2]", "[0.5,2]"},
      {"offset", "[1, -2.5, 0]", "[1,-2.5,0]"},
      {"index", "[3, -4]", "[3,-4]"},
      {"tint", R"("#FF8000")", "[1,0.5019608,0,1]"},
      {"mode", "Mining", R"("Mining")"},
      {"collectPoint", R"("@Points/Collect")", R"("@Points/Collect")"},
      {"storage", R"("@.:ProbeStorage")", R"("@.:ProbeStorage")"},
      {"target", R"("@Stages/Mining")", R"("@Stages/Mining")"},
      {"storageTemplate", R"("storage")", R"("storage")"},
      {"steps", "[1, 2, 3]", "[1,2,3]"},
      {"weights", R"({"a": 0.5, "b c": 2})", R"({"a":0.5,"b c":2})"},
      {"curve", "[[0, 0, 0, 1], [1, 1, 1, .inf]]", "[[0,0,0,1],[1,1,1,null]]"},
      {"upgrades", R"([{level: 2, model: "@Points"}, {level: 3, model: ~}])",
       R"([{"level":2,"model":"@Points"},{"level":3,"model":null}])"},
      {"states", R"(["@Stages/Mining:ProbeMiningState"])", R"(["@Stages/Mining:ProbeMiningState"])"},
  };
  for (const Case& c : cases) {
    const FieldInfo* field = type.FindField(c.field);
    // Stops the test here, since the next lines dereference the field.
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_EQ(YamlOf(*field, tree.Original(), writer), c.yaml) << c.field;
    EXPECT_EQ(JsonOf(*field, tree.Original(), writer), c.json) << c.field;
  }
}

TEST(ValueKinds, EachKindReadsBackWhatItWrote) {
  ValueTree tree;
  FillWithNonDefaults(tree);
  const ComponentType& type = *TypeRegistry::Instance().FindByName("ProbeCell");
  const ValueWriter writer(&tree.root);
  LevelErrors errors;
  ValueReader reader(errors, "round-trip");
  // The same root that the writer used, so "@Points/Collect" leads back to the very object it was
  // written from.
  reader.SetScope({nullptr, &tree.root});
  // The template lies outside the tree and no path reaches it; it is found by name, and another
  // name gives null.
  reader.SetTemplateLookup(
      [&](std::string_view name, std::string&) { return name == "storage" ? &tree.storageTemplate : nullptr; });
  for (const FieldInfo* field : type.AllFields()) {
    if (field->runtimeOnly) continue;
    const YAML::Node node = YAML::Load(YamlOf(*field, tree.Original(), writer));
    reader.SetSetting(field->name);
    // The text comes from the original cell and goes into the copy, which still holds its
    // defaults.
    EXPECT_TRUE(field->access->Read(tree.Copy(), node, *field, reader)) << field->name;
  }
  // Has to follow the loop and precede the comparisons: the handles of the copy are compared below
  // as resolved references.
  reader.ResolveReferences();
  // Comparing with an empty list, not just testing for emptiness, makes a failure print the error
  // lines.
  EXPECT_EQ(errors.Lines(), std::vector<std::string>{});

  const ProbeCell& a = tree.Original();
  const ProbeCell& b = tree.Copy();
  EXPECT_EQ(b.price, a.price);
  EXPECT_EQ(b.capacity, a.capacity);
  // Exact equality is meant: 0.1f is written as "0.1" and has to parse to the same float.
  EXPECT_EQ(b.speed, a.speed);
  EXPECT_EQ(b.open, a.open);
  EXPECT_EQ(b.label, a.label);
  EXPECT_EQ(b.size, a.size);
  EXPECT_EQ(b.offset, a.offset);
  EXPECT_EQ(b.index, a.index);
  EXPECT_EQ(b.tint, a.tint);
  EXPECT_EQ(b.mode, a.mode);
  // Both cells live in one tree, so equal handles mean the same object, not merely a similar one.
  EXPECT_EQ(b.collectPoint, a.collectPoint);
  EXPECT_EQ(b.storage, a.storage);
  EXPECT_EQ(b.target, a.target);
  EXPECT_EQ(b.storageTemplate.Get(), a.storageTemplate.Get());
  EXPECT_EQ(b.storageTemplate.Name(), "storage");
  EXPECT_EQ(b.steps, a.steps);
  EXPECT_EQ(b.weights, a.weights);
  ASSERT_EQ(b.curve.KeyCount(), a.curve.KeyCount());
  // Keys compare exactly, which works for the infinite number too because infinity equals itself.
  for (std::size_t i = 0; i < a.curve.KeyCount(); ++i) EXPECT_EQ(b.curve.Keys()[i], a.curve.Keys()[i]);
  ASSERT_EQ(b.upgrades.size(), 2u);
  EXPECT_EQ(b.upgrades[0].level, 2);
  EXPECT_EQ(b.upgrades[0].model, a.upgrades[0].model);
  EXPECT_FALSE(b.upgrades[1].model.IsSet());
  EXPECT_EQ(b.states, a.states);
}

TEST(ValueKinds, OtherSpellingsReadAsTheSameValues) {
  struct Case {
    const char* field;
    const char* text;
    std::function<bool(const ProbeCell&)> holds;
  };
  // Each row pairs a text with a check on the cell after reading. An exponent is accepted for an
  // int when it gives a whole number, as 1e3 gives 1000; three tint numbers leave alpha at 1; hex
  // 80 as a fourth byte is alpha 128; and a curve with one key at time 1 still gives 2 at time 5.
  const std::vector<Case> cases = {
      {"price", "+7", [](const ProbeCell& c) { return c.price == 7; }},
      {"price", "1e3", [](const ProbeCell& c) { return c.price == 1000; }},
      {"speed", "3", [](const ProbeCell& c) { return c.speed == 3.0f; }},
      {"open", "yes", [](const ProbeCell& c) { return c.open; }},
      {"tint", "[1, 0, 0]", [](const ProbeCell& c) { return c.tint == Color(1, 0, 0, 1); }},
      {"tint", "'#00FF0080'", [](const ProbeCell& c) { return c.tint == Color::FromBytes(0, 255, 0, 128); }},
      {"curve", "[{time: 1, value: 2}]",
       [](const ProbeCell& c) { return c.curve.KeyCount() == 1 && c.curve.Evaluate(5) == 2.0f; }},
      {"label", "~", [](const ProbeCell& c) { return c.label.empty(); }},
      {"collectPoint", "~", [](const ProbeCell& c) { return !c.collectPoint.IsSet(); }},
  };
  const ComponentType& type = *TypeRegistry::Instance().FindByName("ProbeCell");
  for (const Case& c : cases) {
    // A new cell and reader per row keep one row's value or error out of the next. The reader gets
    // no scope or template lookup, so a row that names an object or a template would need more
    // setup.
    ProbeCell cell;
    LevelErrors errors;
    ValueReader reader(errors, "spelling");
    EXPECT_TRUE(type.FindField(c.field)->access->Read(cell, YAML::Load(c.text), *type.FindField(c.field), reader))
        << c.text;
    EXPECT_TRUE(c.holds(cell)) << c.field << ": " << c.text;
    EXPECT_TRUE(errors.Empty()) << ::testing::PrintToString(errors.Lines());
  }
}

TEST(ValueKinds, TheRegistryKeepsDefaultsBoundsAndLevelDataFlags) {
  const ComponentType& type = *TypeRegistry::Instance().FindByName("ProbeCell");
  EXPECT_EQ(type.FindField("price")->defaultText, "100");
  EXPECT_EQ(type.FindField("price")->above, 0.0);
  EXPECT_EQ(type.FindField("price")->header, "Price");
  // The default is kept in the YAML spelling, with blanks after the commas, and comes from the
  // member's initial value.
  EXPECT_EQ(type.FindField("offset")->defaultText, "[0, 0, 0]");
  // ProbeCell gives tint no value of its own, so this is the default of Color.
  EXPECT_EQ(type.FindField("tint")->defaultText, R"("#FFFFFF")");
  EXPECT_EQ(type.FindField("collectPoint")->defaultText, "~");
  EXPECT_EQ(type.FindField("collectPoint")->typeName, "reference to Transform");
  EXPECT_EQ(type.FindField("mode")->typeName, "one of Idle, Digging, Mining");
  EXPECT_TRUE(type.FindField("visits")->runtimeOnly);
  EXPECT_FALSE(type.FindField("price")->runtimeOnly);
  // A derived class lists its base's settings first.
  const ComponentType& mining = *TypeRegistry::Instance().FindByName("ProbeMiningState");
  ASSERT_EQ(mining.AllFields().size(), 2u);
  EXPECT_EQ(mining.AllFields()[0]->name, "delay");
}

}  // namespace
}  // namespace Orvane::Engine::Testing
