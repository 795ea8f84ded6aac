/*
 * Maintains the object tree: ownership of children, transform links, scene membership and the
 * cached activeInHierarchy flag. The parent is read from the transform while ownership sits in the
 * children vectors, so attaching and detaching must change both. When a subtree is adopted into a
 * scene, its behaviours are registered first; RefreshActive then recomputes the flag from the top
 * down and has the scene refresh the behaviours it affects. ComesFirstInScene orders two
 * components by their place in this tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace Orvane::Engine {

GameObject::GameObject(std::string name) : name(std::move(name)), transform(*this) {}

GameObject::~GameObject() {
  // Children first, so their handles see them gone before their parent.
  children.clear();
  // Components are shared and may outlive this object; clearing the back pointer makes OwnerOrNull
  // return null instead of a dangling address.
  for (auto& component : components) component->owner = nullptr;
}

std::string GameObject::Path() const {
  const GameObject* p = Parent();
  return p ? p->Path() + "/" + name : name;
}

GameObject* GameObject::Parent() const {
  Transform* parentTransform = transform.Parent();
  return parentTransform ? &parentTransform->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const GameObject* p = Parent();
  // Uses the parent's cached flag, so a parent must be refreshed before its children. A template
  // has no scene and stays inactive whatever activeSelf says.
  const bool now = scene && activeSelf && (!p || p->activeInHierarchy) && !pendingDestroy;
  const bool changed = now != activeInHierarchy;
  activeInHierarchy = now;
  // Descendants depend on this object only through activeInHierarchy, so an unchanged flag ends
  // the walk here.
  if (!changed) return;
  // Callbacks may add components or children; walk copies of both lists.
  if (scene) {
    // The copied shared pointers also keep each component's memory while callbacks run; the
    // IsAlive test skips one destroyed by an earlier callback.
    auto snapshot = components;
    for (auto& component : snapshot)
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && component->IsAlive())
        scene->RefreshBehaviour(*behaviour);
  }
  std::vector<GameObject*> kids;
  kids.reserve(children.size());
  for (auto& child : children) kids.push_back(child.get());
  for (GameObject* child : kids) child->RefreshActive();
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
  if (component->owner) throw std::logic_error("component " + component->Describe() + " already has an object");
  component->owner = this;
  Component* attached = component.get();
  components.push_back(std::move(component));
  if (scene)
    if (auto* behaviour = dynamic_cast<Behaviour*>(attached)) {
      // Outside a scene this is skipped, and EnterScene registers the behaviour later.
      scene->Register(*behaviour);
      scene->RefreshBehaviour(*behaviour);
    }
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* found = transform.Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

GameObject& GameObject::CreateChild(std::string childName) {
  return AdoptChild(std::make_unique<GameObject>(std::move(childName)));
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject& ref = *child;
  // The size is read before the push, so transform and owner list agree on the index: with two
  // children present, the new one gets 2.
  transform.AttachChild(child->transform, children.size());
  children.push_back(std::move(child));
  // Must precede RefreshActive, which keeps an object without a scene inactive.
  if (scene && !ref.scene) ref.EnterScene(*scene);
  ref.RefreshActive();
  return ref;
}

std::unique_ptr<GameObject> GameObject::Release(GameObject& child) {
  auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children.end()) return nullptr;
  // Ownership is moved out first; erasing the slot while it still held the child would destroy it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  children.erase(it);
  transform.DetachChild(child.transform);
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == Parent()) return;
  // Climbs from the new parent to its root; meeting this object there would mean a cycle, with the
  // subtree owning itself.
  for (GameObject* p = newParent; p; p = p->Parent())
    if (p == this) throw std::logic_error("cannot move " + Describe() + " under its own descendant");
  // Taken before the links change, because these values are written back under the new parent.
  // Scale is not restored.
  const glm::vec3 worldPosition = transform.Position();
  const glm::quat worldRotation = transform.Rotation();
  std::unique_ptr<GameObject> self;
  if (GameObject* old = Parent())
    self = old->Release(*this);
  else if (scene)
    self = scene->TakeRoot(*this);
  if (!self) throw std::logic_error("cannot re-parent " + Describe() + ": it has no owner");
  if (newParent) {
    newParent->transform.AttachChild(transform, newParent->children.size());
    newParent->children.push_back(std::move(self));
  } else if (scene) {
    scene->roots.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform.SetPosition(worldPosition);
    transform.SetRotation(worldRotation);
  }
  RefreshActive();
}

void GameObject::EnterScene(Scene& s) {
  // Every object of the subtree knows its scene before any behaviour of it wakes.
  scene = &s;
  for (auto& component : components)
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) s.Register(*behaviour);
  for (auto& child : children) child->EnterScene(s);
}

void GameObject::MarkDestroyedRecursive() {
  // RefreshActive reads this flag, so a marked object cannot become active again.
  pendingDestroy = true;
  for (auto& component : components)
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->destroyed = true;
  for (auto& child : children) child->MarkDestroyedRecursive();
}

namespace {

// The index of `object` among its siblings (the scene's roots for a root).
std::size_t SiblingIndex(const GameObject& object) {
  const GameObject* parent = object.Parent();
  if (parent) {
    const auto& children = parent->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i].get() == &object) return i;
  } else if (const Scene* scene = object.GetScene()) {
    const auto& roots = scene->Roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == &object) return i;
  }
  return 0;
}

std::size_t ComponentIndex(const Component& component) {
  const auto& components = component.GetGameObject().Components();
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &component) return i;
  return 0;
}

}  // namespace

bool ComesFirstInScene(const Component& a, const Component& b) {
  const GameObject* objectA = &a.GetGameObject();
  const GameObject* objectB = &b.GetGameObject();
  if (objectA == objectB) return ComponentIndex(a) < ComponentIndex(b);
  const auto levelOf = [](const GameObject* object) {
    std::size_t level = 0;
    for (; object->Parent(); object = object->Parent()) ++level;
    return level;
  };
  // Roots are level 0. For Level/Cells/Cell_0 against Level/UI the levels are 2 and 1: the first
  // climbs to Level/Cells, the parents then match, and the sibling order of Cells and UI decides.
  std::size_t levelA = levelOf(objectA);
  std::size_t levelB = levelOf(objectB);
  // An object holding the other comes first: its components are walked before its children.
  for (; levelA > levelB; --levelA) objectA = objectA->Parent();
  // A climbed onto B's object, so B sits on an ancestor and comes first; the mirrored test below
  // returns true.
  if (objectA == objectB) return false;
  for (; levelB > levelA; --levelB) objectB = objectB->Parent();
  if (objectA == objectB) return true;
  // Up to the first ancestors that are siblings.
  while (objectA->Parent() != objectB->Parent()) {
    objectA = objectA->Parent();
    objectB = objectB->Parent();
  }
  // Two different roots share the null parent, so the loop ends for them too and their order among
  // the scene's roots decides.
  return SiblingIndex(*objectA) < SiblingIndex(*objectB);
}

}  // namespace Orvane::Engine
