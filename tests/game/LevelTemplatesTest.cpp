// The game's templates as the level ships them: a copy made from each carries every level
// setting of every component in its tree, and its references point into the copy wherever the
// template's point into the template.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/level/ValueWriter.h"
#include "support/LevelFixture.h"

namespace Orvane::Game {
namespace {

// Every level setting under `object`, one line each ("Path Class.setting: value"), written as
// level data writes it: references inside `scope` by their path from it, others from the top.
void CollectSettingLines(const Engine::GameObject& object, const std::string& path, const Engine::ValueWriter& writer,
                         std::vector<std::string>& lines) {
  for (const auto& component : object.Components()) {
    const Engine::ComponentType* type = Engine::TypeRegistry::Instance().Find(component->DynamicType());
    if (!type) continue;
    for (const Engine::FieldInfo* field : type->AllFields()) {
      if (field->runtimeOnly || !field->access->IsLevelData()) continue;
      YAML::Emitter out;
      out.SetSeqFormat(YAML::Flow);
      out.SetMapFormat(YAML::Flow);
      field->access->Write(*component, out, writer);
      lines.push_back(path + " " + type->name + "." + field->name + ": " + out.c_str());
    }
  }
  for (const auto& child : object.Children()) CollectSettingLines(*child, path + "/" + child->Name(), writer, lines);
}

std::vector<std::string> SettingLines(const Engine::GameObject& root) {
  std::vector<std::string> lines;
  CollectSettingLines(root, root.Name(), Engine::ValueWriter(&root), lines);
  return lines;
}

struct TemplateCase {
  const char* templateName;
  // One line the template must hold, so the comparison is seen to read its settings: a
  // reference into its own tree where it has one.
  const char* sample;
};
void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.templateName; }

class LevelTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(LevelTemplates, ACopyCarriesEverySettingAndItsReferencesPointIntoTheCopy) {
  Testing::LevelFixture level("levels/default");
  const Engine::GameObject& original = level.Copy(GetParam().templateName, "Original");
  const std::vector<std::string> expected = SettingLines(original);
  ASSERT_NE(std::find(expected.begin(), expected.end(), GetParam().sample), expected.end())
      << "the template no longer holds: " << GetParam().sample;

  Engine::World world;
  // Kept inactive, so nothing of the copy wakes and changes a setting of its own.
  Engine::GameObject& holder = world.GetScene().CreateObject("Holder");
  holder.SetActive(false);
  const Engine::GameObject& copy = world.GetScene().Instantiate(original, &holder);
  EXPECT_EQ(SettingLines(copy), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryGameTemplate, LevelTemplates,
    ::testing::Values(TemplateCase{"level", R"(Original Level.workingCellsRoot: "@Cells")"},
                      TemplateCase{"working_cell",
                                   R"(Original WorkingCell.readyTunnelState: "@ReadyTunnelState:ReadyTunnelState")"},
                      TemplateCase{"storehouse", R"(Original StorehouseCell.collectPoint: "@CollectPoint")"},
                      // The unit's own record, under the worker's.
                      TemplateCase{"worker", R"(Original Worker.upgradeVfx: "@UpgradeVFX")"},
                      TemplateCase{"manager", R"(Original ManagerUnit.elevatorState: "@Elevator")"},
                      TemplateCase{"gold_storage", "Original ResourcesStorage.initialGoldValue: 30"}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return std::string(info.param.templateName); });

}  // namespace
}  // namespace Orvane::Game
