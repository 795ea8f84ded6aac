#pragma once
// A scene object: a name, a layer, an active flag, one transform, an ordered list of components
// and its children, which it owns. An object either belongs to a scene (its behaviours receive
// callbacks) or is a template held outside any scene, which can be copied into one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Orvane::Engine {

class Scene;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  // '/'-separated names from the root: "Level/Cells/Cell_0_1".
  std::string Path() const;
  std::string Describe() const override { return "object '" + Path() + "'"; }

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }
  Scene* GetScene() const { return scene; }
  GameObject* Parent() const;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  // Marked for destruction at the end of the frame (or at once for templates).
  bool IsPendingDestroy() const { return pendingDestroy; }

  // Adds a component; on a scene object that is active its behaviour is woken at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }
  void AttachComponent(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) found.push_back(typed);
    return found;
  }
  // This object's T or the nearest ancestor's.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->Parent())
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  // Every T on this object and its descendants, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

  std::size_t ChildCount() const { return children.size(); }
  GameObject& GetChild(std::size_t index) const { return *children.at(index); }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
  GameObject* FindChild(std::string_view path) const;
  // Creates an empty child object (in this object's scene, if any).
  GameObject& CreateChild(std::string childName);
  // Moves this object under `newParent` (null: to the root of its scene). Keeps its world
  // position when `worldPositionStays`.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);

  // Takes ownership of `child` as the last child.
  GameObject& AdoptChild(std::unique_ptr<GameObject> child);

 private:
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) found.push_back(typed);
    for (const auto& child : children) child->template CollectInChildren<T>(found, includeInactive);
  }
  std::unique_ptr<GameObject> Release(GameObject& child);
  void RefreshActive();
  void EnterScene(Scene& s);
  void MarkDestroyedRecursive();

  std::string name;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;  // only scene objects are ever active
  bool pendingDestroy = false;
  Scene* scene = nullptr;
  Transform transform;
  std::vector<std::shared_ptr<Component>> components;
  std::vector<std::unique_ptr<GameObject>> children;
};

template <class T>
T* Component::GetComponent() const {
  return GetGameObject().GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return GetGameObject().GetComponentInParent<T>();
}

// True when `a` comes before `b` in a depth-first walk of the scene: parents before children,
// siblings and the components of one object in their order. Lists kept in enabling order (the
// enabled cameras, the input panels) are put back in scene order with it.
bool ComesFirstInScene(const Component& a, const Component& b);

}  // namespace Orvane::Engine
