#pragma once
// How the editor's inspector shows and edits one setting value. Each overload returns true when
// the value was changed. Kinds without an editor show their type only.
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/base/Rect.h"
#include "engine/editor/ListEdit.h"

namespace Orvane::Engine {

struct Color;
struct FieldInfo;

// Where the inspector drew its rows and buttons in the frame laid out last, each by a path of
// names from its component's class: "WorkersSpawner/initialCost" (a value),
// "WorkersSpawner/predefinedCosts" (a list's fold), ".../predefinedCosts/[1]" (a row's value),
// ".../[1]/up", ".../[1]/down", ".../[1]/x" (a row's buttons), ".../predefinedCosts/Add entry",
// "WorkersSpawner/Try Spawn Unit" (a class's button), and "Save level". In ImGui's coordinates:
// window points, frame pixels headless. For runs that click them as a designer would (tests).
class InspectorPlaces {
 public:
  static void BeginFrame();
  static void Push(std::string_view name);
  static void Pop();
  // The item just drawn, at the current path, or at `name` below it.
  static void MarkLastItem(std::string_view name = {});
  static std::optional<Rect> Find(std::string_view path);
};

// While one of these lives, rows are cells of a table: each value fills its cell with no name
// beside it (the table's header names the column). Their places keep the names.
class NamelessRows {
 public:
  NamelessRows();
  ~NamelessRows();
  NamelessRows(const NamelessRows&) = delete;
  NamelessRows& operator=(const NamelessRows&) = delete;
};

// How the inspector lays out the rows of one component: each setting's name in a column as
// wide as the longest name that fits, its value beside it; a name wider than the column may be
// (more than half of the width) goes on a line of its own above its value. Names are never cut.
class RowLayout {
 public:
  static constexpr float MAX_LABEL_SHARE = 0.55f;
  // `labelWidths`: the names' text widths; `available`: the width of a row.
  RowLayout(const std::vector<float>& labelWidths, float available);
  RowLayout() = default;
  // The layout of these settings' rows in the current ImGui window, names measured in its font.
  static RowLayout Measure(const std::vector<const FieldInfo*>& fields);
  float LabelColumn() const { return labelColumn; }
  float Available() const { return available; }
  bool OnOwnLine(float labelWidth) const { return labelWidth > labelColumn; }
  // The width left to a name: the column, or the whole row when on a line of its own.
  float RoomFor(float labelWidth) const { return OnOwnLine(labelWidth) ? available : labelColumn; }

  // The layout the following rows use, until the next call.
  static void Use(const RowLayout& layout);

 private:
  float labelColumn = 0.0f;
  float available = 0.0f;
};

// Why the inspector refuses the number `value`, written `written`, as `field`'s new value:
// "-3 refused: expected an integer of at least 0"; empty when it lies within the field's bounds.
// A refused edit leaves the setting as it was and the reason shows under its row until an edit
// of it is kept.
std::string EditRefusal(const std::string& written, double value, bool integer, const FieldInfo& field);
// Drops every refusal shown: the rows now belong to another object.
void ForgetEditRefusals();

bool InspectValue(const char* label, int& value, const FieldInfo& field);
bool InspectValue(const char* label, std::int64_t& value, const FieldInfo& field);
bool InspectValue(const char* label, float& value, const FieldInfo& field);
bool InspectValue(const char* label, bool& value, const FieldInfo& field);
bool InspectValue(const char* label, std::string& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::vec2& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::vec3& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::vec4& value, const FieldInfo& field);
bool InspectValue(const char* label, glm::ivec2& value, const FieldInfo& field);
bool InspectValue(const char* label, Color& value, const FieldInfo& field);

// Shown read-only: where the reference points.
void ShowReference(const char* label, const ObjectRecord* record, bool set, const FieldInfo& field);
void ShowOther(const char* label, const FieldInfo& field);

template <class T>
bool InspectValue(const char* label, Handle<T>& value, const FieldInfo& field) {
  ShowReference(label, value.RecordPtr().get(), value.IsSet(), field);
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
// A record setting (or a list's record row) folds out into its fields' rows, open at first.
bool BeginRecordRows(const char* label, const FieldInfo& field);
void EndRecordRows();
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
