#pragma once
// A component lives on one scene object. Components are held by shared pointers so that a
// coroutine running a component's member function keeps the memory alive after the component
// is destroyed; every access to the object through a destroyed component throws instead.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace Orvane::Engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  ~Component() override;

  // The owning object; throws MissingObjectError once this component is destroyed.
  GameObject& GetGameObject() const;
  Transform& GetTransform() const;
  std::string Describe() const override;
  // The class name shown in errors, the inspector and dumps.
  std::string_view TypeName() const;
  // The class this component is an instance of, the key of its registration.
  std::type_index DynamicType() const { return typeid(*this); }

  // The owning object, or null for a component not yet attached or already gone.
  GameObject* OwnerOrNull() const { return IsAlive() ? owner : nullptr; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;

  // What the frame's walks over the whole scene look for, marked once by the class's own
  // constructor, so that a walk over every component of a large level tests a byte where it
  // would otherwise cast each one.
  enum Role : std::uint8_t { ROLE_RENDERER = 1, ROLE_UI_CANVAS = 2, ROLE_INPUT_PANEL = 4 };
  bool HasRole(Role role) const { return (roles & role) != 0; }

 protected:
  void AddRole(Role role) { roles = static_cast<std::uint8_t>(roles | role); }

  // A component is never copied as a C++ value: a copy of a template is made by its class's
  // registration (engine/reflect/Registration.h), which takes the registered settings and nothing else.
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner = nullptr;
  std::uint8_t roles = 0;
};

}  // namespace Orvane::Engine
