// The settings file reader over any bytes. Most inputs fail on the checksum, so half of them are
// first wrapped into a file with a correct header and end line: that lets the fuzzer reach the
// entry lines. Whatever it reads must write back and read back to the same values.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/persist/CheckedText.h"
#include "engine/persist/SettingsStore.h"

namespace {

// The first byte says how to read the rest: odd values wrap the rest as the entry lines of a
// file whose end line counts the lines and carries their checksum.
std::string Shape(std::string_view input) {
  if (input.empty() || (static_cast<unsigned char>(input.front()) & 1u) == 0) return std::string(input);
  std::string body(input.substr(1));
  if (!body.empty() && body.back() != '\n') body.push_back('\n');
  std::size_t lines = 0;
  for (const char c : body) lines += c == '\n';
  std::string text = "orvane-settings 1\n" + body;
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", lines,
                static_cast<unsigned long long>(Orvane::Engine::Fnv1a(text)));
  return text + end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Shape(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto parsed = Orvane::Engine::ParseSettings(bytes);
  if (!parsed.Ok()) {
    FUZZ_CHECK(parsed.values.empty());
    FUZZ_CHECK(parsed.error.find('\n') == std::string::npos);
    return 0;
  }
  for (const auto& [key, value] : parsed.values) FUZZ_CHECK(Orvane::Engine::IsValidSettingsKey(key));
  const std::string written = Orvane::Engine::WriteSettings(parsed.values);
  const auto again = Orvane::Engine::ParseSettings(written);
  FUZZ_CHECK(again.Ok());
  FUZZ_CHECK(again.values == parsed.values);
  return 0;
}
