/*
 * Draws the inspector's rows with ImGui and tells the caller whether a value was changed. A value
 * row runs from BeginRow through one widget to EndRow, which push and pop an ImGui ID and a place
 * path in step. Numbers are edited in a copy and stored only once the bounds check passes; a
 * refusal is kept under the row's path. Lists and records open folds whose rows sit below them in
 * that path, and a pressed list button is only noted in a ListEdit for the caller to apply. Path,
 * layout, refusals and nesting depths are shared by all rows, so begin and end calls must balance.
 */
#include "engine/editor/InspectValue.h"

#include <imgui.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/base/Color.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/level/ValueReading.h"

namespace Orvane::Engine {

namespace {

// Asks about the item drawn last, so it must directly follow that item. The "%s" keeps a percent
// sign in the tooltip text from being read as a format.
void Tooltip(const FieldInfo& field) {
  if (!field.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", field.tooltip.c_str());
}

// Set by RowLayout::Use and read by BeginRow for rows outside folds and table cells.
RowLayout current;

// The path grows and shrinks as rows open and close, while the rectangles stay until the next
// BeginFrame. std::less<> lets Find look up a string_view without building a string.
struct Places {
  std::vector<std::string> path;
  std::map<std::string, Rect, std::less<>> drawn;
};
Places& PlacesNow() {
  static Places places;
  return places;
}
// A count rather than a flag, because folds nest: leaving an inner list must not end the outer
// one's short names.
int listDepth = 0;      // inside a list's rows: the short row names stand beside the row's buttons
int namelessDepth = 0;  // inside a table's cells: no names at all

// The rows whose last edit was refused, by their place's path, with why: shown under the row
// until an edit of it is kept.
std::map<std::string, std::string, std::less<>>& Refusals() {
  static std::map<std::string, std::string, std::less<>> refusals;
  return refusals;
}

// Joins the path with slashes: "A", "costs", "[1]" give "A/costs/[1]". It names the row only
// between BeginRow and EndRow, while the row's label is on the path.
std::string RowKey() {
  std::string key;
  for (const std::string& part : PlacesNow().path) key += (key.empty() ? "" : "/") + part;
  return key;
}

// An edited number is kept only within the field's bounds; a value outside them (typed, since a
// drag stops at them) leaves the setting as it was and says why under the row.
template <class V>
bool KeepWithinBounds(V& value, V edited, bool changed, const FieldInfo& field) {
  // A frame without an edit returns before the refusals are touched, which keeps an earlier
  // refusal on show.
  if (!changed) return false;
  const std::string problem =
      EditRefusal(fmt::format("{}", edited), static_cast<double>(edited), !std::is_floating_point_v<V>, field);
  if (!problem.empty()) {
    Refusals()[RowKey()] = problem;
    return false;
  }
  Refusals().erase(RowKey());
  value = edited;
  return true;
}

// The range a drag may reach: the field's bounds, else the kind's whole range.
template <class V>
std::pair<V, V> DragRange(const FieldInfo& field) {
  // lowest() and not min(), which for a float is the smallest positive normal number and would
  // shut out zero and the negatives.
  V low = std::numeric_limits<V>::lowest();
  V high = std::numeric_limits<V>::max();
  const auto clampToKind = [](double bound) {
    return static_cast<V>(std::clamp(bound, static_cast<double>(std::numeric_limits<V>::lowest()),
                                     static_cast<double>(std::numeric_limits<V>::max())));
  };
  if (field.min) low = clampToKind(*field.min);
  // The bound itself is excluded, so an integer starts one higher: min 0 with above 4 gives low 5.
  // Here high is still the kind's maximum, and the comparison with it keeps above + 1 from
  // overflowing. A float has no such step and takes the bound as its low end.
  if (field.above) {
    const V above = clampToKind(*field.above);
    if constexpr (std::is_integral_v<V>)
      low = std::max(low, above < high ? static_cast<V>(above + 1) : high);
    else
      low = std::max(low, above);
  }
  if (field.max) high = clampToKind(*field.max);
  return {low, high};
}

// Draws a row's name and readies its value widget to fill the rest of the row. The widget is
// drawn unlabelled ("##value") under an ID pushed for the name; EndRow pops it.
void BeginRow(const char* label, const FieldInfo& field) {
  ImGui::PushID(label);
  InspectorPlaces::Push(label);
  if (namelessDepth > 0) {
    // The cell is the row.
  } else if (listDepth > 0) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
  } else {
    // Taken before the name is drawn, since SameLine wants a position from the window's left:
    // start 8, column 120 and spacing 8 put the value at 136. Without SameLine the value falls to
    // the line below a wide name.
    const float start = ImGui::GetCursorPosX();
    const float width = ImGui::CalcTextSize(label).x;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    Tooltip(field);
    if (!current.OnOwnLine(width)) ImGui::SameLine(start + current.LabelColumn() + ImGui::GetStyle().ItemSpacing.x);
  }
  // ImGui reads a negative width as a distance from the right edge, so the smallest one fills the
  // row.
  ImGui::SetNextItemWidth(-FLT_MIN);
}

// Call straight after the value widget: the tooltip and the marked place both take the last item,
// and the refusal text would become that item if drawn sooner. The refusal is looked up before
// Pop, while the path still names this row.
bool EndRow(bool changed, const FieldInfo& field) {
  Tooltip(field);
  InspectorPlaces::MarkLastItem();
  if (const auto refused = Refusals().find(RowKey()); refused != Refusals().end())
    ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.4f, 1.0f), "%s", refused->second.c_str());
  InspectorPlaces::Pop();
  ImGui::PopID();
  return changed;
}

}  // namespace

std::string EditRefusal(const std::string& written, double value, bool integer, const FieldInfo& field) {
  const std::string problem = BoundsProblem(value, integer, SettingBounds{field.min, field.max, field.above, 0});
  if (problem.empty()) return {};
  return written + " refused: expected " + problem;
}

// Refusals are keyed by path and not by object, so without this another object with the same
// component and setting would show them.
void ForgetEditRefusals() { Refusals().clear(); }

// Clears the path along with the rectangles, so each frame starts from an empty path.
void InspectorPlaces::BeginFrame() { PlacesNow() = Places{}; }

NamelessRows::NamelessRows() { ++namelessDepth; }
NamelessRows::~NamelessRows() { --namelessDepth; }

void InspectorPlaces::Push(std::string_view name) { PlacesNow().path.emplace_back(name); }

void InspectorPlaces::Pop() {
  if (!PlacesNow().path.empty()) PlacesNow().path.pop_back();
}

// With no name the current path itself is the key. Marking the same key again in a frame replaces
// its rectangle.
void InspectorPlaces::MarkLastItem(std::string_view name) {
  std::string key;
  for (const std::string& part : PlacesNow().path) key += (key.empty() ? "" : "/") + part;
  if (!name.empty()) key += (key.empty() ? "" : "/") + std::string(name);
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  PlacesNow().drawn[key] = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Rect> InspectorPlaces::Find(std::string_view path) {
  const auto found = PlacesNow().drawn.find(path);
  if (found == PlacesNow().drawn.end()) return std::nullopt;
  return found->second;
}

// With 200 available the cap is 110: names 60, 90 and 150 wide give a column of 90, and the 150
// one takes its own line. If no name fits, the column stays 0.
RowLayout::RowLayout(const std::vector<float>& labelWidths, float available) : available(available) {
  // The column fits the widest name that is not too wide for it; wider names take their own line.
  const float cap = available * MAX_LABEL_SHARE;
  for (const float width : labelWidths)
    if (width <= cap) labelColumn = std::max(labelColumn, width);
}

RowLayout RowLayout::Measure(const std::vector<const FieldInfo*>& fields) {
  std::vector<float> widths;
  widths.reserve(fields.size());
  for (const FieldInfo* field : fields) widths.push_back(ImGui::CalcTextSize(field->name.c_str()).x);
  // One spacing is held back because BeginRow puts it between the name column and the value.
  return RowLayout(widths, ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x);
}

void RowLayout::Use(const RowLayout& layout) { current = layout; }

bool InspectValue(const char* label, int& value, const FieldInfo& field) {
  BeginRow(label, field);
  const auto [low, high] = DragRange<int>(field);
  int edited = value;
  // A slider needs two real ends, so it is used only when the field gives both; otherwise a drag.
  const bool changed = field.min && field.max ? ImGui::SliderInt("##value", &edited, low, high)
                                              : ImGui::DragInt("##value", &edited, 1.0f, low, high);
  return EndRow(KeepWithinBounds(value, edited, changed, field), field);
}

bool InspectValue(const char* label, std::int64_t& value, const FieldInfo& field) {
  BeginRow(label, field);
  // Dragged like an int, or typed after a double click for amounts far beyond a drag's reach.
  const auto [low, high] = DragRange<std::int64_t>(field);
  std::int64_t edited = value;
  const bool changed = ImGui::DragScalar("##value", ImGuiDataType_S64, &edited, 1.0f, &low, &high);
  return EndRow(KeepWithinBounds(value, edited, changed, field), field);
}

bool InspectValue(const char* label, float& value, const FieldInfo& field) {
  BeginRow(label, field);
  const auto [low, high] = DragRange<float>(field);
  float edited = value;
  const bool changed = field.min && field.max ? ImGui::SliderFloat("##value", &edited, low, high)
                                              : ImGui::DragFloat("##value", &edited, 0.05f, low, high);
  return EndRow(KeepWithinBounds(value, edited, changed, field), field);
}

bool InspectValue(const char* label, bool& value, const FieldInfo& field) {
  BeginRow(label, field);
  return EndRow(ImGui::Checkbox("##value", &value), field);
}

bool InspectValue(const char* label, std::string& value, const FieldInfo& field) {
  BeginRow(label, field);
  char buffer[512];
  // Leaves one byte for the terminator, which InputText needs.
  const std::size_t n = std::min(value.size(), sizeof buffer - 1);
  std::copy_n(value.data(), n, buffer);
  buffer[n] = '\0';
  const bool changed = ImGui::InputText("##value", buffer, sizeof buffer);
  if (changed) value = buffer;
  return EndRow(changed, field);
}

bool InspectValue(const char* label, glm::vec2& value, const FieldInfo& field) {
  BeginRow(label, field);
  // Passes the address of x and relies on the components lying one after another. The value is
  // edited in place, with no bounds check.
  return EndRow(ImGui::DragFloat2("##value", &value.x, 0.05f), field);
}

bool InspectValue(const char* label, glm::vec3& value, const FieldInfo& field) {
  BeginRow(label, field);
  return EndRow(ImGui::DragFloat3("##value", &value.x, 0.05f), field);
}

bool InspectValue(const char* label, glm::vec4& value, const FieldInfo& field) {
  BeginRow(label, field);
  return EndRow(ImGui::DragFloat4("##value", &value.x, 0.01f), field);
}

bool InspectValue(const char* label, glm::ivec2& value, const FieldInfo& field) {
  BeginRow(label, field);
  return EndRow(ImGui::DragInt2("##value", &value.x, 1.0f), field);
}

bool InspectValue(const char* label, Color& value, const FieldInfo& field) {
  BeginRow(label, field);
  return EndRow(ImGui::ColorEdit4("##value", &value.r), field);
}

// Three outcomes: never set shows "none", a record with a live object shows its description, and a
// set reference without one shows "missing".
void ShowReference(const char* label, const ObjectRecord* record, bool set, const FieldInfo& field) {
  BeginRow(label, field);
  if (!set)
    ImGui::TextDisabled("none");
  else if (record && record->object)
    ImGui::TextWrapped("%s", record->object->Describe().c_str());
  else
    ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "missing");
  EndRow(false, field);
}

void ShowOther(const char* label, const FieldInfo& field) {
  BeginRow(label, field);
  ImGui::TextDisabled("(%s)", field.typeName.c_str());
  EndRow(false, field);
}

namespace {

// A fold's rows follow under its name, in its ID and place path, drawn as list rows.
bool EnterFold(bool open, const char* label, const FieldInfo& field) {
  // Both calls concern the fold's own header, so they come before the label joins the path. A
  // closed fold pushes nothing, so its end function must run only when the begin function returned
  // true.
  Tooltip(field);
  InspectorPlaces::MarkLastItem(label);
  if (open) {
    ImGui::PushID(label);
    InspectorPlaces::Push(label);
    ++listDepth;
  }
  return open;
}

void LeaveFold() {
  --listDepth;
  InspectorPlaces::Pop();
  ImGui::PopID();
  ImGui::TreePop();
}

}  // namespace

bool BeginListRows(const char* label, std::size_t count, const FieldInfo& field) {
  // The label alone is the ID and the count is only display text, so the fold stays open when the
  // number of entries changes.
  return EnterFold(ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_SpanAvailWidth, "%s (%zu)", label, count), label, field);
}

// Draws the buttons and leaves the cursor on their line for the value. The row's label is not on
// the path yet, so "[1]/up" is spelled out here to sit beside the value's own "[1]". The pushed
// index keeps equal button names in different rows apart.
void BeginListRow(std::size_t index, std::size_t count, ListEdit& edit) {
  ImGui::PushID(static_cast<int>(index));
  ImGui::BeginDisabled(index == 0);
  const std::string row = "[" + std::to_string(index) + "]/";
  if (ImGui::ArrowButton("up", ImGuiDir_Up)) edit = {ListEdit::Kind::MoveUp, index};
  InspectorPlaces::MarkLastItem(row + "up");
  ImGui::EndDisabled();
  ImGui::SameLine();
  // Written as index + 1 because count - 1 would wrap around for a count of 0.
  ImGui::BeginDisabled(index + 1 >= count);
  if (ImGui::ArrowButton("down", ImGuiDir_Down)) edit = {ListEdit::Kind::MoveDown, index};
  InspectorPlaces::MarkLastItem(row + "down");
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::SmallButton("x")) edit = {ListEdit::Kind::Remove, index};
  InspectorPlaces::MarkLastItem(row + "x");
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Remove this entry");
  ImGui::SameLine();
}

void EndListRow() { ImGui::PopID(); }

bool BeginRecordRows(const char* label, const FieldInfo& field) {
  return EnterFold(ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_SpanAvailWidth | ImGuiTreeNodeFlags_DefaultOpen), label,
                   field);
}

void EndRecordRows() { LeaveFold(); }

// Turns an absent limit into the 0 that ListEdit::ApplyTo takes as unlimited.
std::size_t MaxListItems(const FieldInfo& field) { return field.maxItems.value_or(0); }

void EndListRows(std::size_t count, const FieldInfo& field, ListEdit& edit) {
  // At the limit the button is greyed out; ApplyTo checks the limit again when the edit is made.
  ImGui::BeginDisabled(field.maxItems && count >= *field.maxItems);
  if (ImGui::SmallButton("Add entry")) edit = {ListEdit::Kind::Add, count};
  InspectorPlaces::MarkLastItem("Add entry");
  ImGui::EndDisabled();
  LeaveFold();
}

}  // namespace Orvane::Engine
