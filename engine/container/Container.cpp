/*
 * Answers requests for a type by finding a binding, creating or reusing its instance and adjusting
 * the pointer to the contract asked for. The index maps each contract to positions in the
 * bindings, and the asking stack names the class whose Init is being filled, which steers
 * restricted bindings and error texts. Creating an instance can come back here for its own
 * services, so bindings may be added midway. At start-up CreateNonLazy runs before Initialize,
 * which collects what Tick later calls.
 */
#include "engine/container/Container.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Engine {

Container::Container(Scene* scene) : scene(scene) {}

Container::~Container() = default;

// The first eligible binding in list order wins, so one that BindInstance puts at the front hides
// older ones. A binding restricted to a class is skipped when another class asks, or when nobody
// is on the asking stack.
Container::Binding* Container::FindBinding(std::type_index type) {
  auto it = index.find(type);
  if (it == index.end()) return nullptr;
  const std::optional<std::type_index> into =
      asking.empty() ? std::nullopt : std::optional<std::type_index>(asking.back().type);
  for (std::size_t at : it->second) {
    Binding& binding = bindings[at];
    if (binding.onlyInto && binding.onlyInto != into) continue;
    return &binding;
  }
  return nullptr;
}

// An interface may sit at a different address inside the object, so the stored cast must run on
// the concrete pointer. Bindings from BindComponentByClass have no casts and pass their pointer
// through unchanged.
void* Container::Cast(Binding& binding, void* concrete, std::type_index contract) {
  auto it = binding.casts.find(contract);
  return it == binding.casts.end() ? concrete : it->second(concrete);
}

// The record is checked before the cached pointer, so a destroyed scene object raises an error
// instead of being handed out.
void* Container::InstanceOf(Binding& binding) {
  if (binding.record && !binding.record->object)
    throw ResolveError("the " + binding.concreteName + " bound in the container has been destroyed");
  if (binding.single && binding.instance) return binding.instance;
  if (!binding.create)
    throw ResolveError("the binding of " + binding.concreteName + " says nothing of how to create it");
  // Still being set here means the request came from inside this binding's own creation: A's Init
  // asks for B, whose Init asks for A again.
  if (binding.creating)
    throw ResolveError("circular dependency: creating " + binding.concreteName + " needs " + binding.concreteName);
  binding.creating = true;
  void* created = nullptr;
  try {
    created = binding.create(*this);
  } catch (...) {
    // Cleared on failure too, or the next request would be reported as a circular dependency.
    binding.creating = false;
    throw;
  }
  binding.creating = false;
  if (binding.single) binding.instance = created;
  return created;
}

// Null means that no binding applies; errors thrown while creating the instance still reach the
// caller.
void* Container::TryResolveRaw(std::type_index type) {
  Binding* binding = FindBinding(type);
  return binding ? Cast(*binding, InstanceOf(*binding), type) : nullptr;
}

void* Container::ResolveRaw(std::type_index type, std::string_view typeName) {
  Binding* binding = FindBinding(type);
  if (!binding) {
    // The stack is empty when Resolve is called directly rather than for an Init parameter, so
    // there is no asking class to name.
    if (asking.empty()) throw ResolveError("missing binding: nothing binds " + std::string(typeName));
    throw ResolveError("missing binding: " + asking.back().name + " asked for " + std::string(typeName) +
                       ", which nothing binds");
  }
  return Cast(*binding, InstanceOf(*binding), type);
}

void Container::Inject(Component& component) {
  // Base classes first, as each class of the hierarchy expects its own services.
  std::vector<const ComponentType*> chain;
  // Collects from the most derived class up to the base; the loop below runs it backwards.
  for (const ComponentType* type = TypeRegistry::Instance().Find(typeid(component)); type;
       type = type->base ? TypeRegistry::Instance().Find(*type->base) : nullptr)
    chain.push_back(type);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->inject) (*it)->inject(component, *this);
}

void Container::InjectGameObject(GameObject& root) {
  // Injection may create objects; walk a snapshot of the tree as it stands.
  std::vector<Component*> components;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    for (const auto& component : object->Components()) components.push_back(component.get());
    const auto& children = object->Children();
    // Pushed in reverse so that the first child is popped first, which keeps parents before
    // children and siblings in order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  // An injection may also destroy components further down the list. The shared records outlive
  // them, so a null object tells that the raw pointer must not be touched.
  std::vector<std::shared_ptr<ObjectRecord>> records;
  records.reserve(components.size());
  for (Component* component : components) records.push_back(component->Record());
  for (std::size_t i = 0; i < components.size(); ++i)
    if (records[i]->object) Inject(*components[i]);
}

GameObject& Container::InstantiatePrefab(const GameObject& templateObject, const glm::vec3& position,
                                         const glm::quat& rotation, GameObject* parent) {
  if (!scene) throw ResolveError("the container has no scene to create '" + templateObject.Name() + "' in");
  GameObject& created = scene->Instantiate(templateObject, position, rotation, parent);
  // Injection runs after the whole copy is in the scene, so its components can be injected as one
  // tree.
  InjectGameObject(created);
  return created;
}

GameObject& Container::InstantiatePrefab(const GameObject& templateObject, GameObject* parent) {
  const Transform& t = templateObject.GetTransform();
  return InstantiatePrefab(templateObject, t.LocalPosition(), t.LocalRotation(), parent);
}

void Container::CreateNonLazy() {
  if (nonLazyCreated) return;
  // Set before the loop so that a call made during a creation returns at once.
  nonLazyCreated = true;
  // Creating one may add bindings (a factory binding what it made); those are not NonLazy.
  for (std::size_t i = 0; i < bindings.size(); ++i)
    if (bindings[i].nonLazy) InstanceOf(bindings[i]);
}

void Container::Initialize() {
  if (initialized) return;
  CreateNonLazy();
  initialized = true;
  const std::type_index initializable = typeid(IInitializable);
  const std::type_index tickable = typeid(ITickable);
  auto has = [](const Binding& binding, std::type_index contract) {
    return std::find(binding.contracts.begin(), binding.contracts.end(), contract) != binding.contracts.end();
  };
  // The list is fixed before any Initialize runs: bindings an Initialize adds at run time are
  // cached instances, not members of the start-up.
  const std::size_t count = bindings.size();
  // Goes straight to the bindings, so lazy and restricted ones are created here as well. Every
  // tickable is collected before the first Initialize runs.
  for (std::size_t i = 0; i < count; ++i)
    if (has(bindings[i], tickable))
      tickables.emplace_back(i, static_cast<ITickable*>(Cast(bindings[i], InstanceOf(bindings[i]), tickable)));
  for (std::size_t i = 0; i < count; ++i)
    if (has(bindings[i], initializable))
      static_cast<IInitializable*>(Cast(bindings[i], InstanceOf(bindings[i]), initializable))->Initialize();
}

// The CreateNonLazy call inside Initialize then returns at once.
void Container::Start() {
  CreateNonLazy();
  Initialize();
}

void Container::BindComponentByClass(Component& component) {
  const std::type_index type = typeid(component);
  Binding binding;
  binding.contracts.push_back(type);
  binding.concrete = type;
  binding.concreteName = std::string(TypeRegistry::NameOf(type));
  // The address of the most derived object is the one a request for its class expects.
  void* concrete = dynamic_cast<void*>(&component);
  binding.instance = concrete;
  // Lets InstanceOf notice when the component has been destroyed.
  binding.record = component.Record();
  binding.create = [concrete](Container&) -> void* { return concrete; };
  bindings.push_back(std::move(binding));
  // Added at the back: of two components of one class, the one bound first keeps answering.
  index[type].push_back(bindings.size() - 1);
}

// Does nothing until Initialize has filled the list.
void Container::Tick() {
  for (auto& [at, tickable] : tickables) tickable->Tick();
}

}  // namespace Orvane::Engine
