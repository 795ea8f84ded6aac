/*
 * Keeps the process-wide table of registered component types, looked up by class or by name, and
 * copies object trees with its help. A type's own fields, state and buttons are joined with those
 * of its registered bases on every query, by walking the base links, so a base may register after
 * the classes derived from it. Copying a tree takes two passes: the first makes the objects and
 * components and notes which copy stands for which original, the second uses those notes to
 * re-point references among the settings.
 */
#include "engine/reflect/TypeRegistry.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Orvane::Engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

ComponentType& TypeRegistry::Add(ComponentType type) {
  // Held on the heap so that the returned reference and the pointer in byName stay valid while the
  // maps grow; byType owns the type.
  auto stored = std::make_unique<ComponentType>(std::move(type));
  ComponentType& ref = *stored;
  // Checked before either map changes, so a refused name leaves the registry as it was.
  if (byName.contains(ref.name)) throw std::logic_error("component class '" + ref.name + "' is registered twice");
  byName[ref.name] = &ref;
  byType[ref.type] = std::move(stored);
  ++generation;
  return ref;
}

const ComponentType* TypeRegistry::Find(std::type_index type) const {
  auto it = byType.find(type);
  return it == byType.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::FindByName(std::string_view name) const {
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

std::string_view TypeRegistry::NameOf(std::type_index type) {
  if (const ComponentType* registered = Instance().Find(type)) return registered->name;
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> names;
  std::lock_guard lock(mutex);
  // The returned view points into this map's string. Entries are never erased, and a rehash does
  // not move them, so the view outlives the lock.
  auto [it, inserted] = names.try_emplace(type);
  if (inserted) it->second = DemangledName(type.name());
  return it->second;
}

// Bases come first: a base with 2 fields and a class with 3 give the base's at 0 and 1, the
// class's at 2 to 4. An unregistered base ends the walk and adds nothing.
std::vector<const FieldInfo*> ComponentType::AllFields() const {
  std::vector<const FieldInfo*> all;
  if (base)
    if (const ComponentType* baseType = TypeRegistry::Instance().Find(*base)) all = baseType->AllFields();
  for (const FieldInfo& field : fields) all.push_back(&field);
  return all;
}

// The first match wins, so a base's field hides a derived one of the same name.
const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldInfo* field : AllFields())
    if (field->name == fieldName) return field;
  return nullptr;
}

void ComponentType::CopySettings(const Component& from, Component& to) const {
  if (base)
    if (const ComponentType* baseType = TypeRegistry::Instance().Find(*base)) baseType->CopySettings(from, to);
  for (const auto& copyRecord : copies) copyRecord(from, to);
  // Fields of a settings record carry no copy of their own, as the record was assigned whole
  // above.
  for (const FieldInfo& field : fields)
    if (field.copy && !field.runtimeOnly) field.copy(from, to);
}

std::vector<const StateInfo*> ComponentType::AllState() const {
  std::vector<const StateInfo*> all;
  if (base)
    if (const ComponentType* baseType = TypeRegistry::Instance().Find(*base)) all = baseType->AllState();
  for (const StateInfo& info : state) all.push_back(&info);
  return all;
}

const StateInfo* ComponentType::FindState(std::string_view stateName) const {
  for (const StateInfo* info : AllState())
    if (info->name == stateName) return info;
  return nullptr;
}

// Bases run first, so a class's own method finds its base part already restored.
void ComponentType::Restored(Component& component) const {
  if (base)
    if (const ComponentType* baseType = TypeRegistry::Instance().Find(*base)) baseType->Restored(component);
  if (restored) restored(component);
}

std::vector<const EditorButton*> ComponentType::AllButtons() const {
  std::vector<const EditorButton*> all;
  if (base)
    if (const ComponentType* baseType = TypeRegistry::Instance().Find(*base)) all = baseType->AllButtons();
  for (const EditorButton& button : buttons) all.push_back(&button);
  return all;
}

namespace {

std::unique_ptr<GameObject> CopyObjects(const GameObject& original, RemapTable& table,
                                        std::vector<std::pair<const Component*, Component*>>& copied) {
  auto copy = std::make_unique<GameObject>(original.Name());
  copy->SetLayer(original.Layer());
  copy->SetActive(original.ActiveSelf());
  const Transform& t = original.GetTransform();
  copy->GetTransform().SetLocalPosition(t.LocalPosition());
  copy->GetTransform().SetLocalRotation(t.LocalRotation());
  copy->GetTransform().SetLocalScale(t.LocalScale());
  table.Add(original, *copy);
  table.Add(original.GetTransform(), copy->GetTransform());
  for (const auto& component : original.Components()) {
    // typeid of a reference gives the component's actual class, which picks the clone that makes
    // the full derived object.
    const Component& held = *component;
    const ComponentType* type = TypeRegistry::Instance().Find(typeid(held));
    if (!type || !type->clone)
      throw std::logic_error("cannot copy " + component->Describe() + ": its class is not registered");
    std::shared_ptr<Component> clone = type->clone(*component);
    if (!clone) throw std::logic_error("cannot copy " + component->Describe() + ": its class cannot be copied");
    table.Add(*component, *clone);
    // Both pointers are taken before the move below hands the clone to the new object.
    copied.emplace_back(component.get(), clone.get());
    copy->AttachComponent(std::move(clone));
  }
  for (const auto& child : original.Children()) copy->AdoptChild(CopyObjects(*child, table, copied));
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> TypeRegistry::CloneTree(const GameObject& original) {
  RemapTable table;
  std::vector<std::pair<const Component*, Component*>> copied;
  auto copy = CopyObjects(original, table, copied);
  // Must wait for the whole tree: a first child's setting may refer to the second child, whose
  // copy enters the table later.
  for (auto& [source, clone] : copied) {
    const ComponentType* type = Instance().Find(typeid(*source));
    for (const FieldInfo* field : type->AllFields())
      if (field->access) field->access->Remap(*clone, table);
  }
  return copy;
}

}  // namespace Orvane::Engine
