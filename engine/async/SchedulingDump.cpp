// The dump's "tasks" and "tweens" sections: how many tasks wait in the scene's scheduler and how
// many tweens its runner is playing. A long run reads them to see that neither keeps growing.
#include "engine/core/Scene.h"
#include "engine/persist/DumpSections.h"
#include "engine/persist/StateDump.h"

namespace Orvane::Engine {

void RegisterSchedulingDumpSections() {
  StateDump::RegisterSection("tasks", [](JsonWriter& json, Scene& scene) {
    json.BeginObject();
    json.Key("waiting").Integer(static_cast<std::int64_t>(scene.Tasks().WaitingCount()));
    json.EndObject();
  });

  StateDump::RegisterSection("tweens", [](JsonWriter& json, Scene& scene) {
    json.BeginObject();
    json.Key("active").Integer(static_cast<std::int64_t>(scene.Tweens().ActiveCount()));
    json.EndObject();
  });
}

}  // namespace Orvane::Engine
