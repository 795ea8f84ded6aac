#pragma once
// Writes the game's JSON (the state dump) value by value, compact or pretty (2-space indent).
//
// Reading JSON, and the escaping of every string written, is nlohmann-json's. The layout and the
// numbers are written here, because the dump's text is read by tools and compared byte for byte:
// a number is the shortest text that reads back to the same value (std::to_chars: 1, 0.1, 1e+06,
// a float as a float), where the library would write 1.0 and a float widened to a double. Text is
// UTF-8 throughout; a byte that is not part of a well-formed UTF-8 sequence is written as U+FFFD
// (one for each such byte), so what is written is always valid JSON.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonWriter {
 public:
  // Deeper trees are refused by Value: writing them would only run out of stack.
  static constexpr int MAX_DEPTH = 256;

  explicit JsonWriter(bool pretty = true) : pretty(pretty) {}

  // Each call appends to the text; misuse (a value without a key inside an object, a key
  // outside one, an unmatched end, a second top-level value) throws JsonError.
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  // Shortest text that reads back to the same value; NaN and infinities are written as null.
  JsonWriter& Number(double value);
  JsonWriter& Number(float value);
  JsonWriter& Integer(std::int64_t value);
  JsonWriter& Unsigned(std::uint64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // A whole parsed tree, members in their order; JsonError past MAX_DEPTH or for binary values.
  JsonWriter& Value(const nlohmann::ordered_json& value);

  // True once one whole top-level value has been written.
  bool IsComplete() const { return complete; }
  // The text written so far; throws JsonError unless it is complete.
  const std::string& Text() const;

 private:
  struct Container {
    bool isObject = false;
    int count = 0;
    bool keyWritten = false;
  };

  void BeforeValue();
  void AfterValue();
  void NewLine(std::size_t depth);
  void Raw(std::string_view text);
  void End(bool isObject);
  void Quoted(std::string_view text);
  void WriteValue(const nlohmann::ordered_json& value, int depth);

  bool pretty;
  bool complete = false;
  std::vector<Container> open;
  std::string out;
};

// `text` with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace Orvane::Engine
