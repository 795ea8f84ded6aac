#pragma once
// The one registry of component classes and their settings. Each class registers once: its
// name, how to create and copy it, how the container injects it, and every setting with its
// type, default, and the header, range and minimum that the editor shows. The level loader,
// the validator, the inspector, the dump and template copying all read this registry.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace YAML {
class Node;
class Emitter;
}  // namespace YAML

namespace Orvane::Engine {

class Container;
class GameObject;
class JsonWriter;
class ValueReader;
class ValueWriter;
struct FieldInfo;

// Old object records to their copies, for re-pointing references inside a copied tree.
class RemapTable {
 public:
  void Add(const Object& original, Object& copy) { map[original.Record().get()] = &copy; }
  Object* Find(const ObjectRecord* original) const {
    auto it = map.find(original);
    return it == map.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const ObjectRecord*, Object*> map;
};

// Type-erased access to one setting of one class. Value kinds add their operations here.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  // Re-points references that point inside a copied tree to the copies.
  virtual void Remap(Component& component, const RemapTable& table) const = 0;
  // The editor's inspector row for this setting; true when the designer changed it.
  virtual bool Inspect(Component& component, const struct FieldInfo& field) const = 0;
  // False for kinds of value that level data cannot hold.
  virtual bool IsLevelData() const = 0;
  // Reads the setting from level data, within the field's bounds; problems go to `reader`.
  virtual bool Read(Component& component, const YAML::Node& node, const FieldInfo& field,
                    ValueReader& reader) const = 0;
  virtual void Write(const Component& component, YAML::Emitter& out, const ValueWriter& writer) const = 0;
  virtual void WriteJson(const Component& component, JsonWriter& out, const ValueWriter& writer) const = 0;
};

struct FieldInfo {
  std::string name;
  std::string typeName;  // as shown to level designers: "integer", "reference to Transform", ...
  std::string header;    // editor group header shown above this setting, empty for none
  std::string group;     // the header of the group the setting belongs to (the last one above it)
  bool spaced = false;   // the inspector leaves a gap above it
  // An editor aid (debug drawing switches and colours, test values): its group's header names
  // Debug. A saved level writes one only when the designer changed it.
  bool debugOnly = false;
  // Shown in the inspector only while the true-or-false setting `field` of the same component
  // holds `value`; empty for always shown.
  struct Condition {
    std::string field;
    bool value = true;
  };
  std::optional<Condition> shownWhen;
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> above;  // exclusive lower bound: "expected an integer above 0"
  std::size_t minCount = 0;     // a list: the fewest entries it may have
  // A rule over the whole value beyond its bounds (a table's order, say): true when the value
  // keeps it, else the fault goes to the reader at the node. Called with the field's value.
  std::function<bool(const void* value, const YAML::Node& node, ValueReader& reader)> rule;
  std::string ruleText;  // the rule as designers read it
  std::string tooltip;
  std::string defaultText;   // the value a new component has, as level data writes it
  bool runtimeOnly = false;  // shown by the inspector, never read from level data
  // A text setting that is a composite format ("{0}/{1}") written with this many arguments:
  // the loader refuses a format the game cannot write.
  std::optional<std::size_t> formatArguments;
  // A list setting holds at most this many entries (drawing or walking it costs per entry).
  std::optional<std::size_t> maxItems;
  // A text setting that names an image of the level: the loader checks the file's place, kind
  // and declared size (engine/render/ImageFile.h).
  bool levelImage = false;
  std::shared_ptr<const FieldAccess> access;
  // Copies a plain member setting between two components of the class; empty for a field of a
  // settings record (the record is copied whole) and for values that cannot be copied.
  std::function<void(const Component& from, Component& to)> copy;
};

// Type-erased access to one piece of a component's runtime state: what a saved game keeps of it
// (as one word, engine/persist/StateWords.h) and what the dump shows (engine/persist/ValueJson.h).
class StateAccess {
 public:
  virtual ~StateAccess() = default;
  virtual void WriteJson(const Component& component, JsonWriter& out) const = 0;
  // Appends the value's word to `out`.
  virtual void WriteWord(const Component& component, std::string& out) const = 0;
  // Whether `word` is a value of this kind, without setting anything.
  virtual bool IsWord(std::string_view word) const = 0;
  // Sets the value from its word; false, with nothing changed, when it is not one.
  virtual bool ReadWord(Component& component, std::string_view word) const = 0;
  // False for state that is only shown: nothing can set it.
  virtual bool CanRestore() const = 0;
  virtual std::string Describe() const = 0;  // the kind of value, for messages: "integer"
};

// One piece of runtime state of a class, registered beside its settings (engine/reflect/Registration.h).
struct StateInfo {
  std::string name;
  bool saved = false;   // a saved game keeps it and a restore sets it
  bool dumped = false;  // the dump's "state" section shows it
  std::shared_ptr<const StateAccess> access;
};

struct EditorButton {
  std::string label;
  std::function<void(Component&)> run;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::optional<std::type_index> base;
  std::function<std::shared_ptr<Component>()> create;
  // A copy of a component of the class: made fresh, then given its settings (CopySettings) and,
  // for a behaviour, the enabled flag. Null for a class that cannot be made fresh.
  std::function<std::shared_ptr<Component>(const Component&)> clone;
  std::function<void(Component&, Container&)> inject;  // empty when the class has no Init
  std::vector<FieldInfo> fields;                       // this class's own settings, in order
  std::vector<EditorButton> buttons;
  // Assign this class's own settings records from one component to another, one per record.
  std::vector<std::function<void(const Component& from, Component& to)>> copies;
  std::vector<StateInfo> state;  // this class's own runtime state, in order
  // Runs once a restore has set the class's saved state: whatever derives from it is set again.
  std::function<void(Component&)> restored;

  // What `clone` gives a fresh component of the class (engine/reflect/Registration.h): the level
  // settings of the class and its registered bases, bases first, each record whole and each
  // plain member setting; runtime-only settings and all other state stay as `to` has them.
  void CopySettings(const Component& from, Component& to) const;

  // Own settings after those of the registered base classes.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  std::vector<const EditorButton*> AllButtons() const;
  // Own runtime state after that of the registered base classes.
  std::vector<const StateInfo*> AllState() const;
  const StateInfo* FindState(std::string_view stateName) const;
  // The restore hooks of the registered base classes, then the class's own.
  void Restored(Component& component) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  ComponentType& Add(ComponentType type);
  const ComponentType* Find(std::type_index type) const;
  const ComponentType* FindByName(std::string_view name) const;
  const std::map<std::string, const ComponentType*, std::less<>>& ByName() const { return byName; }
  // Counts the classes added: what is worked out from the registry stays true while it holds.
  std::uint64_t Generation() const { return generation; }

  // The class name for errors and dumps, registered or not.
  static std::string_view NameOf(std::type_index type);

  // Copies an object tree: objects, transforms, components and their settings; references
  // into the copied tree point at the copies. The copy is outside any scene.
  static std::unique_ptr<GameObject> CloneTree(const GameObject& original);

 private:
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType;
  std::map<std::string, const ComponentType*, std::less<>> byName;
  std::uint64_t generation = 0;
};

}  // namespace Orvane::Engine
