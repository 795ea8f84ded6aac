#pragma once
// A small JSON toolkit for the game's state dumps and for tests that read them back:
// - JsonWriter builds the text directly, value by value, compact or pretty (2-space indent).
// - JsonValue is a parsed (or hand-built) tree with checked access: asking for the wrong kind,
//   a missing member or an index past the end throws JsonError saying what was expected.
// - ParseJson reads strict JSON (RFC 8259) from any bytes and reports the first fault with its
//   line and column; it never crashes, whatever the input.
// Text is UTF-8 throughout; the writer passes non-ASCII through and turns bytes that are not
// UTF-8 into U+FFFD, so what it writes is always valid JSON.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonValue;

class JsonWriter {
 public:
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
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  JsonWriter& Value(const JsonValue& value);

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

  bool pretty;
  bool complete = false;
  std::vector<Container> open;
  std::string out;
};

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, JsonValue>;

  JsonValue() = default;  // null
  static JsonValue MakeNull() { return {}; }
  static JsonValue MakeBool(bool value);
  static JsonValue MakeNumber(double value);
  static JsonValue MakeString(std::string value);
  static JsonValue MakeArray();
  static JsonValue MakeObject();

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Number; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool() const;
  double AsNumber() const;
  // The number when it is a whole number that fits; else JsonError.
  std::int64_t AsInteger() const;
  const std::string& AsString() const;

  // Elements of an array, or members of an object, in their written order.
  std::size_t Size() const;
  const std::vector<JsonValue>& Items() const;
  const std::vector<Member>& Members() const;

  const JsonValue& operator[](std::size_t index) const;
  // The first member of that name; JsonError naming the members there are when missing.
  const JsonValue& operator[](std::string_view key) const;
  // Nothing when this is not an object or has no such member.
  const JsonValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Building: append to an array; add or replace a member of an object.
  JsonValue& Push(JsonValue value);
  JsonValue& Set(std::string key, JsonValue value);
  // Appends a member without looking for one of the same name (reading stays linear in the
  // text's size); a repeated name keeps both and lookups find the first.
  JsonValue& AddMember(std::string key, JsonValue value);

  std::string ToText(bool pretty = true) const;

  // Same kind and contents; members compare in order.
  bool operator==(const JsonValue& other) const;

  static std::string_view KindName(Kind kind);

 private:
  void Expect(Kind wanted) const;

  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0.0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<Member> members;
};

struct JsonParseResult {
  std::optional<JsonValue> value;
  // "JSON at line 3, column 7: expected ',' or '}' after a member, got 'x'"; empty on success.
  std::string error;
};

inline constexpr int MAX_JSON_DEPTH = 256;

JsonParseResult ParseJson(std::string_view text);
// The same, throwing JsonError with the message; for tests that expect good input.
JsonValue ParseJsonOrThrow(std::string_view text);

}  // namespace Orvane::Engine
