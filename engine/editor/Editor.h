#pragma once
// The game "inside the editor" (`--editor`): an object tree, an inspector that shows each
// component's settings under the headers, ranges and minimums of the type registry (edits apply
// live), the classes' editor buttons, and the selected object's debug drawing. Only created in
// editor mode; the plain game never runs any of it.
#include <SDL.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/editor/EditorLayout.h"
#include "engine/editor/SettingsTable.h"

namespace Orvane::Engine {

class Scene;
class GameObject;
class Component;
namespace Render {
class Window;
}

struct ComponentType;
struct FieldInfo;

// Whether the inspector shows `field` of `component` now: always, or while the setting its
// condition names holds the value asked (ComponentRegistration::ShowIf, HideIf).
bool IsShown(const ComponentType& type, const FieldInfo& field, const Component& component);

class Editor {
 public:
  // The panels take the columns of `layout` beside the game view.
  Editor(Render::Window& window, Scene& scene, EditorLayout layout = {});
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Feed every raw window event; the game should ignore pointer input while WantsPointer().
  // Headless, the editor reads the mouse's moves and left button from them itself, one press or
  // release a frame, so that a run can work the panels with pushed events.
  void ProcessEvent(const SDL_Event& event);
  bool WantsPointer() const;
  const EditorLayout& Layout() const { return layout; }

  // Lays out the editor's windows for this frame and makes the designer's edits and button
  // presses; call before the frame's drawing, so that the drawing shows them this frame.
  void Update();
  // Records the debug drawing of the scene (and of the selection) for this frame.
  void RecordGizmos();
  // Draws the windows laid out by Update over the frame; call after the game's drawing, before
  // presenting.
  void Draw();

  GameObject* Selected() const { return selected.TryGet(); }
  void Select(GameObject* object) { selected = object; }
  // Selects the scene object at `path` ("UiRoot/Spawner"); false when there is none.
  bool Select(std::string_view path);

  // Adds a tab beside the inspector with `table`.
  void AddTable(SettingsTable table);

  // "Save level": writes the edited settings back to the level files; returns a message.
  std::function<std::string()> saveLevel;
  // Told of each setting the designer changed in the inspector.
  std::function<void(Component&, const struct FieldInfo&)> settingEdited;
  // Told of each object whose position, rotation or scale the designer changed.
  std::function<void(GameObject&)> transformEdited;

 private:
  void DrawTree(GameObject& object);
  void DrawPanels();
  void DrawInspector();
  void DrawComponent(Component& component);
  void DrawTable(std::size_t index);
  // The inspector's row of `field`; true when the designer changed it, which the editor has
  // then been told of.
  bool EditField(Component& component, const FieldInfo& field);

  Render::Window& window;
  Scene& scene;
  EditorLayout layout;
  Handle<GameObject> selected;
  Handle<GameObject> inspected;  // the object whose rows were drawn last
  std::string status;
  struct Tab {
    SettingsTable table;
    std::optional<std::string> notes;  // read when the tab is first shown and on "Reload"
  };
  std::vector<Tab> tables;
  struct PointerStep {
    glm::vec2 position{0.0f};
    std::optional<bool> leftDown;  // a press or release; none for a move
  };
  std::deque<PointerStep> headlessPointer;
};

}  // namespace Orvane::Engine
