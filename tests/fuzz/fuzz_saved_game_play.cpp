// Restores any saved game the reader accepts into the shipped level, plays a few frames while a
// scripted pointer taps and drags, and saves it again. The input is read as fuzz_saved_game reads
// it (odd first byte: the rest sealed as fact lines), named for the shipped level. What runs must
// stay clean under the sanitizers, a save that does not fit the level must change nothing, and
// what the game saves afterwards must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "HeadlessPlay.h"
#include "engine/core/FrameClock.h"
#include "engine/persist/CheckedText.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerInput.h"
#include "game/save_game/GameSnapshot.h"
#include "game/save_game/LevelIdentity.h"
#include "game/save_game/SavedGame.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;
using Game::SaveGame::SavedGame;

constexpr int FRAMES = 12;
constexpr float FRAME = static_cast<float>(Engine::FrameClock::FIXED_STEP_SECONDS);

std::string LevelFolder() { return std::string(ORVANE_SOURCE_DIR) + "/levels/default"; }

const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("orvane-fuzz-save-" + std::to_string(::getpid()));
  return folder;
}

std::string Shape(std::string_view input) {
  if (input.empty() || (static_cast<unsigned char>(input.front()) & 1u) == 0) return std::string(input);
  std::string body(input.substr(1));
  if (!body.empty() && body.back() != '\n') body.push_back('\n');
  std::size_t lines = 0;
  for (const char c : body) lines += c == '\n';
  std::string text = "orvane-save " + std::to_string(Game::SaveGame::SAVE_FORMAT_VERSION) + "\n" + body;
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", lines, static_cast<unsigned long long>(Engine::Fnv1a(text)));
  return text + end;
}

// Taps on the shaft's middle and on the hire button, a drag up the shaft.
using enum HeadlessPlay::Touch::Kind;
constexpr HeadlessPlay::Touch SCRIPT[] = {
    {1, Press, 270, 480}, {2, Release, 270, 480}, {3, Press, 270, 860},   {4, Release, 270, 860},
    {6, Press, 270, 700}, {7, Move, 270, 500},    {9, Release, 270, 300},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  HeadlessPlay::Initialize(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Game::SaveGame::SaveParseResult parsed =
      Game::SaveGame::ParseSavedGame(Shape(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (!parsed.Ok()) return 0;
  static const Game::SaveGame::LevelIdentity level = Game::SaveGame::IdentifyLevel(LevelFolder());

  HeadlessPlay::Platform& platform = HeadlessPlay::SharedPlatform(Folder());
  HeadlessPlay::StartedLevel started(platform, LevelFolder());
  FUZZ_CHECK(started.Started());
  Engine::Scene& scene = started.Scene();
  scene.RunFrame(0.0f);
  SavedGame before;
  Game::SaveGame::CaptureGame(scene, before);
  if (const auto refused = Game::SaveGame::RestoreGame(scene, parsed.game)) {
    // Refused: the level is as its set-up left it.
    SavedGame after;
    Game::SaveGame::CaptureGame(scene, after);
    FUZZ_CHECK_SHOWING(after == before, *refused);
  } else {
    Engine::Input::PointerInput& pointer = *platform.pointer;
    for (int frame = 0; frame < FRAMES; ++frame) {
      HeadlessPlay::PlayTouches(SCRIPT, frame, pointer);
      scene.RunFrame(FRAME);
    }
    pointer.Cancel();
  }
  SavedGame saved;
  Game::SaveGame::CaptureGame(scene, saved);
  saved.levelName = level.name;
  saved.levelHash = level.hash;
  saved.savedAt = parsed.game.savedAt;
  std::string text;
  Game::SaveGame::WriteSavedGame(saved, text);
  const auto again = Game::SaveGame::ParseSavedGame(text);
  FUZZ_CHECK_SHOWING(again.Ok(), again.error);
  return 0;
}
