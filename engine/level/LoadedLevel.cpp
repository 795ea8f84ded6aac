/*
 * Looks up objects and templates of a level held outside any scene, remembers where each was
 * written, and hands the roots over to a scene. AddTo empties the root list, so Find reaches
 * nothing afterwards, while templates and recorded places remain.
 */
#include "engine/level/LoadedLevel.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/level/ObjectPath.h"

namespace Orvane::Engine {

GameObject* LoadedLevel::FindTemplate(std::string_view name) const {
  auto it = templates.find(name);
  return it == templates.end() ? nullptr : it->second.get();
}

GameObject* LoadedLevel::Find(std::string_view path) const {
  // With only roots in the scope, the path must begin with a root's own name.
  const auto found = FindByPath(ReferenceScope{&roots, nullptr}, path);
  return found.size() == 1 ? found.front() : nullptr;
}

const SourcePlace* LoadedLevel::PlaceOf(const Object& object) const {
  auto it = places.find(object.Record());
  return it == places.end() ? nullptr : &it->second;
}

void LoadedLevel::SetPlace(const Object& object, SourcePlace place) { places[object.Record()] = std::move(place); }

std::vector<GameObject*> LoadedLevel::AddTo(Scene& scene) {
  std::vector<GameObject*> added;
  added.reserve(roots.size());
  // Taken out first: adding wakes behaviours, and none of them may see a half-moved list.
  std::vector<std::unique_ptr<GameObject>> moving = std::move(roots);
  roots.clear();
  const bool editor = Application::IsEditor();
  // Null roots are skipped, and editor-only ones left in `moving` are destroyed when it goes out
  // of scope.
  for (auto& root : moving)
    if (root && (editor || !IsEditorOnly(*root))) added.push_back(&scene.Add(std::move(root)));
  return added;
}

void LoadedLevel::MarkEditorOnly(const GameObject& root) { editorOnly.insert(root.Record()); }

bool LoadedLevel::IsEditorOnly(const GameObject& root) const { return editorOnly.contains(root.Record()); }

}  // namespace Orvane::Engine
