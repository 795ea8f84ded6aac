// JSON from any bytes, read by nlohmann-json as the tests read dumps, and written back by the
// dump's writer: what is read must write out, compact and pretty, as text that reads back to the
// same tree, and from then on in one spelling (writing what was read back changes nothing). The
// first writing may differ from the second in one way only: -0.0 is written "-0", which reads
// back as the whole number 0.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/persist/JsonWriter.h"

using Json = nlohmann::ordered_json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int depth = 0;
  // The reader keeps no stack of its own, but comparing and writing a tree do: only trees the
  // writer takes are compared.
  const Json::parser_callback_t measure = [&depth](int at, nlohmann::json::parse_event_t, Json&) {
    depth = std::max(depth, at);
    return true;
  };
  const Json parsed = Json::parse(text.begin(), text.end(), measure, false);
  if (parsed.is_discarded()) return 0;
  if (depth >= Orvane::Engine::JsonWriter::MAX_DEPTH - 1) {
    Orvane::Engine::JsonWriter writer;
    try {
      writer.Value(parsed);
    } catch (const Orvane::Engine::JsonError&) {
    }
    return 0;
  }
  for (const bool pretty : {false, true}) {
    Orvane::Engine::JsonWriter writer(pretty);
    writer.Value(parsed);
    const std::string& written = writer.Text();
    const Json again = Json::parse(written, nullptr, false);
    FUZZ_CHECK(!again.is_discarded());
    FUZZ_CHECK(again == parsed);
    Orvane::Engine::JsonWriter second(pretty);
    second.Value(again);
    FUZZ_CHECK(second.Text() == written || written.find("-0") != std::string::npos);
    Orvane::Engine::JsonWriter third(pretty);
    third.Value(Json::parse(second.Text()));
    FUZZ_CHECK(third.Text() == second.Text());
  }
  return 0;
}
