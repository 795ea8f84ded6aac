// The level loader and the level checks over any scene file and templates, read from memory.
// The input is the scene file; a line "%% NAME" starts the template file NAME (up to
// MAX_TEMPLATES of them). Every fault must come back as one line naming a file of the level.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "app/ProgramTypes.h"
#include "engine/level/LevelChecks.h"
#include "engine/level/LevelLoader.h"

namespace {

constexpr std::string_view FOLDER = "levels/fuzz";
constexpr std::string_view MARKER = "%% ";
constexpr std::size_t MAX_TEMPLATES = 16;

Orvane::Engine::LevelSources Split(std::string_view input) {
  Orvane::Engine::LevelSources sources;
  sources.folder = FOLDER;
  sources.scene.file = std::string(FOLDER) + "/scene.yaml";
  Orvane::Engine::LevelSource* current = &sources.scene;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    end = end == std::string_view::npos ? input.size() : end + 1;
    const std::string_view line = input.substr(start, end - start);
    start = end;
    if (line.starts_with(MARKER) && sources.templates.size() < MAX_TEMPLATES) {
      std::string name(line.substr(MARKER.size()));
      while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
      // A file name holds neither a folder separator nor a NUL.
      for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
      if (name.empty()) name = "t" + std::to_string(sources.templates.size());
      current = &sources.templates[name];
      current->file = std::string(FOLDER) + "/templates/" + name + ".yaml";
      continue;
    }
    current->text.append(line);
  }
  return sources;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvane::App::RegisterProgramTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto sources = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto loaded = Orvane::Engine::LoadLevel(sources);
  FUZZ_CHECK(loaded.Ok() == (loaded.level != nullptr));
  FUZZ_CHECK(loaded.Ok() == loaded.ErrorLines().empty());
  // What validation adds to a level that loads: the game's own checks, run here directly so
  // that each input is read once.
  Orvane::Engine::LevelErrors checks;
  if (loaded.Ok()) Orvane::Engine::LevelChecks::Run(*loaded.level, checks);
  const auto lines = loaded.Ok() ? checks.Lines() : loaded.ErrorLines();
  for (const std::string& line : lines) {
    FUZZ_CHECK_SHOWING(line.starts_with(FOLDER) || (line.starts_with("... and ") && &line == &lines.back()), line);
    FUZZ_CHECK_SHOWING(line.find('\n') == std::string::npos, line);
  }
  return 0;
}
