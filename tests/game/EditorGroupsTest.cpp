// The game's settings as the inspector groups them: the settings shown by a condition, those set
// apart by a gap, and every condition naming a true-or-false setting of its own class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Registration.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/editor/Editor.h"

namespace Orvane::Game {
namespace {

// Null has two causes here: the class has no field of that name, or the cast fails because the
// field holds another type. Callers treat both alike. The result points into the registered
// field's own access object, so nobody deletes it.
const Engine::ValueFieldAccess<bool>* TrueOrFalse(const Engine::ComponentType& type, const std::string& name) {
  const Engine::FieldInfo* field = type.FindField(name);
  return field ? dynamic_cast<const Engine::ValueFieldAccess<bool>*>(field->access.get()) : nullptr;
}

TEST(EditorGroups, EveryConditionNamesATrueOrFalseSettingOfItsClass) {
  std::size_t conditions = 0;
  for (const auto& [name, type] : Engine::TypeRegistry::Instance().ByName())
    for (const Engine::FieldInfo* field : type->AllFields())
      if (field->shownWhen) {
        ++conditions;
        EXPECT_NE(TrueOrFalse(*type, field->shownWhen->field), nullptr)
            << name << "." << field->name << " is shown by " << field->shownWhen->field
            << ", which is no true-or-false setting of " << name;
      }
  // The loop above passes without checking anything when no class is registered or no field
  // carries a condition, so the count proves that at least one was looked at.
  EXPECT_GT(conditions, 0u);
}

#if ORVANE_EDITOR
TEST(EditorGroups, MarkedSettingsShowOnlyWhileTheirConditionHolds) {
  struct Case {
    std::string className;
    std::string field;
    std::string condition;
    // False turns the rule round: GridDrawerUtil's cellSize is expected to show while isHaveOwner
    // is false and to hide while it is true.
    bool shownWhileTrue;
  };
  const std::vector<Case> cases = {
      {"DebugGridComponent", "index", "isByIndex", true},
      {"DebugGridComponent", "currentPos", "isByPosition", true},
      {"GridDrawerUtil", "cellSize", "isHaveOwner", false},
      {"GridDrawerUtil", "gridSize", "isHaveOwner", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className + "." + c.field);
    const Engine::ComponentType* type = Engine::TypeRegistry::Instance().FindByName(c.className);
    ASSERT_NE(type, nullptr);
    const Engine::FieldInfo* field = type->FindField(c.field);
    const auto* condition = TrueOrFalse(*type, c.condition);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(condition, nullptr);
    const std::shared_ptr<Engine::Component> component = type->create();
    for (const bool value : {true, false}) {
      // Get gives a reference into the component, so this assignment sets the flag that IsShown
      // then reads. Trying both values catches a field that is always shown or always hidden. For
      // cellSize, true == false expects hidden and false == false expects shown.
      condition->Get(*component) = value;
      EXPECT_EQ(Engine::IsShown(*type, *field, *component), value == c.shownWhileTrue) << c.condition << " = " << value;
    }
  }
}
#endif

TEST(EditorGroups, MarkedSettingsAreSetApartFromThoseAbove) {
  struct Case {
    std::string className;
    std::string field;
  };
  for (const Case& c : {Case{"MiningState", "collectPoint"}, Case{"StorehouseCell", "upgradeInfo"},
                        Case{"NavigationGraphDebugger", "pathIndexToMoveBy"}}) {
    const Engine::ComponentType* type = Engine::TypeRegistry::Instance().FindByName(c.className);
    ASSERT_NE(type, nullptr) << c.className;
    const Engine::FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr) << c.className << "." << c.field;
    // A gap and a header are separate marks on a field. These three must carry the gap with an
    // empty header, so giving one of them a header fails the test even if the gap stays.
    EXPECT_TRUE(field->spaced) << c.className << "." << c.field;
    EXPECT_TRUE(field->header.empty()) << c.className << "." << c.field << " has a header, not a gap";
  }
}

}  // namespace
}  // namespace Orvane::Game
