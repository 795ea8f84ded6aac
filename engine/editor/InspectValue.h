#pragma once
// How the editor's inspector shows and edits one setting value. Each overload returns true when
// the value was changed. Kinds without an editor show their type only.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/Object.h"

namespace Orvane::Engine {

struct Color;
struct FieldInfo;

bool InspectValue(const char* label, int& value, const FieldInfo& field);
bool InspectValue(const char* label, float& value, const FieldInfo& field);
bool InspectValue(const char* label, bool& value, const FieldInfo& field);
bool InspectValue(const char* label, std::string& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::vec2& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::vec3& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::ivec2& value, const FieldInfo& field);
bool InspectValue(const char* label, Color& value, const FieldInfo& field);

// Shown read-only: where the reference points.
void ShowReference(const char* label, const ObjectRecord* record, bool set);
void ShowOther(const char* label, const FieldInfo& field);

template <class T>
bool InspectValue(const char* label, Handle<T>& value, const FieldInfo&) {
  ShowReference(label, value.RecordPtr().get(), value.IsSet());
  return false;
}

template <class V>
bool InspectValue(const char* label, std::vector<V>& values, const FieldInfo& field) {
  ShowOther(label, field);
  (void)values;
  return false;
}

template <class V>
bool InspectValue(const char* label, V&, const FieldInfo& field) {
  ShowOther(label, field);
  return false;
}

}  // namespace Orvane::Engine
