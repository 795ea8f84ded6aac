// Copying a template copies every level setting of the engine's components: their records,
// their bases' settings and their references, re-pointed into the copy.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <yaml-cpp/yaml.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/level/ValueWriter.h"
#include "support/LevelFixture.h"

namespace Orvane::Engine {
namespace {

// A setting as level data writes it, references relative to `scope`.
std::string Written(const FieldInfo& field, const Component& component, const GameObject& scope) {
  YAML::Emitter out;
  out << YAML::Flow;
  field.access->Write(component, out, ValueWriter(&scope));
  return out.c_str();
}

// Each setting of `original`'s components against the same setting of `copy` (same tree shape)
// and of a freshly made component of the class.
void ExpectCopied(const GameObject& original, const GameObject& originalRoot, const GameObject& copy,
                  const GameObject& copyRoot, std::set<std::string>& classes) {
  ASSERT_EQ(original.Components().size(), copy.Components().size()) << original.Path();
  for (std::size_t i = 0; i < original.Components().size(); ++i) {
    const Component& from = *original.Components()[i];
    const Component& to = *copy.Components()[i];
    const ComponentType* type = TypeRegistry::Instance().Find(typeid(from));
    ASSERT_NE(type, nullptr) << original.Path();
    classes.insert(type->name);
    const auto fresh = type->create();
    for (const FieldInfo* field : type->AllFields()) {
      if (!field->access->IsLevelData()) continue;
      const std::string where = original.Path() + ":" + type->name + "." + field->name;
      const std::string value = Written(*field, from, originalRoot);
      EXPECT_NE(value, Written(*field, *fresh, originalRoot)) << where << " is left at its default by the fixture";
      EXPECT_EQ(Written(*field, to, copyRoot), value) << where;
    }
  }
  ASSERT_EQ(original.Children().size(), copy.Children().size()) << original.Path();
  for (std::size_t i = 0; i < original.Children().size(); ++i)
    ExpectCopied(*original.Children()[i], originalRoot, *copy.Children()[i], copyRoot, classes);
}

TEST(ComponentCopies, ACopyOfATemplateTakesEveryLevelSettingOfEachEngineComponent) {
  Testing::LevelFixture fixture("tests/levels/copies");
  const GameObject& original = fixture.Copy("engine_components", "Original");
  const auto copy = TypeRegistry::CloneTree(original);

  std::set<std::string> classes;
  ExpectCopied(original, original, *copy, *copy, classes);
  EXPECT_EQ(classes,
            (std::set<std::string>{"AnimatorComponent", "BoxHitShape3D", "Camera", "CanvasGroup", "ContainerBinding",
                                   "FitToText", "HitShape2D", "LandscapeLayout", "RectTransform",
                                   "SceneAssetInstallers", "ShapeRenderer", "SpriteMask", "SpriteRenderer",
                                   "TextRenderer", "UiButton", "UiCanvas", "UiImage", "UiSlider", "UiText"}));
}

}  // namespace
}  // namespace Orvane::Engine
