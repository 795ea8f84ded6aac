/*
 * Picks the JSON form of a value at compile time, by its type. The unspecialised template is
 * empty, so a type without a specialisation fails the `JsonValue` test instead of being written
 * wrongly. Lists and maps call back into the same templates for their elements, which lets them
 * nest, and hand the `ValueWriter` down unchanged because handles need it to find their reference
 * text.
 */
#pragma once
// How each kind of level data value (engine/level/ValueReading.h) is written into the game's
// JSON dump (engine/persist/StateDump.h): numbers, text, lists and maps as JSON values, references and
// templates by the names level data give them, colours and curves as lists of numbers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/persist/JsonWriter.h"
#include "engine/reflect/ValueTraits.h"
#include "engine/level/ValueWriter.h"

namespace Orvane::Engine {

template <class V, class = void>
struct ValueJson {};

// Lists and maps ask this of their element type, so an element that cannot be written rules out
// the container too.
template <class V>
concept JsonValue = requires(JsonWriter& out, const V& value, const ValueWriter& writer) {
  ValueJson<V>::WriteJson(out, value, writer);
};

template <>
struct ValueJson<int> {
  static void WriteJson(JsonWriter& out, const int& value, const ValueWriter&) { out.Integer(value); }
};

template <>
struct ValueJson<std::int64_t> {
  static void WriteJson(JsonWriter& out, const std::int64_t& value, const ValueWriter&) { out.Integer(value); }
};

template <>
struct ValueJson<float> {
  static void WriteJson(JsonWriter& out, const float& value, const ValueWriter&) { out.Number(value); }
};

template <>
struct ValueJson<bool> {
  static void WriteJson(JsonWriter& out, const bool& value, const ValueWriter&) { out.Bool(value); }
};

template <>
struct ValueJson<std::string> {
  static void WriteJson(JsonWriter& out, const std::string& value, const ValueWriter&) { out.String(value); }
};

// One flat array in component order: a vec3 of 0, -5.5, -10 gives three numbers. Components of any
// type other than int pass through float, so large whole numbers of such types can lose digits.
template <glm::length_t N, class S, glm::qualifier Q>
struct ValueJson<glm::vec<N, S, Q>> {
  static void WriteJson(JsonWriter& out, const glm::vec<N, S, Q>& value, const ValueWriter&) {
    out.BeginArray();
    for (glm::length_t i = 0; i < N; ++i) {
      if constexpr (std::is_same_v<S, int>)
        out.Integer(value[i]);
      else
        out.Number(static_cast<float>(value[i]));
    }
    out.EndArray();
  }
};

template <>
struct ValueJson<Color> {
  static void WriteJson(JsonWriter& out, const Color& value, const ValueWriter&);
};

template <NamedEnum E>
struct ValueJson<E> {
  static void WriteJson(JsonWriter& out, const E& value, const ValueWriter&) { out.String(EnumName(value)); }
};

template <class T>
struct ValueJson<Handle<T>> {
  static void WriteJson(JsonWriter& out, const Handle<T>& value, const ValueWriter& writer) {
    const std::string text = ReferenceText(value, writer);
    // Empty reference text becomes null, so a reader can tell it from a name.
    if (text.empty())
      out.Null();
    else
      out.String(text);
  }
};

template <class T>
struct ValueJson<TemplateRef<T>> {
  static void WriteJson(JsonWriter& out, const TemplateRef<T>& value, const ValueWriter&) {
    if (value.IsSet())
      out.String(value.Name());
    else
      out.Null();
  }
};

template <JsonValue V>
struct ValueJson<std::vector<V>> {
  static void WriteJson(JsonWriter& out, const std::vector<V>& values, const ValueWriter& writer) {
    out.BeginArray();
    for (const V& value : values) ValueJson<V>::WriteJson(out, value, writer);
    out.EndArray();
  }
};

template <JsonValue V>
struct ValueJson<std::map<std::string, V>> {
  static void WriteJson(JsonWriter& out, const std::map<std::string, V>& values, const ValueWriter& writer) {
    out.BeginObject();
    // std::map iterates in key order, so equal maps list their keys in the same order however they
    // were filled.
    for (const auto& [key, value] : values) {
      out.Key(key);
      ValueJson<V>::WriteJson(out, value, writer);
    }
    out.EndObject();
  }
};

// The body is in ValueJson.cpp, which includes AnimationCurve.h; a reference parameter needs only
// the type's declaration here.
template <>
struct ValueJson<AnimationCurve> {
  static void WriteJson(JsonWriter& out, const AnimationCurve& value, const ValueWriter&);
};

}  // namespace Orvane::Engine
