#pragma once
// A setting that names a template: an object tree held outside the scene (by the loaded level)
// whose root can be created many times. TemplateRef<Level> names a template whose root carries
// a Level; TemplateRef<> any template. Level data write the template's name: `levelPrefab: level`.
// Copies of a TemplateRef share one binding, so copies made while a level is still loading
// (instances copied from templates) see the template once the loader binds it.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"

namespace Orvane::Engine {

template <class T = GameObject>
class TemplateRef {
 public:
  TemplateRef() = default;
  TemplateRef(std::string name, GameObject& root)
      : name(std::move(name)), root(std::make_shared<Handle<GameObject>>(&root)) {}
  // A reference by name, bound later with Bind (by the level loader).
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved; the check misses moves in templates.
  static TemplateRef Named(std::string name) {
    TemplateRef ref;
    ref.name = std::move(name);
    ref.root = std::make_shared<Handle<GameObject>>();
    return ref;
  }
  // Binds this reference and every copy of it.
  void Bind(GameObject& target) const {
    if (root) *root = Handle<GameObject>(&target);
  }

  const std::string& Name() const { return name; }
  bool IsSet() const { return root && root->IsSet(); }
  // True while the template exists.
  explicit operator bool() const { return root && static_cast<bool>(*root); }
  // The template's root; throws MissingObjectError when none is set or the template is gone.
  GameObject& Root() const { return RootHandle().Get(); }
  const Handle<GameObject>& RootHandle() const {
    static const Handle<GameObject> none;
    return root ? *root : none;
  }
  // The T on the template's root, or null when there is none (or no template).
  T* Get() const {
    GameObject* object = RootHandle().TryGet();
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
      return object;
    else
      return object->GetComponent<T>();
  }
  void Reset() {
    name.clear();
    root.reset();
  }

  friend bool operator==(const TemplateRef& a, const TemplateRef& b) {
    return a.name == b.name && a.RootHandle() == b.RootHandle();
  }

 private:
  std::string name;
  std::shared_ptr<Handle<GameObject>> root;
};

}  // namespace Orvane::Engine
