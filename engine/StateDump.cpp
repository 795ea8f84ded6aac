#include "engine/StateDump.h"

#include <cstdio>
#include <fstream>

#include "engine/Scene.h"
#include "engine/Time.h"

namespace Orvane::Engine {

std::vector<StateDump::Section>& StateDump::Sections() {
  static std::vector<Section> sections;
  return sections;
}

void StateDump::RegisterSection(std::string key, Writer write) {
  for (auto& section : Sections())
    if (section.key == key) {
      section.write = std::move(write);
      return;
    }
  Sections().push_back({std::move(key), std::move(write)});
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
  const std::string text = Write(scene);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      if (error) *error = "cannot write the dump to '" + temporary + "'";
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot move the dump into place at '" + path + "'";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace Orvane::Engine
