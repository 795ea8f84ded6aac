// The JSON reader over any bytes. What it accepts must write out, compact and pretty, as text
// that reads back to the same tree; what it refuses comes with its line and column.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = Orvane::Engine::ParseJson(text);
  if (!parsed.value) {
    FUZZ_CHECK(parsed.error.starts_with("JSON at line "));
    return 0;
  }
  FUZZ_CHECK(parsed.error.empty());
  for (const bool pretty : {false, true}) {
    const std::string written = parsed.value->ToText(pretty);
    const auto again = Orvane::Engine::ParseJson(written);
    FUZZ_CHECK(again.value.has_value());
    FUZZ_CHECK(*again.value == *parsed.value);
    // Written text is already in its one spelling: writing it again changes nothing.
    FUZZ_CHECK(again.value->ToText(pretty) == written);
  }
  return 0;
}
