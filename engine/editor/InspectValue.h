#pragma once
// How the editor's inspector shows and edits one setting value. Each overload returns true when
// the value was changed. Kinds without an editor show their type only.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/editor/ListEdit.h"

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
bool InspectValue(const char* label, V&, const FieldInfo& field) {
  ShowOther(label, field);
  return false;
}

// A list setting folds out into its rows, each with buttons to move it up or down or remove it,
// and a button that adds an entry; the one change asked is made after the rows are drawn.
bool BeginListRows(const char* label, std::size_t count, const FieldInfo& field);
void BeginListRow(std::size_t index, std::size_t count, ListEdit& edit);
void EndListRow();
void EndListRows(std::size_t count, const FieldInfo& field, ListEdit& edit);
// The most entries the field's list may hold; 0 for no limit.
std::size_t MaxListItems(const FieldInfo& field);

template <class V>
bool InspectValue(const char* label, std::vector<V>& values, const FieldInfo& field) {
  if (!BeginListRows(label, values.size(), field)) return false;
  bool changed = false;
  ListEdit edit;
  for (std::size_t i = 0; i < values.size(); ++i) {
    BeginListRow(i, values.size(), edit);
    V item = values[i];
    const std::string row = "[" + std::to_string(i) + "]";
    if (InspectValue(row.c_str(), item, field)) {
      values[i] = std::move(item);
      changed = true;
    }
    EndListRow();
  }
  EndListRows(values.size(), field, edit);
  return edit.ApplyTo(values, MaxListItems(field)) || changed;
}


}  // namespace Orvane::Engine
