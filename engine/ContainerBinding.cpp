#include "engine/ContainerBinding.h"

#include <unordered_map>
#include <vector>

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ContainerBinding, "ContainerBinding") {
  r.Field("component", &ContainerBinding::component);
}

namespace Orvane::Engine {

namespace {

// A function-local table: AlsoAs declarations in other files may run before this file's
// statics are built.
std::unordered_map<std::type_index, std::vector<ContainerBinding::ContractBinder>>& ExtraContracts() {
  static std::unordered_map<std::type_index, std::vector<ContainerBinding::ContractBinder>> table;
  return table;
}

}  // namespace

void ContainerBinding::AddContracts(std::type_index type, ContractBinder binder) { ExtraContracts()[type].push_back(binder); }

void ContainerBinding::InstallBindings(Container& container) {
  Component& target = component.Get();
  container.BindComponentByClass(target);
  const auto found = ExtraContracts().find(typeid(target));
  if (found == ExtraContracts().end()) return;
  for (const ContractBinder binder : found->second) binder(container, target);
}

}  // namespace Orvane::Engine
