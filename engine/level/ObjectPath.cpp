/*
 * Turns '/'-separated paths into objects and back. A path is split into names, then followed one
 * generation at a time, carrying along every object that matched so far, so that duplicates among
 * siblings all reach the caller.
 */
#include "engine/level/ObjectPath.h"

#include <string>

namespace Orvane::Engine {
namespace {

// Empty parts and "." are dropped: "Level//Cells/." gives "Level" and "Cells". The parts are views
// into `path`, so its text must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Starts at parts[first]; with no parts left, `current` comes back unchanged, which is how "."
// yields the starting object itself.
std::vector<GameObject*> Descend(std::vector<GameObject*> current, const std::vector<std::string_view>& parts,
                                 std::size_t first) {
  for (std::size_t i = first; i < parts.size() && !current.empty(); ++i) {
    std::vector<GameObject*> next;
    for (GameObject* object : current)
      for (const auto& child : object->Children())
        if (child->Name() == parts[i]) next.push_back(child.get());
    current = std::move(next);
  }
  return current;
}

}  // namespace

std::vector<GameObject*> FindChildrenByPath(GameObject& from, std::string_view path) {
  return Descend({&from}, Split(path), 0);
}

std::vector<GameObject*> FindByPath(const ReferenceScope& scope, std::string_view path) {
  if (scope.roots) {
    const auto parts = Split(path);
    // A list of roots has no single object that "." could mean, so such a path matches nothing
    // here.
    if (parts.empty()) return {};
    std::vector<GameObject*> current;
    for (const auto& root : *scope.roots)
      if (root && root->Name() == parts[0]) current.push_back(root.get());
    return Descend(std::move(current), parts, 1);
  }
  if (scope.root) return FindChildrenByPath(*scope.root, path);
  return {};
}

// Climbs from `object` to `root`, putting each name in front: for Collect under Points it builds
// "Collect", then "Points/Collect". The root's own name is left out, so FindChildrenByPath can
// follow the result from `root`.
std::string RelativePath(const GameObject& root, const GameObject& object) {
  std::string path;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (o == &root) return path.empty() ? "." : path;
    if (!path.empty()) path.insert(0, 1, '/');
    path.insert(0, o->Name());
  }
  return {};
}

}  // namespace Orvane::Engine
