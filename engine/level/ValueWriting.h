/*
 * Emits setting values as YAML, with one ValueWriting specialisation per kind whose Write adds
 * exactly one value to the emitter. Lists and maps call the Write of their element kind, so nested
 * values need no code of their own. The ValueWriter is handed down through them unchanged because
 * references need its scope. ValueText runs the same Write on an emitter of its own to get a value
 * as text.
 */
#pragma once
// How each kind of level data value (engine/level/ValueReading.h) is written back as level data
// by the level saver, in the form the reader reads.
#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/reflect/ValueTraits.h"
#include "engine/level/ValueWriter.h"

namespace Orvane::Engine {

// Empty on purpose: a kind without a specialisation has no Write, so it fails WritableValue, and
// so do lists and maps of it.
template <class V, class = void>
struct ValueWriting {};

template <class V>
concept WritableValue = requires(YAML::Emitter& out, const V& value, const ValueWriter& writer) {
  ValueWriting<V>::Write(out, value, writer);
};

template <>
struct ValueWriting<int> {
  static void Write(YAML::Emitter& out, const int& value, const ValueWriter&) { out << value; }
};

template <>
struct ValueWriting<std::int64_t> {
  static void Write(YAML::Emitter& out, const std::int64_t& value, const ValueWriter&) { out << value; }
};

template <>
struct ValueWriting<float> {
  static void Write(YAML::Emitter& out, const float& value, const ValueWriter&) { WriteNumber(out, value); }
};

template <>
struct ValueWriting<bool> {
  static void Write(YAML::Emitter& out, const bool& value, const ValueWriter&) { out << value; }
};

template <>
struct ValueWriting<std::string> {
  static void Write(YAML::Emitter& out, const std::string& value, const ValueWriter&) {
    // Quoted so that texts such as "true", "12" or an empty one stay texts instead of turning into
    // another YAML value.
    out << YAML::DoubleQuoted << value;
  }
};

template <glm::length_t N, class S, glm::qualifier Q>
struct ValueWriting<glm::vec<N, S, Q>> {
  static void Write(YAML::Emitter& out, const glm::vec<N, S, Q>& value, const ValueWriter&) {
    // Flow style keeps the vector on one line. The loop writes exactly N entries, the count the
    // reader insists on.
    out << YAML::Flow << YAML::BeginSeq;
    for (glm::length_t i = 0; i < N; ++i) {
      if constexpr (std::is_same_v<S, int>)
        out << value[i];
      else
        WriteNumber(out, value[i]);
    }
    out << YAML::EndSeq;
  }
};

template <>
struct ValueWriting<Color> {
  static void Write(YAML::Emitter& out, const Color& value, const ValueWriter&);
};

template <NamedEnum E>
struct ValueWriting<E> {
  // Written by name, which the reader looks up again, so reordering the enumerators does not
  // change what saved data means.
  static void Write(YAML::Emitter& out, const E& value, const ValueWriter&) { out << std::string(EnumName(value)); }
};

template <class T>
struct ValueWriting<Handle<T>> {
  static void Write(YAML::Emitter& out, const Handle<T>& value, const ValueWriter& writer) {
    const std::string text = ReferenceText(value, writer);
    // An empty text stands for no target, or for a component that has left its object. Null is
    // what the reader takes as an unset reference.
    if (text.empty())
      out << YAML::Null;
    else
      out << YAML::DoubleQuoted << text;
  }
};

template <class T>
struct ValueWriting<TemplateRef<T>> {
  static void Write(YAML::Emitter& out, const TemplateRef<T>& value, const ValueWriter&) {
    if (value.IsSet())
      out << YAML::DoubleQuoted << value.Name();
    else
      out << YAML::Null;
  }
};

template <WritableValue V>
struct ValueWriting<std::vector<V>> {
  static void Write(YAML::Emitter& out, const std::vector<V>& values, const ValueWriter& writer) {
    out << YAML::Flow << YAML::BeginSeq;
    for (const V& value : values) ValueWriting<V>::Write(out, value, writer);
    out << YAML::EndSeq;
  }
};

template <WritableValue V>
struct ValueWriting<std::map<std::string, V>> {
  static void Write(YAML::Emitter& out, const std::map<std::string, V>& values, const ValueWriter& writer) {
    out << YAML::Flow << YAML::BeginMap;
    // std::map iterates in key order, so equal maps give the same text whatever order they were
    // filled in.
    for (const auto& [key, value] : values) {
      // Key and Value must alternate for the emitter, so the element's Write has to emit one value
      // and no more.
      out << YAML::Key << YAML::DoubleQuoted << key << YAML::Value;
      ValueWriting<V>::Write(out, value, writer);
    }
    out << YAML::EndMap;
  }
};

template <>
struct ValueWriting<AnimationCurve> {
  static void Write(YAML::Emitter& out, const AnimationCurve& value, const ValueWriter&);
};

// A value as one line of level data ("250", "[0, -2.5, 0]"), for defaults and messages.
template <WritableValue V>
std::string ValueText(const V& value, const ValueWriter& writer = ValueWriter()) {
  YAML::Emitter out;
  out << YAML::Flow;
  ValueWriting<V>::Write(out, value, writer);
  // The characters belong to the emitter; the returned string copies them before it is destroyed.
  return out.c_str();
}

}  // namespace Orvane::Engine
