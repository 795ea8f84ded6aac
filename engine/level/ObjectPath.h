#pragma once
// Finding objects by '/'-separated name paths inside level data. A path may match several
// objects when siblings share a name; callers treat more than one match as an error, so every
// match is returned.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace Orvane::Engine {

// The objects a path in level data can reach: the roots of a scene file, or the objects under
// one template or instance root.
struct ReferenceScope {
  const std::vector<std::unique_ptr<GameObject>>* roots = nullptr;
  GameObject* root = nullptr;
};

// Under `from`: "Points/Collect"; "." (or an empty path) is `from` itself.
std::vector<GameObject*> FindChildrenByPath(GameObject& from, std::string_view path);
// In a scope: from its roots' names when it has roots ("Level/Cells"), else under its root.
std::vector<GameObject*> FindByPath(const ReferenceScope& scope, std::string_view path);
// The path of `object` relative to `root` ("." for the root itself); empty when it is not under it.
std::string RelativePath(const GameObject& root, const GameObject& object);

}  // namespace Orvane::Engine
