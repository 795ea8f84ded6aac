// The saved game's reader over any bytes. Most inputs fail on the checksum, so half of them are
// first sealed: given a header and an end line that counts their lines and carries their
// checksum, which lets the fuzzer reach the fact lines. Whatever the reader accepts must be a
// game within the save's bounds that writes back to bytes reading back to the same game.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/persist/CheckedText.h"
#include "game/save_game/SavedGame.h"

namespace {

using namespace Orvane::Game::SaveGame;

// The first byte says how to read the rest: odd values seal the rest as the fact lines of a save
// of the newest format.
std::string Shape(std::string_view input) {
  if (input.empty() || (static_cast<unsigned char>(input.front()) & 1u) == 0) return std::string(input);
  std::string body(input.substr(1));
  if (!body.empty() && body.back() != '\n') body.push_back('\n');
  std::size_t lines = 0;
  for (const char c : body) lines += c == '\n';
  std::string text = "orvane-save " + std::to_string(SAVE_FORMAT_VERSION) + "\n" + body;
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", lines,
                static_cast<unsigned long long>(Orvane::Engine::Fnv1a(text)));
  return text + end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Shape(std::string_view(reinterpret_cast<const char*>(data), size));
  const SaveParseResult parsed = ParseSavedGame(bytes);
  if (!parsed.Ok()) {
    FUZZ_CHECK(parsed.game == SavedGame{});
    FUZZ_CHECK(!parsed.error.empty());
    FUZZ_CHECK_SHOWING(parsed.error.find('\n') == std::string::npos, parsed.error);
    return 0;
  }
  FUZZ_CHECK(parsed.game.savedAt >= 0 && parsed.game.savedAt <= SaveBounds::MAX_SAVED_AT);
  FUZZ_CHECK(parsed.game.gold >= 0);
  std::string written;
  WriteSavedGame(parsed.game, written);
  const SaveParseResult again = ParseSavedGame(written);
  FUZZ_CHECK_SHOWING(again.Ok(), again.error);
  FUZZ_CHECK_SHOWING(again.game == parsed.game, written);
  return 0;
}
