#pragma once
// Registering a component class and its settings, once, in the class's own source file:
//
//   ORVANE_REGISTER_COMPONENT(Orvane::Game::ResourcesSystem::ResourcesStorage, "ResourcesStorage") {
//     r.Field("initialGoldValue", &ResourcesStorage::initialGoldValue);
//     r.Header("Debug").Field("debugGoldChangeValue", &ResourcesStorage::debugGoldChangeValue);
//     r.Button("Debug Change Gold Value", &ResourcesStorage::DebugGoldChangeValue);
//   }
//
// The macro stands at global scope. A class with private settings declares ORVANE_REFLECTED
// in its body so the registration can reach them.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>
#include <utility>

#include "engine/Container.h"
#include "engine/TypeRegistry.h"
#include "engine/ValueTraits.h"
#include "engine/editor/InspectValue.h"

namespace Orvane::Engine {

template <class T>
struct Reflect;

template <class C, class V>
class MemberFieldAccess final : public FieldAccess {
 public:
  explicit MemberFieldAccess(V C::*member) : member(member) {}
  V& Get(Component& component) const { return static_cast<C&>(component).*member; }
  const V& Get(const Component& component) const { return static_cast<const C&>(component).*member; }
  void Remap(Component& component, const RemapTable& table) const override {
    ValueTraits<V>::Remap(Get(component), table);
  }
  bool Inspect(Component& component, const FieldInfo& field) const override {
    return InspectValue(field.name.c_str(), Get(component), field);
  }
  bool IsLevelData() const override { return LevelValue<V>; }
  bool Read(Component& component, const YAML::Node& node, const FieldInfo& field,
            ValueReader& reader) const override {
    if constexpr (LevelValue<V>) {
      V& value = Get(component);
      reader.BeginSlot(&value);
      if (!ValueTraits<V>::Read(node, value, reader)) return false;
      if constexpr (std::is_same_v<V, std::string>)
        if (field.formatArguments) return CheckTextFormat(value, *field.formatArguments, node, reader);
      if (!CheckBounds(value, node, SettingBounds{field.min, field.max, field.above, field.minCount}, reader))
        return false;
      return !field.rule || field.rule(&value, node, reader);
    } else {
      reader.Error(node, "a " + ValueTraits<V>::Describe() + " cannot be given in level data");
      return false;
    }
  }
  void Write(const Component& component, YAML::Emitter& out, const ValueWriter& writer) const override {
    if constexpr (LevelValue<V>)
      ValueTraits<V>::Write(out, Get(component), writer);
    else
      out << YAML::Null;
  }
  void WriteJson(const Component& component, JsonWriter& out, const ValueWriter& writer) const override {
    if constexpr (LevelValue<V>)
      ValueTraits<V>::WriteJson(out, Get(component), writer);
    else
      out.Null();
  }
  std::string Text(const Component& component) const {
    if constexpr (LevelValue<V>)
      return ValueText(Get(component));
    else
      return {};
  }

 private:
  V C::*member;
};

template <class T>
class ComponentRegistration {
 public:
  explicit ComponentRegistration(ComponentType& type) : type(type) {}

  template <class BaseClass>
  ComponentRegistration& Base() {
    static_assert(std::is_base_of_v<BaseClass, T>);
    type.base = std::type_index(typeid(BaseClass));
    return *this;
  }
  // The editor group header shown above the next setting.
  ComponentRegistration& Header(std::string header) {
    pendingHeader = std::move(header);
    return *this;
  }
  template <class C, class V>
  ComponentRegistration& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo field;
    field.name = std::move(name);
    field.typeName = ValueTraits<V>::Describe();
    field.header = std::exchange(pendingHeader, std::string());
    field.access = std::make_shared<MemberFieldAccess<C, V>>(member);
    field.runtimeOnly = !LevelValue<V>;
    type.fields.push_back(std::move(field));
    defaultTexts.push_back([member](const Component& probe) {
      return MemberFieldAccess<C, V>(member).Text(probe);
    });
    return *this;
  }

  // Writes each setting's default text from a freshly made component.
  void RecordDefaults(const Component& probe) {
    for (std::size_t i = 0; i < defaultTexts.size() && i < type.fields.size(); ++i)
      type.fields[i].defaultText = defaultTexts[i](probe);
  }
  ComponentRegistration& Min(double value) {
    Last().min = value;
    return *this;
  }
  // Values must be greater than `value` (not equal): capacities and times above 0.
  ComponentRegistration& Above(double value) {
    Last().above = value;
    return *this;
  }
  // A list the game indexes: level data must give at least one entry.
  ComponentRegistration& NonEmpty() {
    Last().minCount = 1;
    return *this;
  }
  // A rule the setting's whole value must keep, checked at load after its bounds; `check`
  // reports its fault to the reader at the node and returns false. `description` says the rule
  // to designers. V is the setting's kind.
  template <class V>
  ComponentRegistration& Rule(std::string description,
                              bool (*check)(const V& value, const YAML::Node& node, ValueReader& reader)) {
    if (Last().typeName != ValueTraits<V>::Describe())
      throw std::logic_error("the rule of " + type.name + "." + Last().name + " is for another kind of setting");
    Last().ruleText = std::move(description);
    Last().rule = [check](const void* value, const YAML::Node& node, ValueReader& reader) {
      return check(*static_cast<const V*>(value), node, reader);
    };
    return *this;
  }
  // Shown by the inspector but not level data: the loader refuses to set it.
  ComponentRegistration& RuntimeOnly() {
    Last().runtimeOnly = true;
    return *this;
  }
  ComponentRegistration& Range(double low, double high) {
    Last().min = low;
    Last().max = high;
    return *this;
  }
  // The text setting is a composite format written with `argumentCount` arguments; levels
  // whose format the game cannot write are refused at load.
  ComponentRegistration& TextFormat(std::size_t argumentCount) {
    Last().formatArguments = argumentCount;
    return *this;
  }
  ComponentRegistration& Tooltip(std::string text) {
    Last().tooltip = std::move(text);
    return *this;
  }
  ComponentRegistration& Button(std::string label, void (T::*method)()) {
    type.buttons.push_back({std::move(label), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }

 private:
  FieldInfo& Last() {
    if (type.fields.empty()) throw std::logic_error("a setting option comes before any setting of " + type.name);
    return type.fields.back();
  }
  ComponentType& type;
  std::string pendingHeader;
  std::vector<std::function<std::string(const Component&)>> defaultTexts;
};

template <class T>
bool RegisterComponent(std::string name, void (*describe)(ComponentRegistration<T>&)) {
  ComponentType type;
  type.name = std::move(name);
  type.type = typeid(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    type.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
  if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
    type.clone = [](const Component& c) {
      return std::static_pointer_cast<Component>(std::make_shared<T>(static_cast<const T&>(c)));
    };
  // Each class of a hierarchy injects through its own Init; the container calls the bases' first.
  if constexpr (requires { &T::Init; }) {
    if constexpr (std::is_same_v<typename Detail::InitTraits<decltype(&T::Init)>::Owner, T>)
      type.inject = [](Component& c, Container& container) { container.CallInit(static_cast<T&>(c)); };
  }
  ComponentType& stored = TypeRegistry::Instance().Add(std::move(type));
  ComponentRegistration<T> registration(stored);
  describe(registration);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    T probe{};
    registration.RecordDefaults(probe);
  }
  return true;
}

}  // namespace Orvane::Engine

#define ORVANE_REFLECTED \
  template <class>       \
  friend struct ::Orvane::Engine::Reflect

#define ORVANE_DETAIL_CONCAT2(a, b) a##b
#define ORVANE_DETAIL_CONCAT(a, b) ORVANE_DETAIL_CONCAT2(a, b)

#define ORVANE_REGISTER_COMPONENT(Class, Name)                                                             \
  template <>                                                                                              \
  struct Orvane::Engine::Reflect<Class> {                                                                  \
    static void Describe(::Orvane::Engine::ComponentRegistration<Class>& r);                               \
  };                                                                                                       \
  [[maybe_unused]] static const bool ORVANE_DETAIL_CONCAT(orvaneRegistered, __COUNTER__) =                 \
      ::Orvane::Engine::RegisterComponent<Class>(Name, &::Orvane::Engine::Reflect<Class>::Describe);        \
  void Orvane::Engine::Reflect<Class>::Describe([[maybe_unused]] ::Orvane::Engine::ComponentRegistration<Class>& r)
