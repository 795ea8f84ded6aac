#pragma once
#include <cstdint>

namespace Orvane::Game::ResourcesSystem {

// One change of the balance: the value before and the value stored after it.
class ResourceChangeInfo {
 public:
  ResourceChangeInfo(std::int64_t oldValue, std::int64_t newValue) : OldValue(oldValue), NewValue(newValue) {}

  const std::int64_t OldValue;
  const std::int64_t NewValue;

  bool operator==(const ResourceChangeInfo& other) const {
    return OldValue == other.OldValue && NewValue == other.NewValue;
  }
};

}  // namespace Orvane::Game::ResourcesSystem
