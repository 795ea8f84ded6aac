// The "hint" section of the state dump: the guide's line, the path of what its arrow points at,
// what it asks ("watch", "tap", "press" or "drag") and, for a drag, the path of the miner to
// drag; null while no hint shows.
#include "engine/persist/JsonWriter.h"
#include "ui/UiDumpSections.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/persist/StateDump.h"
#include "ui/guide/FirstRunGuide.h"

namespace Orvane::UI::Guide {
namespace {

const char* ActionName(FirstRunGuide::Action action) {
  switch (action) {
    case FirstRunGuide::Action::Watch: return "watch";
    case FirstRunGuide::Action::Tap: return "tap";
    case FirstRunGuide::Action::Press: return "press";
    case FirstRunGuide::Action::Drag: return "drag";
  }
  return "watch";
}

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
      out.Key("action");
      out.String(ActionName(guide->HintAction()));
      out.Key("worker");
      if (const auto* worker = guide->HintWorker())
        out.String(worker->GetGameObject().Path());
      else
        out.Null();
      out.EndObject();
      return;
    }
  }
  out.Null();
}

}  // namespace

void RegisterGuideDumpSections() { Engine::StateDump::RegisterSection("hint", &WriteHint); }

}  // namespace Orvane::UI::Guide
