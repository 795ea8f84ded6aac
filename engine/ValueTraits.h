#pragma once
// What the engine knows of each kind of setting value: how it is described to level designers
// and how references inside it follow a copied object tree. The level data reader extends
// these traits with parsing and writing.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"

namespace Orvane::Engine {

template <class V, class = void>
struct ValueTraits {
  static std::string Describe() { return DemangledName(typeid(V).name()); }
  static void Remap(V&, const RemapTable&) {}
};

template <class T>
struct ValueTraits<Handle<T>> {
  static std::string Describe() { return "reference to " + DemangledName(typeid(T).name()); }
  static void Remap(Handle<T>& handle, const RemapTable& table) {
    if (!handle.IsSet()) return;
    if (Object* copy = table.Find(handle.RecordPtr().get()))
      if (T* typed = dynamic_cast<T*>(copy)) handle = Handle<T>(typed);
  }
};

template <class V>
struct ValueTraits<std::vector<V>> {
  static std::string Describe() { return "list of " + ValueTraits<V>::Describe(); }
  static void Remap(std::vector<V>& values, const RemapTable& table) {
    for (V& value : values) ValueTraits<V>::Remap(value, table);
  }
};

}  // namespace Orvane::Engine
