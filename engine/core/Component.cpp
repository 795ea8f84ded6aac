/*
 * Resolves a component's owner, transform and printable name; GetGameObject throws once the
 * component is dead or while it is unattached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Engine {

Component::~Component() = default;

GameObject& Component::GetGameObject() const {
  if (!IsAlive() || !owner) ThrowMissing(Record().get(), TypeName());
  return *owner;
}

Transform& Component::GetTransform() const { return GetGameObject().GetTransform(); }

std::string_view Component::TypeName() const { return TypeRegistry::NameOf(typeid(*this)); }

// Reads owner directly, so describing an unattached component does not throw.
std::string Component::Describe() const {
  return std::string(TypeName()) + " on '" + (owner ? owner->Path() : std::string("no object")) + "'";
}

}  // namespace Orvane::Engine
