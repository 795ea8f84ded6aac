// Plays any level the loader and the level checks accept: the input is written out as a level
// folder (the scene file, then "%% NAME" lines starting template files, as for fuzz_level),
// started the way the executable starts it, headless, and run for a few frames while a
// scripted pointer taps and drags across the screen. What runs must stay clean under the
// sanitizers; a level that is refused must be refused before its first frame.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzCheck.h"
#include "HeadlessPlay.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerInput.h"
#include "engine/level/LevelLoader.h"
#include "engine/render/Window.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

constexpr std::string_view MARKER = "%% ";
constexpr std::size_t MAX_TEMPLATES = 16;
constexpr int FRAMES = 24;
constexpr float FRAME = static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS);

// One folder for the whole run, emptied for each input.
const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("orvane-fuzz-play-" + std::to_string(::getpid()));
  return folder;
}

bool WriteText(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

// The input as a level folder; false when it cannot be written (a name the file system refuses).
bool WriteLevel(std::string_view input, const fs::path& level) {
  std::error_code ignored;
  fs::remove_all(level, ignored);
  fs::create_directories(level / "templates", ignored);
  std::string scene;
  std::string* current = &scene;
  std::vector<std::pair<std::string, std::string>> templates;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    end = end == std::string_view::npos ? input.size() : end + 1;
    const std::string_view line = input.substr(start, end - start);
    start = end;
    if (line.starts_with(MARKER) && templates.size() < MAX_TEMPLATES) {
      std::string name(line.substr(MARKER.size()));
      while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
      for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
      if (name.empty() || name.size() > 64) name = "t" + std::to_string(templates.size());
      templates.emplace_back(std::move(name), std::string());
      current = &templates.back().second;
      continue;
    }
    current->append(line);
  }
  if (!WriteText(level / "scene.yaml", scene)) return false;
  for (const auto& [name, text] : templates)
    if (!WriteText(level / "templates" / (name + ".yaml"), text)) return false;
  return true;
}

// The scripted pointer: a tap in the middle, a tap where the hire button sits, a drag up the
// shaft and a drag from the left across it.
using enum HeadlessPlay::Touch::Kind;
constexpr HeadlessPlay::Touch SCRIPT[] = {
    {2, Press, 270, 480}, {3, Release, 270, 480}, {5, Press, 270, 900},    {6, Release, 270, 900},
    {8, Press, 270, 700}, {9, Move, 270, 550},    {10, Move, 270, 300},    {11, Release, 270, 300},
    {14, Press, 60, 400}, {15, Move, 300, 420},   {17, Release, 480, 440},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  HeadlessPlay::Initialize(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path level = Folder() / "level";
  if (!WriteLevel(std::string_view(reinterpret_cast<const char*>(data), size), level)) return 0;
  // Only levels that pass every check are played; the others are fuzz_level's to explore.
  const Engine::LevelLoadResult checked = Engine::LoadCheckedLevel(level);
  FUZZ_CHECK(checked.Ok() == (checked.level != nullptr));
  if (!checked.Ok()) return 0;

  HeadlessPlay::Platform& platform = HeadlessPlay::SharedPlatform(Folder());
  HeadlessPlay::StartedLevel started(platform, level.string());
  if (started.Started()) {
    Engine::Input::PointerInput& pointer = *platform.pointer;
    for (int frame = 0; frame < FRAMES; ++frame) {
      HeadlessPlay::PlayTouches(SCRIPT, frame, pointer);
      started.Scene().RunFrame(FRAME);
      platform.window->Present();
    }
    pointer.Cancel();
  }
  return 0;
}
