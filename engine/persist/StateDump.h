#pragma once
// The game's state as one JSON object, assembled from sections that each subsystem contributes
// ("gold", "cells", "manager", ...). A subsystem registers its section once, at start-up, from
// its layer's list of sections (engine/persist/DumpSections.h, game/GameDumpSections.h,
// ui/UiDumpSections.h); the dump writes the sections in registration order, each under its own key.
#include <functional>
#include <string>
#include <vector>

#include "engine/persist/JsonWriter.h"

namespace Orvane::Engine {

class Scene;

class StateDump {
 public:
  using Writer = std::function<void(JsonWriter&, Scene&)>;

  // Adds (or replaces) the section `key`; `write` writes exactly one JSON value.
  static void RegisterSection(std::string key, Writer write);
  static std::string Write(Scene& scene);
  // The registered sections' keys, in the order the dump writes them.
  static std::vector<std::string> SectionKeys();
  // Writes the dump to `path` through the one file writer (a reader never sees half of it; a
  // link, folder, pipe or device at `path` is refused and left as it is). False with `error` set
  // to the writer's line when it could not be written.
  static bool WriteFile(Scene& scene, const std::string& path, std::string* error = nullptr);

 private:
  struct Section {
    std::string key;
    Writer write;
  };
  static std::vector<Section>& Sections();
};

}  // namespace Orvane::Engine
