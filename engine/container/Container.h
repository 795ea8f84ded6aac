#pragma once
// The dependency-injection container. Bindings say which contracts (a class, its interfaces,
// or both) a provider answers, how the instance comes to be (a new plain object, an existing
// instance, a component of a new object made from a template, a method) and when (single
// instance, at start or on first request). A class takes its services only through its
// `Init(...)` method; the parameter types are deduced and each is resolved (a pointer parameter
// is optional and receives null when nothing binds its type). A missing binding
// throws ResolveError naming the class that asked and the type it asked for.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace Orvane::Engine {

class GameObject;
class Component;
class Scene;

class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plain objects that take part in the container's initialise step, called once after start-up.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};
// Plain objects ticked once per frame after the behaviours' updates.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};
template <class T>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual T& Create() = 0;
};

class Container;

namespace Detail {
template <class T>
std::string_view TypeNameOf() {
  static const std::string name = DemangledName(typeid(T).name());
  return name;
}
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class M>
struct InitTraits;
template <class C, class... P>
struct InitTraits<void (C::*)(P...)> {
  using Owner = C;
  using Params = std::tuple<P...>;
};
}  // namespace Detail

class Container {
 public:
  struct Binding {
    std::vector<std::type_index> contracts;
    std::unordered_map<std::type_index, std::function<void*(void*)>> casts;  // concrete → contract
    std::type_index concrete = typeid(void);
    std::string concreteName;
    std::function<void*(Container&)> create;  // makes the instance (or finds it)
    bool single = true;
    bool nonLazy = false;
    bool creating = false;
    void* instance = nullptr;
    std::shared_ptr<void> owned;
    std::optional<std::type_index> onlyInto;  // supplied only when injecting into this class
    std::shared_ptr<ObjectRecord> record;     // for scene instances: to notice they are gone
  };

  template <class T>
  class BindingBuilder {
   public:
    BindingBuilder(Container& c, std::size_t i) : container(&c), index(i) {}
    BindingBuilder& AsSingle() {
      B().single = true;
      return *this;
    }
    BindingBuilder& AsTransient() {
      B().single = false;
      return *this;
    }
    // Created when the container starts rather than on first request.
    BindingBuilder& NonLazy() {
      B().nonLazy = true;
      return *this;
    }
    BindingBuilder& FromInstance(T& instance) {
      B().instance = &instance;
      if constexpr (std::is_base_of_v<Object, T>) B().record = instance.Record();
      B().create = [p = &instance](Container&) -> void* { return p; };
      return *this;
    }
    // A new object from `templateObject`; the instance is the T on its root.
    BindingBuilder& FromComponentInNewPrefab(const GameObject& templateObject) {
      B().create = [t = &templateObject](Container& c) -> void* { return c.NewPrefabComponent<T>(*t); };
      return *this;
    }
    BindingBuilder& FromMethod(std::function<T*(Container&)> method) {
      B().create = [m = std::move(method)](Container& c) -> void* { return m(c); };
      return *this;
    }
    template <class Into>
    BindingBuilder& WhenInjectedInto() {
      B().onlyInto = std::type_index(typeid(Into));
      return *this;
    }

   private:
    Binding& B() { return container->bindings[index]; }
    Container* container;
    std::size_t index;
  };

  explicit Container(Scene* scene = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Scene* GetScene() const { return scene; }

  // Bound by its own class.
  template <class T>
  BindingBuilder<T> Bind() {
    return AddBinding<T, T>(false);
  }
  // Bound by the listed interfaces only.
  template <class T, class... Interfaces>
  BindingBuilder<T> BindInterfacesTo() {
    return AddBinding<T, Interfaces...>(false);
  }
  // Bound by the listed interfaces and by its own class.
  template <class T, class... Interfaces>
  BindingBuilder<T> BindInterfacesAndSelfTo() {
    return AddBinding<T, T, Interfaces...>(false);
  }
  // An instance bound at run time (a cached instance): every later request gets it.
  template <class T, class... Contracts>
  void BindInstance(T& instance) {
    if constexpr (sizeof...(Contracts) == 0)
      AddBinding<T, T>(true).FromInstance(instance);
    else
      AddBinding<T, Contracts...>(true).FromInstance(instance);
  }

  template <class T>
  T& Resolve() {
    void* found = ResolveRaw(typeid(T), Detail::TypeNameOf<T>());
    return *static_cast<T*>(found);
  }
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(TryResolveRaw(typeid(T)));
  }
  template <class T>
  bool HasBinding() const {
    return index.contains(typeid(T));
  }

  // Calls `object.Init(...)` with every parameter resolved.
  template <class T>
  void CallInit(T& object) {
    if constexpr (requires { &T::Init; }) {
      AskingScope scope(*this, typeid(T), Detail::TypeNameOf<T>());
      CallWith(object, &T::Init);
    }
  }
  // Creates a plain object, injects it and owns it for the container's life.
  template <class T>
  T& Instantiate() {
    auto created = std::make_shared<T>();
    CallInit(*created);
    T& ref = *created;
    ownedObjects.push_back(std::move(created));
    return ref;
  }

  // Keeps a plain object made by a binding's method alive for the container's life.
  template <class T>
  T& Own(std::shared_ptr<T> object) {
    T& ref = *object;
    ownedObjects.push_back(std::move(object));
    return ref;
  }

  // Injects every component of the object tree (inactive objects included), in tree order.
  void InjectGameObject(GameObject& root);
  void Inject(Component& component);
  // Copies a template into the scene at a position and rotation under `parent`, then injects it.
  GameObject& InstantiatePrefab(const GameObject& templateObject, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent);
  GameObject& InstantiatePrefab(const GameObject& templateObject, GameObject* parent = nullptr);

  // Binds a scene component by its own concrete class (the class it was created as), so that
  // a scene can offer one of its objects to the container without an installer naming it.
  void BindComponentByClass(Component& component);

  // The start of the container, in two steps with the injection of the scene between them:
  // CreateNonLazy creates the single instances marked NonLazy in binding order; Initialize then
  // calls Initialize on every initialisable in binding order (once) and collects the tickables.
  // Start does both at once, for containers without a scene to inject.
  void CreateNonLazy();
  void Initialize();
  void Start();
  // Ticks every tickable in binding order; the scene calls this once per frame.
  void Tick();

 private:
  template <class T>
  friend class BindingBuilder;

  struct AskingScope {
    AskingScope(Container& c, std::type_index type, std::string_view name) : container(c) {
      container.asking.push_back({type, std::string(name)});
    }
    ~AskingScope() { container.asking.pop_back(); }
    Container& container;
  };
  struct Asker {
    std::type_index type;
    std::string name;
  };

  template <class T, class... Contracts>
  BindingBuilder<T> AddBinding(bool front) {
    Binding binding;
    binding.concrete = typeid(T);
    binding.concreteName = std::string(Detail::TypeNameOf<T>());
    (AddContract<T, Contracts>(binding), ...);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> && !std::is_base_of_v<Component, T>)
      binding.create = [](Container& c) -> void* { return &c.Instantiate<T>(); };
    bindings.push_back(std::move(binding));
    const std::size_t at = bindings.size() - 1;
    for (const auto& contract : bindings[at].contracts) {
      auto& list = index[contract];
      if (front)
        list.insert(list.begin(), at);
      else
        list.push_back(at);
    }
    return BindingBuilder<T>(*this, at);
  }
  template <class T, class Contract>
  void AddContract(Binding& binding) {
    static_assert(std::is_base_of_v<Contract, T> || std::is_same_v<Contract, T>,
                  "a contract must be a base of the bound class");
    binding.contracts.push_back(typeid(Contract));
    binding.casts[typeid(Contract)] = [](void* p) -> void* { return static_cast<Contract*>(static_cast<T*>(p)); };
  }

  template <class T, class C, class... P>
  void CallWith(T& object, void (C::*method)(P...)) {
    (object.*method)(ResolveParameter<P>()...);
  }
  template <class P>
  decltype(auto) ResolveParameter() {
    using Bare = std::remove_cvref_t<std::remove_pointer_t<P>>;
    if constexpr (std::is_same_v<Bare, Container>)
      return static_cast<P>(*this);
    else if constexpr (std::is_pointer_v<P>)
      return TryResolve<Bare>();  // a pointer parameter is an optional service: null when unbound
    else if constexpr (Detail::IsHandle<Bare>::value)
      return Bare(Resolve<std::remove_cvref_t<decltype(*std::declval<Bare>())>>());
    else
      return static_cast<P>(Resolve<Bare>());
  }

  template <class T>
  T* NewPrefabComponent(const GameObject& templateObject);
  Component* FindComponentOfType(GameObject& root, std::type_index type);

  void* ResolveRaw(std::type_index type, std::string_view typeName);
  void* TryResolveRaw(std::type_index type);
  Binding* FindBinding(std::type_index type);
  void* InstanceOf(Binding& binding);
  void* Cast(Binding& binding, void* concrete, std::type_index contract);

  Scene* scene;
  std::deque<Binding> bindings;  // a deque: bindings added while one is being created keep the others in place
  std::unordered_map<std::type_index, std::vector<std::size_t>> index;
  std::vector<Asker> asking;
  std::vector<std::shared_ptr<void>> ownedObjects;
  std::vector<std::pair<std::size_t, ITickable*>> tickables;
  bool nonLazyCreated = false;
  bool initialized = false;
};

}  // namespace Orvane::Engine

#include "engine/core/GameObject.h"

namespace Orvane::Engine {
template <class T>
T* Container::NewPrefabComponent(const GameObject& templateObject) {
  GameObject& created = InstantiatePrefab(templateObject);
  T* component = created.GetComponent<T>();
  if (!component)
    throw ResolveError("the template '" + templateObject.Name() + "' has no " + std::string(Detail::TypeNameOf<T>()) +
                       " on its root");
  return component;
}
}  // namespace Orvane::Engine
