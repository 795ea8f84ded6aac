#include "engine/editor/InspectValue.h"

#include <imgui.h>

#include <algorithm>
#include <limits>

#include "engine/Color.h"
#include "engine/TypeRegistry.h"

namespace Orvane::Engine {

namespace {
void Tooltip(const FieldInfo& field) {
  if (!field.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", field.tooltip.c_str());
}
}  // namespace

bool InspectValue(const char* label, int& value, const FieldInfo& field) {
  bool changed;
  if (field.min && field.max) {
    changed = ImGui::SliderInt(label, &value, static_cast<int>(*field.min), static_cast<int>(*field.max));
  } else {
    changed = ImGui::DragInt(label, &value, 1.0f);
    if (field.min) value = std::max(value, static_cast<int>(*field.min));
  }
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, float& value, const FieldInfo& field) {
  bool changed;
  if (field.min && field.max) {
    changed = ImGui::SliderFloat(label, &value, static_cast<float>(*field.min), static_cast<float>(*field.max));
  } else {
    changed = ImGui::DragFloat(label, &value, 0.05f);
    if (field.min) value = std::max(value, static_cast<float>(*field.min));
  }
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, bool& value, const FieldInfo& field) {
  const bool changed = ImGui::Checkbox(label, &value);
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, std::string& value, const FieldInfo& field) {
  char buffer[512];
  const std::size_t n = std::min(value.size(), sizeof buffer - 1);
  std::copy_n(value.data(), n, buffer);
  buffer[n] = '\0';
  const bool changed = ImGui::InputText(label, buffer, sizeof buffer);
  if (changed) value = buffer;
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, glm::vec2& value, const FieldInfo& field) {
  const bool changed = ImGui::DragFloat2(label, &value.x, 0.05f);
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, glm::vec3& value, const FieldInfo& field) {
  const bool changed = ImGui::DragFloat3(label, &value.x, 0.05f);
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, glm::ivec2& value, const FieldInfo& field) {
  const bool changed = ImGui::DragInt2(label, &value.x, 1.0f);
  Tooltip(field);
  return changed;
}

bool InspectValue(const char* label, Color& value, const FieldInfo& field) {
  const bool changed = ImGui::ColorEdit4(label, &value.r);
  Tooltip(field);
  return changed;
}

void ShowReference(const char* label, const ObjectRecord* record, bool set) {
  if (!set)
    ImGui::TextDisabled("%s: none", label);
  else if (record && record->object)
    ImGui::Text("%s: %s", label, record->object->Describe().c_str());
  else
    ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "%s: missing", label);
}

void ShowOther(const char* label, const FieldInfo& field) { ImGui::TextDisabled("%s (%s)", label, field.typeName.c_str()); }

bool BeginListRows(const char* label, std::size_t count, const FieldInfo& field) {
  const bool open = ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_SpanAvailWidth, "%s (%zu)", label, count);
  Tooltip(field);
  if (open) ImGui::PushID(label);
  return open;
}

void BeginListRow(std::size_t index, std::size_t count, ListEdit& edit) {
  ImGui::PushID(static_cast<int>(index));
  ImGui::BeginDisabled(index == 0);
  if (ImGui::ArrowButton("up", ImGuiDir_Up)) edit = {ListEdit::Kind::MoveUp, index};
  ImGui::EndDisabled();
  ImGui::SameLine();
  ImGui::BeginDisabled(index + 1 >= count);
  if (ImGui::ArrowButton("down", ImGuiDir_Down)) edit = {ListEdit::Kind::MoveDown, index};
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::SmallButton("x")) edit = {ListEdit::Kind::Remove, index};
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Remove this entry");
  ImGui::SameLine();
}

void EndListRow() { ImGui::PopID(); }

std::size_t MaxListItems(const FieldInfo& field) { return field.maxItems.value_or(0); }

void EndListRows(std::size_t count, const FieldInfo& field, ListEdit& edit) {
  ImGui::BeginDisabled(field.maxItems && count >= *field.maxItems);
  if (ImGui::SmallButton("Add entry")) edit = {ListEdit::Kind::Add, count};
  ImGui::EndDisabled();
  ImGui::PopID();
  ImGui::TreePop();
}

}  // namespace Orvane::Engine
