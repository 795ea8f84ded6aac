/*
 * Draws an ImGui editor over the game: a tree of the scene's objects, and a second panel with the
 * selected object's inspector and any settings tables. Events come in through ProcessEvent, Update
 * builds every widget of the frame and writes edits straight into the live objects, and Draw then
 * submits what the last Update produced. Field edits from the inspector and the tables both pass
 * through EditField, and each component is told once after its fields are drawn. Without a system
 * window, pointer events wait in a queue that Update feeds to ImGui itself.
 */
#include "engine/editor/Editor.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/editor/InspectValue.h"
#include "engine/render/Window.h"

#include <typeindex>
#include <vector>

namespace Orvane::Engine {

// The condition is looked up on the component's own class and read afresh on each call, so a field
// shown when a flag is false disappears as soon as the flag turns true. Only the inspector asks
// this; the tables show their fields regardless.
bool IsShown(const ComponentType& type, const FieldInfo& field, const Component& component) {
  if (!field.shownWhen) return true;
  const FieldInfo* condition = type.FindField(field.shownWhen->field);
  const auto* access = condition ? dynamic_cast<const ValueFieldAccess<bool>*>(condition->access.get()) : nullptr;
  // A condition that names no true-or-false setting hides nothing (the registry test names it).
  return !access || access->Get(component) == field.shownWhen->value;
}

Editor::Editor(Render::Window& window, Scene& scene, EditorLayout layout)
    : window(window), scene(scene), layout(layout) {
  IMGUI_CHECKVERSION();
  // The context must exist before the IO settings and both backends, which keep their state in it.
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // the editor keeps no layout file next to the game
  ImGui::StyleColorsDark();
  // Headless runs have no system window: the editor draws into the offscreen frame only.
  if (window.SdlWindow()) ImGui_ImplSDL2_InitForSDLRenderer(window.SdlWindow());
  ImGui_ImplSDLRenderer_Init(window.Renderer());
}

Editor::~Editor() {
  // Undoes the constructor in reverse: the backends go while their context still exists, and the
  // SDL one only if it was started.
  ImGui_ImplSDLRenderer_Shutdown();
  if (window.SdlWindow()) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void Editor::ProcessEvent(const SDL_Event& event) {
  if (window.SdlWindow()) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    return;
  }
  // Headless, only motion and the left button are kept. A motion carries no button state
  // (nullopt), so replaying it leaves the button as it was.
  if (event.type == SDL_MOUSEMOTION)
    headlessPointer.push_back({{float(event.motion.x), float(event.motion.y)}, std::nullopt});
  else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
           event.button.button == SDL_BUTTON_LEFT)
    headlessPointer.push_back({{float(event.button.x), float(event.button.y)}, event.type == SDL_MOUSEBUTTONDOWN});
}

// A path that finds nothing leaves the earlier selection in place.
bool Editor::Select(std::string_view path) {
  GameObject* object = scene.Find(path);
  if (object) selected = object;
  return object != nullptr;
}

// ImGui settles this flag in NewFrame, so the answer reflects the last Update, not events received
// since.
bool Editor::WantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }

void Editor::RecordGizmos() { scene.DrawGizmos(selected.TryGet()); }

void Editor::Update() {
  // The backends' NewFrame calls come before ImGui::NewFrame, which reads the size, time and input
  // they supply. The headless branch below fills those in by hand, with a fixed step of 1/60
  // second.
  ImGui_ImplSDLRenderer_NewFrame();
  if (window.SdlWindow()) {
    ImGui_ImplSDL2_NewFrame();
  } else {
    ImGuiIO& io = ImGui::GetIO();
    const glm::ivec2 size = window.PixelSize();
    io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    io.DeltaTime = 1.0f / 60.0f;
    // Moves up to the next press or release, and that one: ImGui sees each press for a frame.
    bool buttonChanged = false;
    while (!headlessPointer.empty()) {
      const PointerStep step = headlessPointer.front();
      // A second button change stays at the front of the queue for the next Update. Move, press,
      // move, release thus takes two updates: the first three steps, then the release. Applied
      // together, press and release would cancel out and the click would be lost.
      if (step.leftDown && buttonChanged) break;
      io.MousePos = ImVec2(step.position.x, step.position.y);
      if (step.leftDown) {
        io.MouseDown[0] = *step.leftDown;
        buttonChanged = true;
      }
      headlessPointer.pop_front();
    }
  }
  ImGui::NewFrame();
  InspectorPlaces::BeginFrame();

  // ImGui measures in window points with a window, in frame pixels headless (one to one there).
  const ImGuiWindowFlags pinned = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
  const auto pin = [](const Rect& panel) {
    ImGui::SetNextWindowPos(ImVec2(panel.x, panel.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(panel.width, panel.height), ImGuiCond_Always);
  };
  pin(layout.Tree());
  if (ImGui::Begin("Objects", nullptr, pinned)) {
    // Drawing may select or create objects; walk the roots as they stand now.
    std::vector<GameObject*> roots;
    for (const auto& root : scene.Roots()) roots.push_back(root.get());
    for (GameObject* root : roots) DrawTree(*root);
  }
  // End is due even when Begin returns false, unlike the tree, tab and table calls below, whose
  // closing call belongs only to a true result.
  ImGui::End();

  pin(layout.Inspector());
  if (ImGui::Begin("Inspector", nullptr, pinned)) DrawPanels();
  ImGui::End();

  ImGui::Render();
}

// The draw data is null until the first Update has rendered, and then nothing is drawn.
void Editor::Draw() {
  if (ImDrawData* data = ImGui::GetDrawData()) ImGui_ImplSDLRenderer_RenderDrawData(data);
}

void Editor::DrawTree(GameObject& object) {
  // The address serves as the ID, so siblings with the same name keep separate open and selected
  // states.
  ImGui::PushID(&object);
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected.TryGet() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  // The push and the pop below test the same state separately, so nothing between them may change
  // whether the object is active, or ImGui's colour stack goes out of balance.
  if (!object.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
  const bool open = ImGui::TreeNodeEx(object.Name().c_str(), flags);
  if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
  // Asks about the last item drawn, so it must come before the children are drawn.
  if (ImGui::IsItemClicked()) selected = &object;
  if (open) {
    std::vector<GameObject*> children;
    for (const auto& child : object.Children()) children.push_back(child.get());
    for (GameObject* child : children) DrawTree(*child);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

// The notes start unset and are fetched when the table's tab is first drawn.
void Editor::AddTable(SettingsTable table) { tables.push_back({std::move(table), std::nullopt}); }

// The status line is shared by the save button and the components' own buttons, and stays until
// one of them replaces or clears it. Without tables the inspector fills the panel with no tab bar.
void Editor::DrawPanels() {
  if (saveLevel) {
    if (ImGui::Button("Save level")) status = saveLevel();
    InspectorPlaces::MarkLastItem("Save level");
  }
  if (!status.empty()) ImGui::TextWrapped("%s", status.c_str());
  if (tables.empty()) {
    DrawInspector();
    return;
  }
  if (!ImGui::BeginTabBar("Panels")) return;
  // The result is kept so that the tab itself can be marked before its content adds further items,
  // and marked even while another tab is open.
  const bool inspector = ImGui::BeginTabItem("Inspector");
  InspectorPlaces::MarkLastItem("Inspector");
  if (inspector) {
    DrawInspector();
    ImGui::EndTabItem();
  }
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const bool open = ImGui::BeginTabItem(tables[i].table.title.c_str());
    InspectorPlaces::MarkLastItem(tables[i].table.title);
    if (open) {
      DrawTable(i);
      ImGui::EndTabItem();
    }
  }
  ImGui::EndTabBar();
}

namespace {

// Every live component of class `type` under `object`, in tree order.
void Collect(GameObject& object, const ComponentType& type, std::vector<Component*>& out) {
  // Matches the exact class, so components of derived classes are left out, while those on
  // inactive objects are included.
  for (const auto& component : object.Components())
    if (component->IsAlive() && component->DynamicType() == type.type) out.push_back(component.get());
  for (const auto& child : object.Children()) Collect(*child, type, out);
}

// A column holds a plain number; anything larger is shown whole under its object's name.
bool IsColumn(const FieldInfo& field) {
  return field.typeName == "integer" || field.typeName == "number" || field.typeName == "true or false";
}

}  // namespace

// Draws one field and reports whether it was edited. The settingEdited hook runs for each edited
// field; calling SettingsEdited on the component is left to the caller, once all its fields are
// drawn.
bool Editor::EditField(Component& component, const FieldInfo& field) {
  if (!field.access || !field.access->Inspect(component, field)) return false;
  if (settingEdited) settingEdited(component, field);
  return true;
}

void Editor::DrawTable(std::size_t index) {
  Tab& tab = tables[index];
  InspectorPlaces::Push(tab.table.title);
  for (const SettingsTable::Part& part : tab.table.parts) {
    ImGui::Spacing();
    ImGui::TextColored(ImVec4(0.9f, 0.8f, 0.45f, 1), "%s", part.className.c_str());
    ImGui::Separator();
    const ComponentType* type = TypeRegistry::Instance().FindByName(part.className);
    // Leaves before the PushID below, so skipping a part keeps the ID stack balanced.
    if (!type) {
      ImGui::TextDisabled("no class of this name is registered");
      continue;
    }
    std::vector<Component*> components;
    for (const auto& root : scene.Roots()) Collect(*root, *type, components);
    std::vector<const FieldInfo*> columns;
    std::vector<const FieldInfo*> wholes;
    for (const std::string& name : part.fields)
      if (const FieldInfo* field = type->FindField(name)) (IsColumn(*field) ? columns : wholes).push_back(field);
    if (components.empty()) ImGui::TextDisabled("none in the scene");
    ImGui::PushID(part.className.c_str());
    const ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp;
    // The extra column holds the object's name.
    if (!columns.empty() && !components.empty() &&
        ImGui::BeginTable("cells", static_cast<int>(columns.size()) + 1, flags)) {
      ImGui::TableSetupColumn("object", ImGuiTableColumnFlags_WidthStretch, 1.4f);
      for (const FieldInfo* field : columns)
        ImGui::TableSetupColumn(field->name.c_str(), ImGuiTableColumnFlags_WidthStretch, 1.0f);
      // The header row is built cell by cell so that each heading can show its full name as a
      // tooltip when the column cuts it short.
      ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
      for (int column = 0; column <= static_cast<int>(columns.size()); ++column) {
        ImGui::TableSetColumnIndex(column);
        const char* name = ImGui::TableGetColumnName(column);
        ImGui::TableHeader(name);
        if (column > 0 && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", name);
      }
      for (Component* component : components) {
        GameObject& object = component->GetGameObject();
        ImGui::PushID(component);
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(object.Name().c_str());
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", object.Path().c_str());
        InspectorPlaces::Push(object.Path());
        bool changed = false;
        {
          NamelessRows cells;
          for (const FieldInfo* field : columns) {
            ImGui::TableNextColumn();
            // EditField stands left of the || on purpose: the other way round, the first edit
            // would short-circuit the call and the remaining cells would not be drawn that frame.
            changed = EditField(*component, *field) || changed;
          }
        }
        InspectorPlaces::Pop();
        // Told once per component after the whole row, so several edits in one frame lead to one
        // call, with all the new values in place.
        if (changed)
          if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SettingsEdited();
        ImGui::PopID();
      }
      ImGui::EndTable();
    }
    for (Component* component : components) {
      if (wholes.empty()) break;
      GameObject& object = component->GetGameObject();
      ImGui::PushID(component);
      ImGui::TextDisabled("%s", object.Path().c_str());
      InspectorPlaces::Push(object.Path());
      bool changed = false;
      // Measured over all of these fields together, before the first is drawn.
      RowLayout::Use(RowLayout::Measure(wholes));
      for (const FieldInfo* field : wholes) changed = EditField(*component, *field) || changed;
      InspectorPlaces::Pop();
      if (changed)
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SettingsEdited();
      ImGui::PopID();
    }
    ImGui::PopID();
  }
  InspectorPlaces::Pop();
  if (!tab.table.notes) return;
  ImGui::Spacing();
  ImGui::Separator();
  // Fetched once and kept, since this runs every frame while the tab is open; Reload fetches the
  // text again.
  if (!tab.notes) tab.notes = tab.table.notes();
  if (ImGui::SmallButton("Reload")) tab.notes = tab.table.notes();
  InspectorPlaces::MarkLastItem(tab.table.title + " notes/Reload");
  if (!tab.notes->empty()) ImGui::TextUnformatted(tab.notes->c_str());
}

void Editor::DrawInspector() {
  GameObject* object = selected.TryGet();
  // The inspector's rows are named by class and setting, so another object's rows would show
  // the last one's refusals.
  if (object != inspected.TryGet()) ForgetEditRefusals();
  inspected = object;
  if (!object) {
    ImGui::TextDisabled("Select an object");
    return;
  }
  ImGui::Text("%s", object->Path().c_str());
  bool active = object->ActiveSelf();
  if (ImGui::Checkbox("Active", &active)) object->SetActive(active);
  Transform& transform = object->GetTransform();
  bool moved = false;
  // The widgets edit copies, and a value is written back only when its widget reports a change, so
  // an idle inspector never touches the transform.
  glm::vec3 position = transform.LocalPosition();
  if (ImGui::DragFloat3("Position", &position.x, 0.05f)) {
    transform.SetLocalPosition(position);
    moved = true;
  }
  // Worked out from the quaternion every frame, so the angles shown can differ from those typed:
  // with X at 90, a Y of 30 and Z of 10 read back as 20 and 0.
  glm::vec3 euler = transform.LocalEulerAngles();
  if (ImGui::DragFloat3("Rotation", &euler.x, 0.5f)) {
    transform.SetLocalEulerAngles(euler);
    moved = true;
  }
  glm::vec3 scale = transform.LocalScale();
  if (ImGui::DragFloat3("Scale", &scale.x, 0.05f)) {
    transform.SetLocalScale(scale);
    moved = true;
  }
  if (moved && transformEdited) transformEdited(*object);
  const auto components = object->Components();
  for (const auto& component : components)
    if (component->IsAlive()) DrawComponent(*component);
}

void Editor::DrawComponent(Component& component) {
  ImGui::PushID(&component);
  if (ImGui::CollapsingHeader(std::string(component.TypeName()).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    // typeid on the reference gives the component's real class. An unregistered class shows its
    // heading with nothing beneath it.
    if (const ComponentType* type = TypeRegistry::Instance().Find(typeid(component))) {
      InspectorPlaces::Push(type->name);
      bool changed = false;
      const std::vector<const FieldInfo*> fields = type->AllFields();
      RowLayout::Use(RowLayout::Measure(fields));
      for (const FieldInfo* field : fields) {
        // Drawn before the IsShown test, so a section keeps its heading even when its first
        // setting is hidden.
        if (!field->header.empty()) {
          ImGui::Spacing();
          ImGui::TextColored(ImVec4(0.9f, 0.8f, 0.45f, 1), "%s", field->header.c_str());
          ImGui::Separator();
        }
        if (!IsShown(*type, *field, component)) continue;
        if (field->spaced) ImGui::Dummy(ImVec2(0.0f, ImGui::GetFrameHeight() * 0.5f));
        changed = EditField(component, *field) || changed;
      }
      // Comes before the buttons, so an action run this frame finds a component that already knows
      // of its edits.
      if (changed)
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->SettingsEdited();
      for (const EditorButton* button : type->AllButtons()) {
        if (ImGui::Button(button->label.c_str())) {
          // Catching the error here lets the frame finish with its ImGui and InspectorPlaces
          // pushes matched by their pops. The message appears on the next Update, as DrawPanels
          // has already drawn the status line.
          try {
            button->run(component);
            status.clear();
          } catch (const std::exception& error) {
            status = button->label + " failed: " + error.what();
          }
        }
        InspectorPlaces::MarkLastItem(button->label);
      }
      InspectorPlaces::Pop();
    }
  }
  ImGui::PopID();
}

}  // namespace Orvane::Engine
