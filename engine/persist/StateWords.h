#pragma once
// How each kind of runtime state value is written as one word of a saved game's line and read
// back: whole numbers in decimal, numbers as the shortest text that reads back to the same float,
// true and false as 1 and 0, vectors as their parts joined by commas ("0,-5.5,-10"). A word never
// holds a blank. Writing appends to a string and allocates nothing once it has room; reading
// refuses anything the writer would not have written (a sign '+', trailing text, a number that is
// not finite).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/platform/StdCompat.h"

namespace Orvane::Engine {

template <class V, class = void>
struct StateWord {};

template <class V>
concept StateWordValue = requires(std::string& out, const V& value, std::string_view word, V& read) {
  StateWord<V>::Write(out, value);
  { StateWord<V>::Read(word, read) } -> std::same_as<bool>;
};

template <class V>
struct StateWord<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static void Write(std::string& out, V value) { fmt::format_to(std::back_inserter(out), "{}", value); }
  static bool Read(std::string_view word, V& value) {
    if (word.empty() || word.front() == '+') return false;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
  }
};

template <>
struct StateWord<bool> {
  static void Write(std::string& out, bool value) { out += value ? '1' : '0'; }
  static bool Read(std::string_view word, bool& value) {
    if (word != "0" && word != "1") return false;
    value = word == "1";
    return true;
  }
};

template <>
struct StateWord<float> {
  static void Write(std::string& out, float value) { fmt::format_to(std::back_inserter(out), "{}", value); }
  static bool Read(std::string_view word, float& value) {
    if (word.empty() || word.front() == '+') return false;
    const auto result = Compat::FromChars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(value);
  }
};

template <glm::length_t N, class S, glm::qualifier Q>
requires StateWordValue<S>
struct StateWord<glm::vec<N, S, Q>> {
  static void Write(std::string& out, const glm::vec<N, S, Q>& value) {
    for (glm::length_t i = 0; i < N; ++i) {
      if (i > 0) out += ',';
      StateWord<S>::Write(out, value[i]);
    }
  }
  static bool Read(std::string_view word, glm::vec<N, S, Q>& value) {
    glm::vec<N, S, Q> read{};
    for (glm::length_t i = 0; i < N; ++i) {
      const std::size_t comma = i + 1 < N ? word.find(',') : word.size();
      if (comma == std::string_view::npos || !StateWord<S>::Read(word.substr(0, comma), read[i])) return false;
      word = word.substr(std::min(word.size(), comma + 1));
    }
    value = read;
    return true;
  }
};

}  // namespace Orvane::Engine
