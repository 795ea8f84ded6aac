#pragma once
// Names of an enumeration's values, so that level data can say "Release" for
// EnvironmentMode::Release. An enumeration becomes a level data kind by specialising the traits
// beside its definition:
//
//   template <>
//   struct Orvane::Engine::EnumTraits<Orvane::CICD::Common::EnvironmentMode> {
//     using E = Orvane::CICD::Common::EnvironmentMode;
//     static constexpr std::pair<E, std::string_view> VALUES[] = {
//         {E::Development, "Development"}, {E::Stage, "Stage"}, {E::Release, "Release"}};
//   };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Orvane::Engine {

template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::VALUES;
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [value, valueName] : EnumTraits<E>::VALUES)
    if (valueName == name) return value;
  return std::nullopt;
}

// The value's name; a value without one is written as its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& [listed, name] : EnumTraits<E>::VALUES)
    if (listed == value) return std::string(name);
  return std::to_string(static_cast<long long>(value));
}

// "Development, Stage, Release".
template <NamedEnum E>
std::string EnumNameList() {
  std::string list;
  for (const auto& [value, name] : EnumTraits<E>::VALUES) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

}  // namespace Orvane::Engine
