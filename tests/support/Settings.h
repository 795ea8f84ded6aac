#pragma once
// Reaches a component's registered setting by its registered name, the way the level data sets
// it, so a test builds its objects without the class opening its private fields.
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/reflect/Registration.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Testing {

template <class V, class C>
V& Setting(C& component, std::string_view name) {
  const Engine::ComponentType* type = Engine::TypeRegistry::Instance().Find(typeid(component));
  if (!type) throw std::logic_error("the class of this component is not registered");
  const Engine::FieldInfo* field = type->FindField(name);
  if (!field) throw std::logic_error(type->name + " has no setting '" + std::string(name) + "'");
  auto* access = dynamic_cast<const Engine::ValueFieldAccess<V>*>(field->access.get());
  if (!access)
    throw std::logic_error("the setting '" + std::string(name) + "' of " + type->name + " is not of the asked type");
  return access->Get(component);
}

}  // namespace Orvane::Testing
