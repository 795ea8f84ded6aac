#pragma once
// Registering a component class and its settings, once, in the class's own source file. Level
// settings are one record per class, registered field by field:
//
//   ORVANE_REGISTER_COMPONENT(Orvane::Game::ResourcesSystem::ResourcesStorage, "ResourcesStorage") {
//     auto s = r.Settings(&ResourcesStorage::settings);
//     s.Field("initialGoldValue", &ResourcesStorage::Settings::initialGoldValue).Min(0);
//     s.Header("Debug").Field("debugGoldChangeValue", &ResourcesStorage::Settings::debugGoldChangeValue);
//     r.Button("Debug Change Gold Value", &ResourcesStorage::DebugGoldChangeValue);
//   }
//
// Runtime state is registered on the same block, one line a piece, marked as what a saved game
// keeps (Saved), what the dump shows (Dumped), or both; a piece is a member, or a reading method
// with the method that sets it again:
//
//   r.State("carryLevel", &TransportLevels::carryLevel).Saved().Dumped();
//   r.State("gold", &ResourcesStorage::GetGoldValue, &ResourcesStorage::RestoreGold).Saved().Dumped();
//   r.AfterRestore(&TransportLevels::LevelsRestored);
//
// The saved game writes each saved piece of every component of the scene under its object's path
// and sets it back on restore, then calls the class's AfterRestore method once; the dump's
// "state" section shows each dumped piece under the same path (engine/persist/RuntimeState.h).
// Copies never take runtime state.
//
// The one copy rule: every registered component class is copied by its registration. A copy
// of a template is a freshly made component (default construction) given every registered
// level setting of its class and its registered bases, bases first: each settings record whole
// (a plain assignment) and each plain member setting registered with Field; a behaviour's copy
// also takes the enabled flag. References among the settings are then re-pointed into the
// copied tree. Nothing else follows a copy: runtime state (counters, caches, handles made at
// Init, tweens, pools) starts as a new component has it, and settings that are not registered
// are not copied. So no component writes a copy constructor or a Configure for its settings
// (code sets the record: `cell.settings = {...}`), and a class with no settings registers none.
// A class that must derive something from its copied settings does so where every component
// does (Awake, Init), not at copy. The loader, the saver, the inspector, the level checks and
// the dump read the fields from this same registration.
//
// A registering source includes this and nothing more of the registration: it brings what the
// fields need of each value kind, each from the room that owns it: its description
// (engine/reflect/ValueTraits.h), reading (engine/level/ValueReading.h), saving
// (engine/level/ValueWriting.h), inspecting (engine/editor/InspectValue.h), dumping
// (engine/persist/ValueJson.h), and plain records (engine/reflect/RecordFields.h).
//
// The macro stands at global scope; it only defines the class's registration, which runs when
// the class's layer registers its types (engine/reflect/ModuleTypes.h), once per process. A class with private settings
// declares ORVANE_REFLECTED (engine/reflect/Reflection.h) in its body so the registration can reach them.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/container/Container.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/RecordFields.h"
#include "engine/persist/StateWords.h"
#include "engine/persist/ValueJson.h"
#include "engine/reflect/ValueTraits.h"
#include "engine/editor/InspectValue.h"
#include "engine/level/ValueReading.h"
#include "engine/level/ValueWriting.h"

namespace Orvane::Engine {

// Where a setting lives in a component of class C: a member of its own.
template <class C, class V>
struct MemberPath {
  V C::*member;
  V& operator()(C& owner) const { return owner.*member; }
  const V& operator()(const C& owner) const { return owner.*member; }
};

// ... or a member of one of its settings records.
template <class C, class S, class V>
struct RecordMemberPath {
  S C::*record;
  V S::*member;
  V& operator()(C& owner) const { return (owner.*record).*member; }
  const V& operator()(const C& owner) const { return (owner.*record).*member; }
};

namespace Detail {
template <class V>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
}  // namespace Detail

// A setting of value kind V, wherever it lives in its component.
template <class V>
class ValueFieldAccess : public FieldAccess {
 public:
  virtual V& Get(Component& component) const = 0;
  virtual const V& Get(const Component& component) const = 0;
};

template <class C, class V, class Path = MemberPath<C, V>>
class MemberFieldAccess final : public ValueFieldAccess<V> {
 public:
  explicit MemberFieldAccess(Path path) : path(path) {}
  V& Get(Component& component) const override { return path(static_cast<C&>(component)); }
  const V& Get(const Component& component) const override { return path(static_cast<const C&>(component)); }
  void Remap(Component& component, const RemapTable& table) const override {
    ValueTraits<V>::Remap(Get(component), table);
  }
  bool Inspect(Component& component, const FieldInfo& field) const override {
#if ORVANE_EDITOR
    return InspectValue(field.name.c_str(), Get(component), field);
#else
    // A build without the editor has no inspector to show the value in.
    (void)component;
    (void)field;
    return false;
#endif
  }
  bool IsLevelData() const override { return LevelValue<V>; }
  bool Read(Component& component, const YAML::Node& node, const FieldInfo& field, ValueReader& reader) const override {
    if constexpr (LevelValue<V>) {
      V& value = Get(component);
      if constexpr (Detail::IsList<V>::value)
        if (field.maxItems && node.IsSequence() && node.size() > *field.maxItems) {
          reader.Error(node, "expected a list of at most " + std::to_string(*field.maxItems) + " entries, got " +
                                 std::to_string(node.size()));
          return false;
        }
      reader.BeginSlot(&value);
      if (!ValueReading<V>::Read(node, value, reader)) return false;
      if constexpr (std::is_same_v<V, std::string>)
        if (field.formatArguments) return CheckTextFormat(value, *field.formatArguments, node, reader);
      if constexpr (std::is_same_v<V, std::string>)
        if (field.levelImage) return CheckLevelImageSetting(value, node, reader);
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
      ValueWriting<V>::Write(out, Get(component), writer);
    else
      out << YAML::Null;
  }
  void WriteJson(const Component& component, JsonWriter& out, const ValueWriter& writer) const override {
    if constexpr (LevelValue<V>)
      ValueJson<V>::WriteJson(out, Get(component), writer);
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
  Path path;
};

// A piece of runtime state of kind V of a C, read by `get` and set by `set` (null: only shown).
template <class C, class V>
class StateFieldAccess final : public StateAccess {
 public:
  using Getter = std::function<V(const C&)>;
  using Setter = std::function<void(C&, V)>;
  StateFieldAccess(Getter get, Setter set) : get(std::move(get)), set(std::move(set)) {}
  void WriteJson(const Component& component, JsonWriter& out) const override {
    ValueJson<V>::WriteJson(out, get(static_cast<const C&>(component)), ValueWriter());
  }
  void WriteWord(const Component& component, std::string& out) const override {
    StateWord<V>::Write(out, get(static_cast<const C&>(component)));
  }
  bool IsWord(std::string_view word) const override {
    V value{};
    return StateWord<V>::Read(word, value);
  }
  bool ReadWord(Component& component, std::string_view word) const override {
    V value{};
    if (!set || !StateWord<V>::Read(word, value)) return false;
    set(static_cast<C&>(component), value);
    return true;
  }
  bool CanRestore() const override { return static_cast<bool>(set); }
  std::string Describe() const override { return ValueTraits<V>::Describe(); }

 private:
  Getter get;
  Setter set;
};

// What a registered piece of state is for; both may be given.
class StateRegistration {
 public:
  StateRegistration(ComponentType& type, std::size_t index) : type(type), index(index) {}
  // A saved game keeps it; a piece only read by a method needs the method that sets it.
  StateRegistration& Saved() {
    StateInfo& info = type.state[index];
    if (!info.access->CanRestore())
      throw std::logic_error("the state " + type.name + "." + info.name + " is saved but nothing sets it back");
    info.saved = true;
    return *this;
  }
  StateRegistration& Dumped() {
    type.state[index].dumped = true;
    return *this;
  }

 private:
  ComponentType& type;
  std::size_t index;
};

template <class T>
class ComponentRegistration;

// The fields of one settings record of T, registered in the record's order. Headers and
// options go to the field just registered, as on the component's own registration.
template <class T, class C, class S>
class RecordRegistration {
 public:
  RecordRegistration(ComponentRegistration<T>& owner, S C::*record) : owner(owner), record(record) {}

  template <class V>
  RecordRegistration& Field(std::string name, V S::*member) {
    owner.template AddField<C, V>(std::move(name), RecordMemberPath<C, S, V>{record, member}, false);
    return *this;
  }
  RecordRegistration& Header(std::string header) {
    owner.Header(std::move(header));
    return *this;
  }
  RecordRegistration& Space() {
    owner.Space();
    return *this;
  }
  RecordRegistration& ShowIf(std::string boolField) {
    owner.ShowIf(std::move(boolField));
    return *this;
  }
  RecordRegistration& HideIf(std::string boolField) {
    owner.HideIf(std::move(boolField));
    return *this;
  }
  RecordRegistration& Min(double value) {
    owner.Min(value);
    return *this;
  }
  RecordRegistration& Above(double value) {
    owner.Above(value);
    return *this;
  }
  RecordRegistration& Range(double low, double high) {
    owner.Range(low, high);
    return *this;
  }
  RecordRegistration& NonEmpty() {
    owner.NonEmpty();
    return *this;
  }
  template <class V>
  RecordRegistration& Rule(std::string description,
                           bool (*check)(const V& value, const YAML::Node& node, ValueReader& reader)) {
    owner.Rule(std::move(description), check);
    return *this;
  }
  RecordRegistration& Tooltip(std::string text) {
    owner.Tooltip(std::move(text));
    return *this;
  }
  RecordRegistration& TextFormat(std::size_t argumentCount) {
    owner.TextFormat(argumentCount);
    return *this;
  }
  RecordRegistration& MaxItems(std::size_t count) {
    owner.MaxItems(count);
    return *this;
  }
  RecordRegistration& LevelImage() {
    owner.LevelImage();
    return *this;
  }

 private:
  ComponentRegistration<T>& owner;
  S C::*record;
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
  // The editor group header shown above the next setting; it names the group of the settings
  // that follow, up to the next header. A header that names Debug ("Debug", "First worker
  // Debug", "DebugPlacementPoints") makes its group's settings debug-only (FieldInfo::debugOnly).
  ComponentRegistration& Header(std::string header) {
    pendingHeader = std::move(header);
    group = pendingHeader;
    return *this;
  }
  // A gap above the next setting, setting it apart from those above.
  ComponentRegistration& Space() {
    pendingSpace = true;
    return *this;
  }
  // The inspector shows the setting just registered only while the true-or-false setting
  // `boolField` of the same component is true (ShowIf) or false (HideIf).
  ComponentRegistration& ShowIf(std::string boolField) {
    Last().shownWhen = FieldInfo::Condition{std::move(boolField), true};
    return *this;
  }
  ComponentRegistration& HideIf(std::string boolField) {
    Last().shownWhen = FieldInfo::Condition{std::move(boolField), false};
    return *this;
  }
  template <class C, class V>
  ComponentRegistration& Field(std::string name, V C::*member) {
    AddField<C, V>(std::move(name), MemberPath<C, V>{member}, true);
    return *this;
  }
  // The class's settings record: `r.Settings(&Camera::settings).Field("size", &Camera::Settings::size)`.
  // A copy of the component takes the whole record.
  template <class C, class S>
  RecordRegistration<T, C, S> Settings(S C::*record) {
    static_assert(std::is_base_of_v<C, T>);
    static_assert(std::is_copy_assignable_v<S>, "a settings record is copied by assignment");
    type.copies.push_back([record](const Component& from, Component& to) {
      static_cast<C&>(to).*record = static_cast<const C&>(from).*record;
    });
    return RecordRegistration<T, C, S>(*this, record);
  }

  // One setting at `path` inside a C; `copied` when a copy takes it on its own (a plain member;
  // a record's fields go with their record).
  template <class C, class V, class Path>
  void AddField(std::string name, Path path, bool copied) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo field;
    field.name = std::move(name);
    field.typeName = ValueTraits<V>::Describe();
    field.header = std::exchange(pendingHeader, std::string());
    field.group = group;
    field.debugOnly = NamesDebug(group);
    field.spaced = std::exchange(pendingSpace, false);
    field.access = std::make_shared<MemberFieldAccess<C, V, Path>>(path);
    field.runtimeOnly = !LevelValue<V>;
    if (copied && std::is_copy_assignable_v<V>)
      field.copy = [path](const Component& from, Component& to) {
        if constexpr (std::is_copy_assignable_v<V>) path(static_cast<C&>(to)) = path(static_cast<const C&>(from));
      };
    type.fields.push_back(std::move(field));
    defaultTexts.push_back([path](const Component& probe) { return MemberFieldAccess<C, V, Path>(path).Text(probe); });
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
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved; the check misses moves in templates.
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
  // The list setting holds at most `count` entries; a level with more is refused at load.
  // The text setting names an image of the level, checked at load (engine/render/ImageFile.h).
  ComponentRegistration& LevelImage() {
    Last().levelImage = true;
    return *this;
  }
  ComponentRegistration& MaxItems(std::size_t count) {
    Last().maxItems = count;
    return *this;
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved; the check misses moves in templates.
  ComponentRegistration& Tooltip(std::string text) {
    Last().tooltip = std::move(text);
    return *this;
  }
  // A member as runtime state.
  template <class C, class V>
  requires StateWordValue<V> && JsonValue<V> StateRegistration State(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    return AddState<C, V>(
        std::move(name), [member](const C& owner) { return owner.*member; },
        [member](C& owner, V value) { owner.*member = value; });
  }
  // A value read by `get` as runtime state, set again by `set` (a restore method).
  template <class G, class S, class R, class A>
  StateRegistration State(std::string name, R (G::*get)() const, void (S::*set)(A)) {
    static_assert(std::is_base_of_v<G, T> && std::is_base_of_v<S, T>);
    using V = std::remove_cvref_t<R>;
    return AddState<T, V>(
        std::move(name), [get](const T& owner) { return (owner.*get)(); },
        [set](T& owner, V value) { (owner.*set)(value); });
  }
  // A value read by `get`, only shown.
  template <class C, class R>
  StateRegistration State(std::string name, R (C::*get)() const) {
    using V = std::remove_cvref_t<R>;
    return AddState<C, V>(
        std::move(name), [get](const C& owner) { return (owner.*get)(); }, nullptr);
  }
  // Runs once a restore has set every saved piece of the component's state.
  template <class C>
  ComponentRegistration& AfterRestore(void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    type.restored = [method](Component& component) { (static_cast<C&>(component).*method)(); };
    return *this;
  }

  ComponentRegistration& Button(std::string label, void (T::*method)()) {
    type.buttons.push_back({std::move(label), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }

 private:
  template <class C, class V>
  StateRegistration AddState(std::string name, typename StateFieldAccess<C, V>::Getter get,
                             typename StateFieldAccess<C, V>::Setter set) {
    static_assert(std::is_base_of_v<C, T>);
    for (const StateInfo& info : type.state)
      if (info.name == name) throw std::logic_error("the state " + type.name + "." + name + " is registered twice");
    StateInfo info;
    info.name = std::move(name);
    info.access = std::make_shared<StateFieldAccess<C, V>>(std::move(get), std::move(set));
    type.state.push_back(std::move(info));
    return StateRegistration(type, type.state.size() - 1);
  }
  FieldInfo& Last() {
    if (type.fields.empty()) throw std::logic_error("a setting option comes before any setting of " + type.name);
    return type.fields.back();
  }
  static bool NamesDebug(const std::string& header) {
    return header.starts_with("Debug") || header.find(" Debug") != std::string::npos;
  }
  ComponentType& type;
  std::string pendingHeader;
  std::string group;
  bool pendingSpace = false;
  std::vector<std::function<std::string(const Component&)>> defaultTexts;
};

template <class T>
bool RegisterComponent(std::string name, void (*describe)(ComponentRegistration<T>&)) {
  ComponentType type;
  type.name = std::move(name);
  type.type = typeid(T);
  type.clone = [](const Component& original) -> std::shared_ptr<Component> {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      auto copy = std::make_shared<T>();
      if constexpr (std::is_base_of_v<Behaviour, T>)
        copy->SetEnabled(static_cast<const Behaviour&>(original).Enabled());
      // Asked at copy time: the bases' registrations may run after this one.
      if (const ComponentType* self = TypeRegistry::Instance().Find(typeid(T))) self->CopySettings(original, *copy);
      return copy;
    } else {
      // A class that cannot be made afresh cannot be copied either.
      (void)original;
      return nullptr;
    }
  };
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    type.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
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

#define ORVANE_DETAIL_CONCAT2(a, b) a##b
#define ORVANE_DETAIL_CONCAT(a, b) ORVANE_DETAIL_CONCAT2(a, b)

// Test and benchmark programs define ORVANE_REGISTER_AT_LOAD: their own classes, in object files
// the program always links, register when the program loads, before its main registers the
// game's layers. The layers' own sources never do; their classes register through the lists.
#if defined(ORVANE_REGISTER_AT_LOAD) && ORVANE_REGISTER_AT_LOAD
#define ORVANE_DETAIL_REGISTER_AT_LOAD(Class)                                              \
  [[maybe_unused]] static const bool ORVANE_DETAIL_CONCAT(orvaneRegistered, __COUNTER__) = \
      (::Orvane::Engine::RegisterComponentType<Class>(), true);
#else
#define ORVANE_DETAIL_REGISTER_AT_LOAD(Class)
#endif

// Defines the class's registration, RegisterComponentType<Class>(), which its layer's list calls
// (engine/reflect/ModuleTypes.h); the block after the macro describes the class's settings through `r`.
#define ORVANE_REGISTER_COMPONENT(Class, Name)                                                     \
  template <>                                                                                      \
  struct Orvane::Engine::Reflect<Class> {                                                          \
    static void Describe(::Orvane::Engine::ComponentRegistration<Class>& r);                       \
  };                                                                                               \
  template <>                                                                                      \
  void Orvane::Engine::RegisterComponentType<Class>() {                                            \
    ::Orvane::Engine::RegisterComponent<Class>(Name, &::Orvane::Engine::Reflect<Class>::Describe); \
  }                                                                                                \
  ORVANE_DETAIL_REGISTER_AT_LOAD(Class)                                                            \
  void Orvane::Engine::Reflect<Class>::Describe([[maybe_unused]] ::Orvane::Engine::ComponentRegistration<Class>& r)
