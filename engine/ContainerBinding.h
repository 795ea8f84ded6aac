#pragma once
// Makes one component of the scene known to the container by its own class, the way a scene
// offers an object that no installer names (the scene's single screen switcher, say). It is a
// scene installer, so it binds in the scene's installer order.
//
// A class may also be offered under interfaces of its own: the code that owns the class
// declares them once, with a namespace-scope `ContainerBinding::AlsoAs<Class, Interface...>`,
// and every ContainerBinding of a component of exactly that class binds it under them as well.
#include <typeindex>
#include <typeinfo>

#include "engine/Container.h"
#include "engine/Installer.h"
#include "engine/Object.h"
#include "engine/Registration.h"

namespace Orvane::Engine {

class ContainerBinding : public MonoInstaller {
 public:
  using ContractBinder = void (*)(Container&, Component&);

  template <class T, class... Interfaces>
  struct AlsoAs {
    AlsoAs() {
      AddContracts(typeid(T), [](Container& container, Component& component) {
        container.BindInterfacesTo<T, Interfaces...>().FromInstance(dynamic_cast<T&>(component));
      });
    }
  };
  // Called at static initialisation by AlsoAs; not thread-safe.
  static void AddContracts(std::type_index type, ContractBinder binder);

  void SetComponent(Component& value) { component = Handle<Component>(value); }
  // Throws MissingObjectError when the setting is empty or its component is gone.
  void InstallBindings(Container& container) override;

 private:
  ORVANE_REFLECTED;
  Handle<Component> component;
};

}  // namespace Orvane::Engine
