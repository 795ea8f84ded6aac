#pragma once
// What the engine knows of each kind of setting value: how it is described to level designers,
// how references inside it follow a copied object tree, how it is read from level data (with
// an error naming what was expected), and how it is written back as level data and as JSON.
//
// Kinds: int (32-bit, range-checked), float, bool, std::string, glm::vec2, glm::vec3,
// glm::ivec2, Color, enumerations named through EnumTraits, Handle<T> to an object, a
// component or a transform, TemplateRef<T>, records (RecordFields.h), AnimationCurve, and
// std::vector / std::map<std::string, V> of these. A kind without Read is not level data: the
// registry still lists it, the loader refuses to set it.
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/JsonWriter.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/level/ValueReader.h"
#include "engine/level/ValueWriter.h"

namespace Orvane::Engine {

template <class V, class = void>
struct ValueTraits {
  static std::string Describe() { return DemangledName(typeid(V).name()); }
  static void Remap(V&, const RemapTable&) {}
};

// A kind that level data can hold.
template <class V>
concept LevelValue = requires(const YAML::Node& node, V& value, const V& constValue, ValueReader& reader,
                              YAML::Emitter& emitter, JsonWriter& json, const ValueWriter& writer) {
  { ValueTraits<V>::Read(node, value, reader) } -> std::same_as<bool>;
  ValueTraits<V>::Write(emitter, constValue, writer);
  ValueTraits<V>::WriteJson(json, constValue, writer);
};

// Bounds a setting declares: at least `min`, at most `max`, above `above`; a list, at least
// `minCount` entries.
struct SettingBounds {
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> above;
  std::size_t minCount = 0;
  bool Any() const { return min || max || above || minCount > 0; }
  bool AnyNumber() const { return min || max || above; }
};

// "an integer above 0", "a number from 0 to 1", ... for a value outside `bounds`; empty inside.
std::string BoundsProblem(double value, bool integer, const SettingBounds& bounds);

// A composite format setting: true when the game's format module can write `format` with
// `argumentCount` arguments; else the fault goes to `reader` at `node`.
bool CheckTextFormat(const std::string& format, std::size_t argumentCount, const YAML::Node& node, ValueReader& reader);
// An image setting: true when it is empty or names an image the level may hold.
bool CheckLevelImageSetting(const std::string& path, const YAML::Node& node, ValueReader& reader);

// "at least one entry", "at least 2 entries".
std::string CountProblem(std::size_t minCount);

// Checks numbers (and lists of numbers) against bounds, and the length of lists; other kinds
// have none.
template <class V>
bool CheckBounds(const V& value, const YAML::Node& node, const SettingBounds& bounds, ValueReader& reader) {
  if constexpr (requires { typename V::value_type; value.size(); } && !std::is_same_v<V, std::string>) {
    if (value.size() < bounds.minCount) {
      reader.Error(node, "expected " + CountProblem(bounds.minCount) + ", got " +
                             (value.empty() ? std::string("none") : std::to_string(value.size())));
      return false;
    }
  }
  if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float>) {
    if (!bounds.AnyNumber()) return true;
    const std::string problem = BoundsProblem(static_cast<double>(value), std::is_same_v<V, int>, bounds);
    if (problem.empty()) return true;
    reader.Expected(node, problem);
    return false;
  } else if constexpr (requires { typename V::value_type; } &&
                       (std::is_same_v<V, std::vector<int>> || std::is_same_v<V, std::vector<float>>)) {
    if (!bounds.AnyNumber() || !node.IsSequence()) return true;
    bool ok = true;
    std::size_t index = 0;
    for (auto it = node.begin(); it != node.end() && index < value.size(); ++it, ++index)
      ok = CheckBounds(value[index], *it, bounds, reader) && ok;
    return ok;
  } else {
    return true;
  }
}

template <>
struct ValueTraits<int> {
  static std::string Describe() { return "integer"; }
  static void Remap(int&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, int& value, ValueReader& reader) { return ReadInteger(node, value, reader); }
  static void Write(YAML::Emitter& out, const int& value, const ValueWriter&) { out << value; }
  static void WriteJson(JsonWriter& out, const int& value, const ValueWriter&) { out.Integer(value); }
};

template <>
struct ValueTraits<float> {
  static std::string Describe() { return "number"; }
  static void Remap(float&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, float& value, ValueReader& reader) { return ReadNumber(node, value, reader); }
  static void Write(YAML::Emitter& out, const float& value, const ValueWriter&) { WriteNumber(out, value); }
  static void WriteJson(JsonWriter& out, const float& value, const ValueWriter&) { out.Number(value); }
};

template <>
struct ValueTraits<bool> {
  static std::string Describe() { return "true or false"; }
  static void Remap(bool&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, bool& value, ValueReader& reader) { return ReadBoolean(node, value, reader); }
  static void Write(YAML::Emitter& out, const bool& value, const ValueWriter&) { out << value; }
  static void WriteJson(JsonWriter& out, const bool& value, const ValueWriter&) { out.Bool(value); }
};

template <>
struct ValueTraits<std::string> {
  static std::string Describe() { return "text"; }
  static void Remap(std::string&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, std::string& value, ValueReader& reader) {
    return ReadText(node, value, reader);
  }
  static void Write(YAML::Emitter& out, const std::string& value, const ValueWriter&) {
    out << YAML::DoubleQuoted << value;
  }
  static void WriteJson(JsonWriter& out, const std::string& value, const ValueWriter&) { out.String(value); }
};

// glm vectors as flow lists: [x, y] or [x, y, z].
template <glm::length_t N, class S, glm::qualifier Q>
struct ValueTraits<glm::vec<N, S, Q>> {
  using Vector = glm::vec<N, S, Q>;
  static constexpr bool INTEGER = std::is_same_v<S, int>;
  static std::string Describe() {
    return std::to_string(N) + (INTEGER ? " integers " : " numbers ") + (N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]");
  }
  static void Remap(Vector&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, Vector& value, ValueReader& reader) {
    if (!node.IsSequence() || node.size() != static_cast<std::size_t>(N)) {
      reader.Expected(node, Describe());
      return false;
    }
    bool ok = true;
    glm::length_t i = 0;
    for (auto it = node.begin(); it != node.end(); ++it, ++i) {
      if constexpr (INTEGER)
        ok = ReadInteger(*it, value[i], reader) && ok;
      else
        ok = ReadNumber(*it, value[i], reader) && ok;
    }
    return ok;
  }
  static void Write(YAML::Emitter& out, const Vector& value, const ValueWriter&) {
    out << YAML::Flow << YAML::BeginSeq;
    for (glm::length_t i = 0; i < N; ++i) {
      if constexpr (INTEGER)
        out << value[i];
      else
        WriteNumber(out, value[i]);
    }
    out << YAML::EndSeq;
  }
  static void WriteJson(JsonWriter& out, const Vector& value, const ValueWriter&) {
    out.BeginArray();
    for (glm::length_t i = 0; i < N; ++i) {
      if constexpr (INTEGER)
        out.Integer(value[i]);
      else
        out.Number(static_cast<float>(value[i]));
    }
    out.EndArray();
  }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0..1 (alpha may be left out).
template <>
struct ValueTraits<Color> {
  static std::string Describe() { return "colour"; }
  static void Remap(Color&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, Color& value, ValueReader& reader);
  static void Write(YAML::Emitter& out, const Color& value, const ValueWriter&);
  static void WriteJson(JsonWriter& out, const Color& value, const ValueWriter&);
};

template <NamedEnum E>
struct ValueTraits<E> {
  static std::string Describe() { return "one of " + EnumNameList<E>(); }
  static void Remap(E&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, E& value, ValueReader& reader) {
    if (node.IsScalar())
      if (auto found = EnumFromName<E>(node.Scalar())) {
        value = *found;
        return true;
      }
    reader.Expected(node, Describe());
    return false;
  }
  static void Write(YAML::Emitter& out, const E& value, const ValueWriter&) { out << std::string(EnumName(value)); }
  static void WriteJson(JsonWriter& out, const E& value, const ValueWriter&) { out.String(EnumName(value)); }
};

// Finds the component a reference names on `target` ("Class", or the first that `fits` when
// no class is named); returns what was wrong, or nothing.
std::string FindReferencedComponent(GameObject& target, std::string_view componentName, std::string_view wanted,
                                    bool (*fits)(Component&), Component*& found);

// "@Path/To/Object", "@Path:ComponentClass"; null for none. A reference to a component may
// leave out the class: "@UI" finds the first component of the wanted class on UI.
template <class T>
struct ValueTraits<Handle<T>> {
  static std::string Describe() { return "reference to " + std::string(TypeRegistry::NameOf(typeid(T))); }
  static void Remap(Handle<T>& handle, const RemapTable& table) {
    if (!handle.IsSet()) return;
    if (Object* copy = table.Find(handle.RecordPtr().get()))
      if (T* typed = dynamic_cast<T*>(copy)) handle = Handle<T>(typed);
  }
  static bool Read(const YAML::Node& node, Handle<T>& value, ValueReader& reader) {
    value.Reset();
    if (node.IsNull()) return true;
    if (!node.IsScalar() || node.Scalar().empty() || node.Scalar().front() != '@') {
      reader.Expected(node, "a reference like \"@Path/To/Object\"");
      return false;
    }
    reader.ReferToObject(node, node.Scalar(), [&value](GameObject& target, std::string_view component) -> std::string {
      const std::string wanted(TypeRegistry::NameOf(typeid(T)));
      if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
        if (!component.empty()) return "expected a reference to " + wanted + ", got a component '" + std::string(component) + "'";
        if constexpr (std::is_same_v<T, GameObject>)
          value = Handle<T>(&target);
        else
          value = Handle<T>(&target.GetTransform());
        return {};
      } else {
        Component* found = nullptr;
        std::string problem = FindReferencedComponent(
            target, component, wanted,
            [](Component& c) {
              if constexpr (std::is_same_v<T, Component>)
                return true;
              else
                return dynamic_cast<T*>(&c) != nullptr;
            },
            found);
        if (problem.empty()) value = Handle<T>(dynamic_cast<T*>(found));
        return problem;
      }
    });
    return true;
  }
  static std::string Text(const Handle<T>& value, const ValueWriter& writer) {
    T* target = value.TryGet();
    if (!target) return {};
    if constexpr (std::is_same_v<T, GameObject>) {
      return writer.ReferenceTo(*target);
    } else if constexpr (std::is_same_v<T, Transform>) {
      return writer.ReferenceTo(target->GetGameObject());
    } else {
      GameObject* owner = target->OwnerOrNull();
      if (!owner) return {};
      return writer.ReferenceTo(*owner) + ":" + std::string(target->TypeName());
    }
  }
  static void Write(YAML::Emitter& out, const Handle<T>& value, const ValueWriter& writer) {
    const std::string text = Text(value, writer);
    if (text.empty())
      out << YAML::Null;
    else
      out << YAML::DoubleQuoted << text;
  }
  static void WriteJson(JsonWriter& out, const Handle<T>& value, const ValueWriter& writer) {
    const std::string text = Text(value, writer);
    if (text.empty())
      out.Null();
    else
      out.String(text);
  }
};

template <class V>
struct ValueTraits<std::vector<V>> {
  static std::string Describe() { return "list of " + ValueTraits<V>::Describe(); }
  static void Remap(std::vector<V>& values, const RemapTable& table) {
    for (V& value : values) ValueTraits<V>::Remap(value, table);
  }
  static bool Read(const YAML::Node& node, std::vector<V>& values, ValueReader& reader)
    requires LevelValue<V>
  {
    values.clear();
    if (node.IsNull()) return true;
    if (!node.IsSequence()) {
      reader.Expected(node, "a list");
      return false;
    }
    // Sized first: references bind to the elements' final places.
    values.resize(node.size());
    bool ok = true;
    std::size_t index = 0;
    for (auto it = node.begin(); it != node.end() && index < values.size(); ++it, ++index)
      ok = ValueTraits<V>::Read(*it, values[index], reader) && ok;
    return ok;
  }
  static void Write(YAML::Emitter& out, const std::vector<V>& values, const ValueWriter& writer)
    requires LevelValue<V>
  {
    out << YAML::Flow << YAML::BeginSeq;
    for (const V& value : values) ValueTraits<V>::Write(out, value, writer);
    out << YAML::EndSeq;
  }
  static void WriteJson(JsonWriter& out, const std::vector<V>& values, const ValueWriter& writer)
    requires LevelValue<V>
  {
    out.BeginArray();
    for (const V& value : values) ValueTraits<V>::WriteJson(out, value, writer);
    out.EndArray();
  }
};

template <class V>
struct ValueTraits<std::map<std::string, V>> {
  static std::string Describe() { return "map of text to " + ValueTraits<V>::Describe(); }
  static void Remap(std::map<std::string, V>& values, const RemapTable& table) {
    for (auto& [key, value] : values) ValueTraits<V>::Remap(value, table);
  }
  static bool Read(const YAML::Node& node, std::map<std::string, V>& values, ValueReader& reader)
    requires LevelValue<V>
  {
    values.clear();
    if (node.IsNull()) return true;
    if (!node.IsMap()) {
      reader.Expected(node, "a map");
      return false;
    }
    bool ok = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (!it->first.IsScalar()) {
        reader.Expected(it->first, "a text key");
        ok = false;
        continue;
      }
      const std::string& key = it->first.Scalar();
      if (values.contains(key)) {
        reader.Error(it->first, "'" + key + "' is given twice");
        ok = false;
        continue;
      }
      ok = ValueTraits<V>::Read(it->second, values[key], reader) && ok;
    }
    return ok;
  }
  static void Write(YAML::Emitter& out, const std::map<std::string, V>& values, const ValueWriter& writer)
    requires LevelValue<V>
  {
    out << YAML::Flow << YAML::BeginMap;
    for (const auto& [key, value] : values) {
      out << YAML::Key << YAML::DoubleQuoted << key << YAML::Value;
      ValueTraits<V>::Write(out, value, writer);
    }
    out << YAML::EndMap;
  }
  static void WriteJson(JsonWriter& out, const std::map<std::string, V>& values, const ValueWriter& writer)
    requires LevelValue<V>
  {
    out.BeginObject();
    for (const auto& [key, value] : values) {
      out.Key(key);
      ValueTraits<V>::WriteJson(out, value, writer);
    }
    out.EndObject();
  }
};

// A list of keys, each [time, value], [time, value, inTangent, outTangent] or a map with those
// names; tangents may be .inf for steps.
template <>
struct ValueTraits<AnimationCurve> {
  static std::string Describe() { return "curve"; }
  static void Remap(AnimationCurve&, const RemapTable&) {}
  static bool Read(const YAML::Node& node, AnimationCurve& value, ValueReader& reader);
  static void Write(YAML::Emitter& out, const AnimationCurve& value, const ValueWriter&);
  static void WriteJson(JsonWriter& out, const AnimationCurve& value, const ValueWriter&);
};

// A value as one line of level data ("250", "[0, -2.5, 0]"), for defaults and messages.
template <class V>
  requires LevelValue<V>
std::string ValueText(const V& value, const ValueWriter& writer = ValueWriter()) {
  YAML::Emitter out;
  out << YAML::Flow;
  ValueTraits<V>::Write(out, value, writer);
  return out.c_str();
}

}  // namespace Orvane::Engine
