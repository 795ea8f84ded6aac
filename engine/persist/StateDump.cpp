/*
 * Gathers named writers in one list for the whole program and runs them in order to build the JSON
 * dump. The list is created the first time it is asked for, so a registration made during static
 * initialisation still finds it.
 */
#include "engine/persist/StateDump.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/FileIo.h"

namespace Orvane::Engine {

std::vector<StateDump::Section>& StateDump::Sections() {
  static std::vector<Section> sections;
  return sections;
}

void StateDump::RegisterSection(std::string key, Writer write) {
  for (auto& section : Sections())
    if (section.key == key) {
      // The section keeps its place in the dump; only its writer changes.
      section.write = std::move(write);
      return;
    }
  Sections().push_back({std::move(key), std::move(write)});
}

std::vector<std::string> StateDump::SectionKeys() {
  std::vector<std::string> keys;
  for (const Section& section : Sections()) keys.push_back(section.key);
  return keys;
}

std::string StateDump::Write(Scene& scene) {
  JsonWriter json;
  json.BeginObject();
  json.Key("time").Number(Time::GameTime());
  json.Key("frame").Integer(static_cast<std::int64_t>(Time::FrameCount()));
  for (auto& section : Sections()) {
    json.Key(section.key);
    section.write(json, scene);
  }
  json.EndObject();
  return json.Text() + "\n";
}

bool StateDump::WriteFile(Scene& scene, const std::string& path, std::string* error) {
  // The whole text is built before the file writer is called, so a section that throws leaves
  // `path` untouched.
  const auto failure = Io::WriteFileAtomic(path, Write(scene));
  if (failure && error) *error = *failure;
  return !failure;
}

}  // namespace Orvane::Engine
