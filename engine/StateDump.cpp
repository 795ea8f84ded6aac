/*
 * Builds a JSON snapshot of a scene from the game time, the frame count and registered sections,
 * and can save it to disk. Write runs the section writers in registration order on one shared
 * JsonWriter. WriteFile puts that text into a temporary file beside the target and renames it
 * last, so a failed write leaves the target untouched.
 */
#include "engine/StateDump.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Scene.h"
#include "engine/Time.h"

namespace Orvane::Engine {

std::vector<StateDump::Section>& StateDump::Sections() {
  // Built on first use, so a registration during static initialisation finds the list ready.
  static std::vector<Section> sections;
  return sections;
}

void StateDump::RegisterSection(std::string key, Writer write) {
  // A known key keeps its place and only gets the new writer.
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
  // The message names the file that was asked for and why the system refused it.
  auto fail = [&](const char* step) {
    // Taken before std::remove, which may change errno.
    const std::string reason = std::strerror(errno);
    if (error) *error = fmt::format("cannot write the dump to '{}': {} failed ({})", path, step, reason);
    std::remove(temporary.c_str());
    return false;
  };
  errno = 0;
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) return fail("creating the temporary file");
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
  const int writeError = errno;
  if (std::fclose(out) != 0 || !written) {
    // fclose may have overwritten errno, so the failed write's reason is put back.
    if (!written) errno = writeError;
    return fail("writing");
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("moving it into place");
  return true;
}

}  // namespace Orvane::Engine
