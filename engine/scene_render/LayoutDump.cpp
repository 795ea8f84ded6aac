// The dump's "layout" section: the screen's size and every label drawn in the last frame,
// in tree order, with the rectangle its glyphs covered on the screen and its height there (the
// font's pixel size), and whether it lies in the world (a world text or a label of a canvas in
// the world) or on the screen; an interface label also has its element's screen rectangle
// ("box"; null for a world text, which has none). Labels of inactive objects, disabled or empty
// labels are left out.
#include "engine/persist/DumpSections.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/persist/StateDump.h"
#include "engine/scene_render/Screen.h"
#include "engine/scene_render/ScreenBounds.h"
#include "engine/scene_render/TextRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiText.h"

namespace Orvane::Engine {
namespace {

void WriteText(JsonWriter& json, const GameObject& object, std::string_view text, const Render::DrawnText& drawn,
               bool world, const Rect* box) {
  json.BeginObject();
  json.Key("path").String(object.Path());
  json.Key("text").String(text);
  json.Key("rect");
  WriteRect(json, drawn.rect);
  json.Key("height").Number(drawn.pixelSize);
  json.Key("world").Bool(world);
  json.Key("box");
  if (box)
    WriteRect(json, *box);
  else
    json.Null();
  json.EndObject();
}

void WriteTexts(JsonWriter& json, const GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    if (!component->IsAlive()) continue;
    if (const auto* label = dynamic_cast<const TextRenderer*>(component.get())) {
      if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Drawn().WasDrawn())
        WriteText(json, object, label->Text(), label->Drawn(), true, nullptr);
    } else if (const auto* uiText = dynamic_cast<const UI::UiText*>(component.get())) {
      if (!uiText->IsActiveAndEnabled() || uiText->Text().empty() || !uiText->Drawn().WasDrawn()) continue;
      const auto* canvas = object.GetComponentInParent<UI::UiCanvas>();
      WriteText(json, object, uiText->Text(), uiText->Drawn(),
                canvas && canvas->RenderMode() == UI::CanvasRenderMode::WorldSpace, &uiText->DrawnBox());
    }
  }
  for (const auto& child : object.Children()) WriteTexts(json, *child);
}

}  // namespace

void RegisterLayoutDumpSections() {
  StateDump::RegisterSection("layout", [](JsonWriter& json, Scene& scene) {
    json.BeginObject();
    const glm::vec2 screen = Screen::Size();
    json.Key("screen").BeginArray().Number(screen.x).Number(screen.y).EndArray();
    json.Key("texts").BeginArray();
    for (const auto& root : scene.Roots()) WriteTexts(json, *root);
    json.EndArray();
    json.EndObject();
  });
}

}  // namespace Orvane::Engine
