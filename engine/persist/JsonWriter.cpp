/*
 * Builds JSON text piece by piece into one string and throws JsonError when calls come in an order
 * that could not give valid JSON. A stack of open containers holds the state: how many entries
 * each has, and whether an object's key still waits for its value. Each value passes BeforeValue,
 * which checks its place and writes an array's comma, and AfterValue, which marks the text
 * complete once nothing is open. In objects Key writes the comma instead. Text can be taken only
 * after the outermost value has ended.
 */
#include "engine/persist/JsonWriter.h"
#include "engine/platform/StdCompat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Orvane::Engine {
namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not well formed).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The allowed range of the second byte, narrowed below for four leads. After 0xE0 and 0xF0 a
  // lower byte would be an overlong form, after 0xED a higher one a surrogate, and after 0xF4 a
  // higher one a code point past U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Continuation bytes without a lead, 0xC0 and 0xC1 (overlong forms only) and leads from 0xF5
    // up end here.
    return 0;
  }
  // A sequence cut off by the end of the text must be refused before its bytes are read.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

// Plain printable ASCII with nothing to escape: the text as it is, between quotes. Most keys and
// paths of the dump are such, and skip the library's copy.
bool NeedsNoEscape(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

// Keeps the value's own type, because float and double need different digits: 0.1f widened to
// double would come out as 0.10000000149011612.
template <class T>
std::string ShortestText(T value) {
  char buffer[64];
  auto [end, error] = Compat::ToChars(buffer, buffer + sizeof(buffer), value);
  if (error != std::errc()) throw JsonError("JSON writer: could not write a number");
  return std::string(buffer, end);
}

}  // namespace

std::string ReplaceInvalidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t length = Utf8SequenceLength(text, i)) {
      valid.append(text.substr(i, length));
      i += length;
    } else {
      valid.append(REPLACEMENT_CHARACTER);
      // Steps over one byte only, so a sequence cut short gives one replacement per byte: E2 82 at
      // the end of the text becomes two.
      ++i;
    }
  }
  return valid;
}

// ---- JsonWriter -------------------------------------------------------------------------------

void JsonWriter::Quoted(std::string_view text) {
  if (NeedsNoEscape(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // The replacement is done before the library sees the text: its own replaces a cut sequence
  // as one character where the dump has always written one per byte.
  out += nlohmann::ordered_json(ReplaceInvalidUtf8(text)).dump();
}

void JsonWriter::NewLine(std::size_t depth) {
  if (!pretty) return;
  out += '\n';
  out.append(depth * 2, ' ');
}

void JsonWriter::BeforeValue() {
  if (open.empty()) {
    // With nothing open, a finished text cannot take another value, since JSON allows one at the
    // top.
    if (complete) throw JsonError("JSON writer: expected a single top-level value, got a second one");
    return;
  }
  Container& container = open.back();
  if (container.isObject) {
    if (!container.keyWritten) throw JsonError("JSON writer: expected a key before a value inside an object");
    // The key is used up by this value. Key has already written the comma and counted the entry,
    // so neither is done here.
    container.keyWritten = false;
    return;
  }
  if (container.count > 0) out += ',';
  // The array itself is on the stack, so its depth is the indent of its entries.
  NewLine(open.size());
  ++container.count;
}

void JsonWriter::AfterValue() {
  if (open.empty()) complete = true;
}

void JsonWriter::Raw(std::string_view text) {
  BeforeValue();
  out += text;
  AfterValue();
}

JsonWriter& JsonWriter::BeginObject() {
  // Must come before the push: the new object is a value of the container around it, which is
  // still on top of the stack here.
  BeforeValue();
  out += '{';
  open.push_back({true, 0, false});
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out += '[';
  open.push_back({false, 0, false});
  return *this;
}

void JsonWriter::End(bool isObject) {
  std::string_view what = isObject ? "object" : "array";
  if (open.empty() || open.back().isObject != isObject) {
    throw JsonError(fmt::format("JSON writer: expected an open {} to end", what));
  }
  // Catches an object that would end in `"key":` with nothing after it.
  if (open.back().keyWritten) throw JsonError("JSON writer: expected a value after the key, got the object's end");
  bool empty = open.back().count == 0;
  open.pop_back();
  // After the pop the depth is that of the line the container began on, so the brackets line up.
  // An empty one stays on one line as {} or [].
  if (!empty) NewLine(open.size());
  out += isObject ? '}' : ']';
  AfterValue();
}

JsonWriter& JsonWriter::EndObject() {
  End(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  End(false);
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  if (open.empty() || !open.back().isObject) throw JsonError("JSON writer: expected a key only inside an object");
  Container& container = open.back();
  if (container.keyWritten) throw JsonError("JSON writer: expected a value after the key, got another key");
  if (container.count > 0) out += ',';
  NewLine(open.size());
  Quoted(key);
  out += pretty ? ": " : ":";
  ++container.count;
  // Makes the next call have to be a value or the start of a container; another key or the
  // object's end throws.
  container.keyWritten = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  // JSON has no spelling for infinities and NaN, so they become null.
  Raw(std::isfinite(value) ? ShortestText(value) : "null");
  return *this;
}

JsonWriter& JsonWriter::Number(float value) {
  Raw(std::isfinite(value) ? ShortestText(value) : "null");
  return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
  Raw(ShortestText(value));
  return *this;
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t value) {
  Raw(ShortestText(value));
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  Raw(value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Null() {
  Raw("null");
  return *this;
}

JsonWriter& JsonWriter::Value(const nlohmann::ordered_json& value) {
  WriteValue(value, 0);
  return *this;
}

// Replays a library value through the writer's own calls, so it gets the same layout and checks as
// values written by hand. Depth counts from the value passed to Value, not from the containers
// already open around it.
void JsonWriter::WriteValue(const nlohmann::ordered_json& value, int depth) {
  using Type = nlohmann::ordered_json::value_t;
  // Bounds the recursion. Containers begun before the throw stay open, so the writer gives no text
  // unless they are ended.
  if (depth >= MAX_DEPTH) throw JsonError(fmt::format("JSON writer: expected at most {} levels of nesting", MAX_DEPTH));
  switch (value.type()) {
    case Type::null:
    case Type::discarded: Null(); return;
    case Type::boolean: Bool(value.get<bool>()); return;
    case Type::number_integer: Integer(value.get<std::int64_t>()); return;
    // Kept apart from the signed case, as values above the int64 maximum would not fit there.
    case Type::number_unsigned: Unsigned(value.get<std::uint64_t>()); return;
    case Type::number_float: Number(value.get<double>()); return;
    case Type::string: String(value.get_ref<const std::string&>()); return;
    case Type::array:
      BeginArray();
      for (const auto& item : value) WriteValue(item, depth + 1);
      EndArray();
      return;
    case Type::object:
      BeginObject();
      // ordered_json keeps its members in insertion order, and the text follows it.
      for (const auto& [key, member] : value.items()) {
        Key(key);
        WriteValue(member, depth + 1);
      }
      EndObject();
      return;
    case Type::binary: throw JsonError("JSON writer: expected a JSON value, got binary data");
  }
}

const std::string& JsonWriter::Text() const {
  // Also throws when nothing was written at all, since only a finished top-level value sets
  // `complete`.
  if (!complete) throw JsonError("JSON writer: expected a whole value, got an unfinished one");
  return out;
}

}  // namespace Orvane::Engine
