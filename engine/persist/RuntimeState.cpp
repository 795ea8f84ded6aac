/*
 * Carries the registered state of components between a scene and two outputs: a list of saved
 * pieces, each one word, and the JSON dump. CaptureState and WriteStateJson walk the scene depth
 * first, a parent before its children, and take a component's pieces from StateOf, which remembers
 * them by class. CheckState and RestoreState go the other way: Find turns a piece's path, class
 * and name back into a live component, and a piece it cannot place is skipped. CheckState sets
 * nothing, so it can run before RestoreState, which writes into components as it goes.
 */
#include "engine/persist/RuntimeState.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/persist/DumpSections.h"
#include "engine/persist/JsonWriter.h"
#include "engine/persist/StateDump.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Engine {
namespace {

// The registered state of a class, its bases' first, worked out once a class: a save and a dump
// visit every component of the scene.
struct ClassState {
  // Stays null, with both lists empty, for a class the registry does not know, so test a list
  // before reading through `type`.
  const ComponentType* type = nullptr;
  std::vector<const StateInfo*> saved;
  std::vector<const StateInfo*> dumped;
};

template <class Visit>
void ForEachState(const ComponentType& type, Visit&& visit);

// The cache holds pointers obtained from the registry, so it is emptied once the registry's
// generation has moved on. The returned reference survives later insertions into the map but not
// that clearing.
const ClassState& StateOf(const Component& component) {
  static std::unordered_map<const std::type_info*, ClassState> classes;
  static std::uint64_t generation = 0;
  const TypeRegistry& registry = TypeRegistry::Instance();
  if (generation != registry.Generation()) {
    classes.clear();
    generation = registry.Generation();
  }
  const std::type_info& id = typeid(component);
  const auto [found, added] = classes.try_emplace(&id);
  // Named apart from the structured binding, which clang 14's lambdas cannot capture.
  auto& state = found->second;
  if (added)
    if (const ComponentType* type = registry.Find(std::type_index(id))) {
      state.type = type;
      ForEachState(*type, [&](const StateInfo& info) {
        if (info.saved) state.saved.push_back(&info);
        if (info.dumped) state.dumped.push_back(&info);
      });
    }
  return state;
}

// Visits the class's state, its registered bases' first, without gathering it.
template <class Visit>
void ForEachState(const ComponentType& type, Visit&& visit) {
  // A base that is named but not registered ends the climb: its own bases are not looked for.
  if (type.base)
    if (const ComponentType* base = TypeRegistry::Instance().Find(*type.base)) ForEachState(*base, visit);
  for (const StateInfo& info : type.state) visit(info);
}

const StateInfo* FindState(const ComponentType& type, std::string_view name) {
  const StateInfo* found = nullptr;
  ForEachState(type, [&](const StateInfo& info) {
    // ForEachState cannot stop early, so `!found` keeps the first match: the base's piece when a
    // base and a derived class use the same name.
    if (!found && info.name == name) found = &info;
  });
  return found;
}

// Recurses up to the root before adding anything, so Storehouse under Cells under Level gives
// "Level", then "/Cells", then "/Storehouse". It only appends; the caller clears `out`.
void AppendPath(const GameObject& object, std::string& out) {
  if (const GameObject* parent = object.Parent()) {
    AppendPath(*parent, out);
    out += '/';
  }
  out += object.Name();
}

template <class Visit>
void ForEachObject(const GameObject& object, Visit& visit) {
  visit(object);
  for (const auto& child : object.Children()) ForEachObject(*child, visit);
}

template <class Visit>
void ForEachObject(const Scene& scene, Visit&& visit) {
  for (const auto& root : scene.Roots()) ForEachObject(*root, visit);
}

Component* FirstActive(const GameObject& object, const ComponentType& type) {
  // An inactive object ends the search of its whole subtree. Below, the class must match exactly:
  // a component of a derived class is passed over.
  if (!object.ActiveInHierarchy()) return nullptr;
  for (const auto& component : object.Components())
    if (component->DynamicType() == type.type) return component.get();
  for (const auto& child : object.Children())
    if (Component* found = FirstActive(*child, type)) return found;
  return nullptr;
}

// Find fills all three members or none, so testing `info` is enough.
struct Target {
  Component* component = nullptr;
  const ComponentType* type = nullptr;
  const StateInfo* info = nullptr;
};

// The piece `saved` names in `scene`, when the scene still has it and keeps it.
Target Find(const Scene& scene, const SavedState& saved) {
  Target target;
  const ComponentType* type = TypeRegistry::Instance().FindByName(saved.component);
  if (!type) return target;
  Component* component = nullptr;
  // Only the empty path asks for an active object; a given path makes no such test here, as
  // CaptureState also records pieces of inactive objects.
  if (saved.path.empty()) {
    for (const auto& root : scene.Roots())
      if ((component = FirstActive(*root, *type))) break;
  } else if (const GameObject* object = scene.Find(saved.path)) {
    for (const auto& candidate : object->Components())
      if (candidate->DynamicType() == type->type) {
        component = candidate.get();
        break;
      }
  }
  const StateInfo* info = component ? FindState(*type, saved.name) : nullptr;
  if (!info || !info->saved) return target;
  return {component, type, info};
}

}  // namespace

void CaptureState(const Scene& scene, std::vector<SavedState>& out) {
  std::size_t count = 0;
  ForEachObject(scene, [&](const GameObject& object) {
    for (const auto& component : object.Components()) {
      const ClassState& state = StateOf(*component);
      for (const StateInfo* info : state.saved) {
        // Existing elements are overwritten in place so that their strings keep their buffers.
        // With 5 old pieces and 3 new ones, the first 3 are rewritten and the resize below drops
        // the other 2.
        if (count == out.size()) out.emplace_back();
        SavedState& saved = out[count++];
        saved.path.clear();
        AppendPath(object, saved.path);
        saved.component.assign(state.type->name);
        saved.name.assign(info->name);
        saved.word.clear();
        info->access->WriteWord(*component, saved.word);
      }
    }
  });
  out.resize(count);
}

std::optional<std::string> CheckState(const Scene& scene, const std::vector<SavedState>& state) {
  for (const SavedState& saved : state) {
    const Target target = Find(scene, saved);
    if (target.info && !target.info->access->IsWord(saved.word))
      return fmt::format("its {}.{} of '{}' is '{}', not a value of kind {}", saved.component, saved.name, saved.path,
                         saved.word, target.info->access->Describe());
  }
  return std::nullopt;
}

std::size_t RestoreState(Scene& scene, const std::vector<SavedState>& state) {
  std::vector<std::pair<Component*, const ComponentType*>> set;
  std::size_t count = 0;
  for (const SavedState& saved : state) {
    const Target target = Find(scene, saved);
    // A word the piece refuses is passed over and not counted; the pieces after it are still set.
    if (!target.info || !target.info->access->ReadWord(*target.component, saved.word)) continue;
    ++count;
    // A list searched in order, not a map, because the hooks run in the order of first setting:
    // pieces of A, B, A give the hooks A, B and a count of 3.
    const auto seen =
        std::find_if(set.begin(), set.end(), [&](const auto& entry) { return entry.first == target.component; });
    if (seen == set.end()) set.emplace_back(target.component, target.type);
  }
  // Hooks wait until the last piece is set, so a hook that looks at another component finds its
  // restored values too.
  for (const auto& [component, type] : set) type->Restored(*component);
  return count;
}

void WriteStateJson(JsonWriter& json, const Scene& scene) {
  json.BeginObject();
  std::string path;
  ForEachObject(scene, [&](const GameObject& object) {
    bool opened = false;
    for (const auto& component : object.Components()) {
      const ClassState& state = StateOf(*component);
      if (state.dumped.empty()) continue;
      // The member is opened at the first component with dumped state, so an object without one
      // leaves no empty member behind.
      if (!opened) {
        path.clear();
        AppendPath(object, path);
        json.Key(path).BeginObject();
        opened = true;
      }
      json.Key(state.type->name).BeginObject();
      for (const StateInfo* info : state.dumped) {
        json.Key(info->name);
        info->access->WriteJson(*component, json);
      }
      json.EndObject();
    }
    if (opened) json.EndObject();
  });
  json.EndObject();
}

void RegisterRuntimeStateDumpSections() {
  StateDump::RegisterSection("state", [](JsonWriter& json, Scene& scene) { WriteStateJson(json, scene); });
}

}  // namespace Orvane::Engine
