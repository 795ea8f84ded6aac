#pragma once
// Reading the game's JSON (dumps) in tests: nlohmann-json, members kept in their written order.
// Look members up with at(): it throws naming the missing key, where operator[] on a const
// value would not check at all.
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Orvane::Testing {

using Json = nlohmann::ordered_json;

// A whole number of the dump; a fraction or another kind throws (get<> would cut a fraction off).
inline std::int64_t WholeNumber(const Json& value) {
  if (!value.is_number_integer()) throw std::runtime_error("expected a whole number, got " + value.dump());
  return value.get<std::int64_t>();
}

}  // namespace Orvane::Testing
