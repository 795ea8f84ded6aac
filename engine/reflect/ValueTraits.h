#pragma once
// What the engine knows of each kind of setting value wherever a setting is used: how the kind
// is described to level designers, and how references inside it follow a copied object tree.
// Each other concern lives in the room that owns it: reading from level data with the level
// reader (engine/level/ValueReading.h), writing back with the level saver
// (engine/level/ValueWriting.h), showing in the inspector with the editor
// (engine/editor/InspectValue.h), and dumping as JSON with the dump (engine/persist/ValueJson.h).
// engine/reflect/Registration.h includes all of them for a registering source.
//
// Kinds: int (32-bit, range-checked), std::int64_t (amounts of gold and prices), float, bool, std::string, glm::vec2,
// glm::vec3, glm::ivec2, Color, enumerations named through EnumTraits, Handle<T> to an object, a component or a
// transform, TemplateRef<T>, records (RecordFields.h), AnimationCurve, and std::vector / std::map<std::string, V> of
// these. A kind that cannot be read is not level data: the registry still lists it, the loader refuses to set it.
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Color.h"
#include "engine/reflect/EnumTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Engine {

class AnimationCurve;

template <class V, class = void>
struct ValueTraits {
  static std::string Describe() { return DemangledName(typeid(V).name()); }
  static void Remap(V&, const RemapTable&) {}
};

template <>
struct ValueTraits<int> {
  static std::string Describe() { return "integer"; }
  static void Remap(int&, const RemapTable&) {}
};

template <>
struct ValueTraits<std::int64_t> {
  static std::string Describe() { return "integer"; }
  static void Remap(std::int64_t&, const RemapTable&) {}
};

template <>
struct ValueTraits<float> {
  static std::string Describe() { return "number"; }
  static void Remap(float&, const RemapTable&) {}
};

template <>
struct ValueTraits<bool> {
  static std::string Describe() { return "true or false"; }
  static void Remap(bool&, const RemapTable&) {}
};

template <>
struct ValueTraits<std::string> {
  static std::string Describe() { return "text"; }
  static void Remap(std::string&, const RemapTable&) {}
};

// glm vectors, given as flow lists: [x, y] or [x, y, z].
template <glm::length_t N, class S, glm::qualifier Q>
struct ValueTraits<glm::vec<N, S, Q>> {
  static constexpr bool INTEGER = std::is_same_v<S, int>;
  static std::string Describe() {
    return std::to_string(N) + (INTEGER ? " integers " : " numbers ") +
           (N == 2   ? "[x, y]"
            : N == 3 ? "[x, y, z]"
                     : "[x, y, z, w]");
  }
  static void Remap(glm::vec<N, S, Q>&, const RemapTable&) {}
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0..1 (alpha may be left out).
template <>
struct ValueTraits<Color> {
  static std::string Describe() { return "colour"; }
  static void Remap(Color&, const RemapTable&) {}
};

template <NamedEnum E>
struct ValueTraits<E> {
  static std::string Describe() { return "one of " + EnumNameList<E>(); }
  static void Remap(E&, const RemapTable&) {}
};

// "@Path/To/Object", "@Path:ComponentClass"; null for none. A copy's reference into the copied
// tree points at the copy.
template <class T>
struct ValueTraits<Handle<T>> {
  static std::string Describe() { return "reference to " + std::string(TypeRegistry::NameOf(typeid(T))); }
  static void Remap(Handle<T>& handle, const RemapTable& table) {
    if (!handle.IsSet()) return;
    if (Object* copy = table.Find(handle.RecordPtr().get()))
      if (T* typed = dynamic_cast<T*>(copy)) handle = Handle<T>(typed);
  }
};

template <class T>
struct ValueTraits<TemplateRef<T>> {
  static std::string Describe() { return "template of " + std::string(TypeRegistry::NameOf(typeid(T))); }
  // A template lies outside every copied tree, so a copy names the same template.
  static void Remap(TemplateRef<T>&, const RemapTable&) {}
};

template <class V>
struct ValueTraits<std::vector<V>> {
  static std::string Describe() { return "list of " + ValueTraits<V>::Describe(); }
  static void Remap(std::vector<V>& values, const RemapTable& table) {
    for (V& value : values) ValueTraits<V>::Remap(value, table);
  }
};

template <class V>
struct ValueTraits<std::map<std::string, V>> {
  static std::string Describe() { return "map of text to " + ValueTraits<V>::Describe(); }
  static void Remap(std::map<std::string, V>& values, const RemapTable& table) {
    for (auto& [key, value] : values) ValueTraits<V>::Remap(value, table);
  }
};

// A list of keys, each [time, value], [time, value, inTangent, outTangent] or a map with those
// names; tangents may be .inf for steps.
template <>
struct ValueTraits<AnimationCurve> {
  static std::string Describe() { return "curve"; }
  static void Remap(AnimationCurve&, const RemapTable&) {}
};

}  // namespace Orvane::Engine
