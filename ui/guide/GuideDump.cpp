// The "hint" section of the state dump: the guide's line and the path of what its arrow points
// at, or null while no hint shows.
#include "engine/JsonWriter.h"
#include "ui/UiDumpSections.h"
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "ui/guide/FirstRunGuide.h"

namespace Orvane::UI::Guide {
namespace {

void WriteHint(Engine::JsonWriter& out, Engine::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    for (const FirstRunGuide* guide : root->GetComponentsInChildren<FirstRunGuide>(true)) {
      if (guide->HintText().empty()) continue;
      out.BeginObject();
      out.Key("text");
      out.String(guide->HintText());
      out.Key("target");
      if (const Engine::GameObject* target = guide->HintTarget())
        out.String(target->Path());
      else
        out.Null();
      out.EndObject();
      return;
    }
  }
  out.Null();
}

}  // namespace

void RegisterGuideDumpSections() {
  Engine::StateDump::RegisterSection("hint", &WriteHint);
}

}  // namespace Orvane::UI::Guide
