/*
 * Turns JSON values into text and text back into values. The writer keeps a stack of open
 * containers: each value goes through BeforeValue, which checks that a value may stand there and
 * writes any comma, and then AfterValue, which marks the text complete once the stack is empty. A
 * tree is written by walking it through that same writer, so both routes share one format. The
 * parser is a recursive descent over one string view with a shared position, and it keeps only the
 * first failure. Misuse of the writer or the tree throws JsonError, while a parse failure is
 * handed back as a message that ParseJsonOrThrow turns into a throw.
 */
#include "engine/Json.h"
#include "engine/platform/StdCompat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Orvane::Engine {
namespace {

// The UTF-8 bytes of U+FFFD, written once for each byte that starts no well-formed sequence.
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not well formed).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
  // for ASCII in the test below.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range allowed for the second byte. Some lead bytes narrow it; the later bytes may be
  // anything from 0x80 to 0xBF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a second byte below 0xA0 would encode a value under U+0800, which fits in two
    // bytes. After 0xED one above 0x9F would encode a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After 0xF0 a second byte below 0x90 would be an overlong form. After 0xF4 one above 0x8F
    // would pass U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end when the text is cut
  // inside a sequence.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

// Spreads the code point's bits over one to four bytes, six bits in each byte after the first.
// U+20AC takes the three-byte branch and gives E2 82 AC. Surrogates are not checked here;
// ParseString rejects unpaired ones and joins pairs before calling.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Writes the text between quotes with JSON's escapes. Well-formed non-ASCII sequences are copied
// whole, so the output stays readable and valid UTF-8.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += fmt::format("\\u{:04x}", byte);
        } else if (byte < 0x80) {
          out += c;
        } else if (std::size_t length = Utf8SequenceLength(text, i)) {
          out.append(text.substr(i, length));
          // The index already stands on the next character, so the shared step after the switch
          // must be skipped.
          i += length;
          continue;
        } else {
          // Just one byte is used up here, so a cut sequence such as E2 82 gives two replacement
          // characters.
          out += REPLACEMENT_CHARACTER;
        }
    }
    ++i;
  }
  out += '"';
}

// A template so that a float is formatted as a float: 0.1f gives 0.1 and not the longer digits of
// its double value. The text is taken from the range up to the returned end, with no terminator
// needed.
template <class T>
std::string ShortestText(T value) {
  char buffer[64];
  auto [end, error] = Compat::ToChars(buffer, buffer + sizeof(buffer), value);
  if (error != std::errc()) throw JsonError("JSON writer: could not write a number");
  return std::string(buffer, end);
}

}  // namespace

// ---- JsonWriter -------------------------------------------------------------------------------

void JsonWriter::NewLine(std::size_t depth) {
  // Compact output has no line breaks or indent at all. Otherwise depth is the number of
  // containers around the new line, so depth 2 indents by four spaces.
  if (!pretty) return;
  out += '\n';
  out.append(depth * 2, ' ');
}

// Has to run before a value's first character, the opening bracket of a container included. Inside
// an object the comma and line break were already written by Key, so here the pending key is only
// used up. Inside an array this method writes them itself and counts the element.
void JsonWriter::BeforeValue() {
  if (open.empty()) {
    if (complete) throw JsonError("JSON writer: expected a single top-level value, got a second one");
    return;
  }
  Container& container = open.back();
  if (container.isObject) {
    if (!container.keyWritten) throw JsonError("JSON writer: expected a key before a value inside an object");
    container.keyWritten = false;
    return;
  }
  if (container.count > 0) out += ',';
  NewLine(open.size());
  ++container.count;
}

void JsonWriter::AfterValue() {
  // An empty stack means that the value just finished was the top-level one; from then on
  // BeforeValue refuses another.
  if (open.empty()) complete = true;
}

// The text goes in without escaping, so callers must pass one finished JSON token, such as a
// number or a literal.
void JsonWriter::Raw(std::string_view text) {
  BeforeValue();
  out += text;
  AfterValue();
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out += '{';
  // Pushed only after BeforeValue, so that the comma, the key check and the count apply to the
  // parent and not to the new container.
  open.push_back({true, 0, false});
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out += '[';
  open.push_back({false, 0, false});
  return *this;
}

// Closes the innermost container, which must be of the kind asked for, so crossed ends are
// refused.
void JsonWriter::End(bool isObject) {
  std::string_view what = isObject ? "object" : "array";
  if (open.empty() || open.back().isObject != isObject) {
    throw JsonError(fmt::format("JSON writer: expected an open {} to end", what));
  }
  // Only an object can get here with a key pending, since Key refuses to work in an array.
  if (open.back().keyWritten) throw JsonError("JSON writer: expected a value after the key, got the object's end");
  // The count is read before the pop. The line break comes after it, so the closing bracket lines
  // up with the line that opened the container. An empty container stays on one line as {} or [].
  bool empty = open.back().count == 0;
  open.pop_back();
  if (!empty) NewLine(open.size());
  out += isObject ? '}' : ']';
  // Runs after the pop, so that closing the outermost container is seen as the end of the text.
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

// Writes the comma and line break and counts the member, which is why BeforeValue does neither for
// objects. Names are not compared with earlier ones, so a repeated key is written again.
JsonWriter& JsonWriter::Key(std::string_view key) {
  if (open.empty() || !open.back().isObject) throw JsonError("JSON writer: expected a key only inside an object");
  Container& container = open.back();
  if (container.keyWritten) throw JsonError("JSON writer: expected a value after the key, got another key");
  if (container.count > 0) out += ',';
  NewLine(open.size());
  // Keys are escaped in the same way as string values.
  AppendQuoted(out, key);
  out += pretty ? ": " : ":";
  ++container.count;
  container.keyWritten = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendQuoted(out, value);
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  // JSON has no form for NaN or infinity, hence the null. The temporary string lives until Raw
  // returns, so the view passed to it stays valid.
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

JsonWriter& JsonWriter::Bool(bool value) {
  Raw(value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Null() {
  Raw("null");
  return *this;
}

// Walks the tree recursively through the public calls, so it can also add a tree inside containers
// the caller has already opened. Numbers are held as doubles, and a whole one such as 3.0 is
// written as 3.
JsonWriter& JsonWriter::Value(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null: return Null();
    case JsonValue::Kind::Bool: return Bool(value.AsBool());
    case JsonValue::Kind::Number: return Number(value.AsNumber());
    case JsonValue::Kind::String: return String(value.AsString());
    case JsonValue::Kind::Array:
      BeginArray();
      for (const JsonValue& item : value.Items()) Value(item);
      return EndArray();
    case JsonValue::Kind::Object:
      BeginObject();
      // Key returns the writer, so the member's value follows at once. Members that share a name
      // are each written, in stored order.
      for (const auto& [key, member] : value.Members()) Key(key).Value(member);
      return EndObject();
  }
  return *this;
}

const std::string& JsonWriter::Text() const {
  // A started container or a missing top-level value both leave the flag unset, so half-written
  // text can't be taken for a result. The reference is to the writer's own buffer and must not
  // outlive the writer.
  if (!complete) throw JsonError("JSON writer: expected a whole value, got an unfinished one");
  return out;
}

// ---- JsonValue --------------------------------------------------------------------------------

JsonValue JsonValue::MakeBool(bool value) {
  // Like the other factories, sets the kind and just the field that belongs to it. The remaining
  // fields keep their defaults and are not read for this kind.
  JsonValue result;
  result.kind = Kind::Bool;
  result.boolean = value;
  return result;
}

JsonValue JsonValue::MakeNumber(double value) {
  JsonValue result;
  result.kind = Kind::Number;
  result.number = value;
  return result;
}

JsonValue JsonValue::MakeString(std::string value) {
  JsonValue result;
  result.kind = Kind::String;
  result.text = std::move(value);
  return result;
}

JsonValue JsonValue::MakeArray() {
  JsonValue result;
  result.kind = Kind::Array;
  return result;
}

JsonValue JsonValue::MakeObject() {
  JsonValue result;
  result.kind = Kind::Object;
  return result;
}

// The names carry their article so that they fit into messages such as "expected a number, got
// null".
std::string_view JsonValue::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a bool";
    case Kind::Number: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  return "?";
}

// The gate in front of the checked accessors: it throws before a field that doesn't belong to the
// kind could be read.
void JsonValue::Expect(Kind wanted) const {
  if (kind != wanted) throw JsonError(fmt::format("JSON: expected {}, got {}", KindName(wanted), KindName(kind)));
}

bool JsonValue::AsBool() const {
  Expect(Kind::Bool);
  return boolean;
}

double JsonValue::AsNumber() const {
  Expect(Kind::Number);
  return number;
}

std::int64_t JsonValue::AsInteger() const {
  Expect(Kind::Number);
  // 2^63 is exact as a double; anything at or above it does not fit.
  constexpr double LIMIT = 9223372036854775808.0;
  // The test must precede the cast, because converting a double that doesn't fit is undefined. 3.0
  // passes and 3.5 fails on trunc; NaN fails because it differs from itself, and infinity fails on
  // the limit. The lower bound is itself allowed, since -2^63 fits.
  if (std::trunc(number) != number || number >= LIMIT || number < -LIMIT) {
    throw JsonError(fmt::format("JSON: expected a whole number, got {}", number));
  }
  return static_cast<std::int64_t>(number);
}

const std::string& JsonValue::AsString() const {
  Expect(Kind::String);
  return text;
}

std::size_t JsonValue::Size() const {
  if (kind == Kind::Array) return items.size();
  if (kind == Kind::Object) return members.size();
  throw JsonError(fmt::format("JSON: expected an array or an object, got {}", KindName(kind)));
}

const std::vector<JsonValue>& JsonValue::Items() const {
  Expect(Kind::Array);
  return items;
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
  Expect(Kind::Object);
  return members;
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
  Expect(Kind::Array);
  if (index >= items.size()) {
    throw JsonError(fmt::format("JSON: expected an index below {}, got {}", items.size(), index));
  }
  return items[index];
}

// A linear search that stops at the first match. The pointer leads into the member vector, so
// adding a member later may leave it dangling.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (kind != Kind::Object) return nullptr;
  for (const auto& member : members) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  Expect(Kind::Object);
  if (const JsonValue* found = Find(key)) return *found;
  // The list is only for the message, which reads like "expected a member 'hp', got only members
  // x, y".
  std::string names;
  for (const auto& member : members) names += (names.empty() ? "" : ", ") + member.first;
  throw JsonError(fmt::format("JSON: expected a member '{}', got only {}", key,
                              names.empty() ? std::string("an empty object") : "members " + names));
}

// Returns the stored element so that nested values can be filled in place. The next Push may move
// the elements, so the reference should not be kept across it.
JsonValue& JsonValue::Push(JsonValue value) {
  Expect(Kind::Array);
  items.push_back(std::move(value));
  return items.back();
}

JsonValue& JsonValue::Set(std::string key, JsonValue value) {
  Expect(Kind::Object);
  // A replaced member keeps its position in the order. Only the first match changes; a later one
  // of the same name, as AddMember can leave, stays as it was.
  for (auto& member : members) {
    if (member.first == key) {
      member.second = std::move(value);
      return member.second;
    }
  }
  members.emplace_back(std::move(key), std::move(value));
  return members.back().second;
}

// ParseObject adds members this way, so {"a":1,"a":2} parses to two members, has Size 2, and
// looking up a gives 1.
JsonValue& JsonValue::AddMember(std::string key, JsonValue value) {
  Expect(Kind::Object);
  members.emplace_back(std::move(key), std::move(value));
  return members.back().second;
}

std::string JsonValue::ToText(bool pretty) const {
  JsonWriter writer(pretty);
  writer.Value(*this);
  // The text is copied out here, because the writer that owns it ends with this call.
  return writer.Text();
}

// Only the field of the shared kind is compared, and arrays and objects recurse through their
// vectors. A NaN number is not equal to itself, so a tree holding one differs from its own copy.
bool JsonValue::operator==(const JsonValue& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::Null: return true;
    case Kind::Bool: return boolean == other.boolean;
    case Kind::Number: return number == other.number;
    case Kind::String: return text == other.text;
    case Kind::Array: return items == other.items;
    case Kind::Object: return members == other.members;
  }
  return false;
}

// ---- ParseJson --------------------------------------------------------------------------------

namespace {

// Each parsing method starts with the position on the first byte of its construct and, on success,
// leaves it just past the last. On failure it returns false with the message recorded, and callers
// pass that straight up. The parser does not own the text and is meant for a single Run.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : text(text) {}

  JsonParseResult Run() {
    JsonParseResult result;
    JsonValue value;
    SkipSpace();
    if (ParseValue(value, 0)) {
      SkipSpace();
      // Catches trailing content: "1 2" parses the 1 and then fails at column 3. No return is
      // needed, as the recorded message decides the result below.
      if (at < text.size()) Fail("the end of the text after the value");
    }
    if (error.empty()) {
      result.value = std::move(value);
    } else {
      result.error = std::move(error);
    }
    return result;
  }

 private:
  // The result is always false, so a parsing method can record the failure and leave in one return
  // statement.
  bool Fail(std::string_view expected) { return FailAt(at, expected); }

  bool FailAt(std::size_t where, std::string_view expected) {
    // The first message wins; later calls leave it alone.
    if (!error.empty()) return false;
    // Line and column are worked out only on failure, by rescanning from the start, so normal
    // parsing doesn't pay for them. Both count from 1, and the column counts bytes, so a two-byte
    // character moves it by two.
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < where && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error = fmt::format("JSON at line {}, column {}: expected {}, got {}", line, column, expected, Shown(where));
    return false;
  }

  std::string Shown(std::size_t where) const {
    if (where >= text.size()) return "the end of the text";
    auto byte = static_cast<unsigned char>(text[where]);
    // Bytes that would not print as one visible character are shown in hex: a line feed appears as
    // byte 0x0A.
    if (byte < 0x20 || byte >= 0x7f) return fmt::format("byte 0x{:02X}", byte);
    return fmt::format("'{}'", text[where]);
  }

  // Takes exactly the four characters JSON allows as whitespace; a form feed, for example, is left
  // to fail as unexpected.
  void SkipSpace() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  }

  bool Literal(std::string_view word) {
    // Near the end substr returns a shorter piece, which simply doesn't match. What follows the
    // word is left to the caller, so "truex" fails there on the x.
    if (text.substr(at, word.size()) != word) return Fail(fmt::format("'{}'", word));
    at += word.size();
    return true;
  }

  // The first byte alone decides what is parsed. The depth counts the containers around this
  // value, and only a bracket or brace raises it.
  bool ParseValue(JsonValue& value, int depth) {
    if (at >= text.size()) return Fail("a value");
    switch (text[at]) {
      case '{': return ParseObject(value, depth + 1);
      case '[': return ParseArray(value, depth + 1);
      case '"': {
        std::string s;
        if (!ParseString(s)) return false;
        value = JsonValue::MakeString(std::move(s));
        return true;
      }
      case 't':
        // Set before the word has been checked, which does no harm because Run drops the tree on
        // failure.
        value = JsonValue::MakeBool(true);
        return Literal("true");
      case 'f':
        value = JsonValue::MakeBool(false);
        return Literal("false");
      case 'n':
        value = JsonValue::MakeNull();
        return Literal("null");
      default:
        if (text[at] == '-' || (text[at] >= '0' && text[at] <= '9')) return ParseNumber(value);
        return Fail("a value");
    }
  }

  // Bounds the recursion, so a long run of opening brackets ends in a message and not in an
  // exhausted stack. With the limit at 256, the 256th nested container is accepted and the 257th
  // fails.
  bool CheckDepth(int depth) {
    if (depth > MAX_JSON_DEPTH) return Fail(fmt::format("at most {} nested arrays and objects", MAX_JSON_DEPTH));
    return true;
  }

  bool ParseArray(JsonValue& value, int depth) {
    if (!CheckDepth(depth)) return false;
    value = JsonValue::MakeArray();
    ++at;
    SkipSpace();
    // The empty array is handled apart so that the loop can demand a value each time round. That
    // is what makes "[1,]" fail with "expected a value, got ']'".
    if (at < text.size() && text[at] == ']') {
      ++at;
      return true;
    }
    while (true) {
      SkipSpace();
      JsonValue item;
      if (!ParseValue(item, depth)) return false;
      value.Push(std::move(item));
      SkipSpace();
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      if (at < text.size() && text[at] == ']') {
        ++at;
        return true;
      }
      return Fail("',' or ']' after an array element");
    }
  }

  bool ParseObject(JsonValue& value, int depth) {
    if (!CheckDepth(depth)) return false;
    value = JsonValue::MakeObject();
    ++at;
    SkipSpace();
    if (at < text.size() && text[at] == '}') {
      ++at;
      return true;
    }
    while (true) {
      SkipSpace();
      // Also reached after a comma, so a trailing comma as in {"a":1,} is refused here, as are
      // names without quotes.
      if (at >= text.size() || text[at] != '"') return Fail("a member name in double quotes");
      std::string key;
      if (!ParseString(key)) return false;
      SkipSpace();
      if (at >= text.size() || text[at] != ':') return Fail("':' after a member name");
      ++at;
      SkipSpace();
      JsonValue member;
      if (!ParseValue(member, depth)) return false;
      value.AddMember(std::move(key), std::move(member));
      SkipSpace();
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      if (at < text.size() && text[at] == '}') {
        ++at;
        return true;
      }
      return Fail("',' or '}' after a member");
    }
  }

  // Reads four hex digits, most significant first: 20AC builds 0x2, 0x20, 0x20A, 0x20AC. The
  // position moves only on success, so a failure is reported where the digits should have begun.
  std::optional<std::uint32_t> Hex4() {
    if (at + 4 > text.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      char c = text[at + i];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    at += 4;
    return value;
  }

  // Appends the decoded text to out, with escapes resolved. Everything appended is well-formed
  // UTF-8, since raw sequences are checked and escapes are encoded by AppendUtf8.
  bool ParseString(std::string& out) {
    ++at;  // the opening quote
    while (true) {
      if (at >= text.size()) return Fail("'\"' to end the string");
      auto byte = static_cast<unsigned char>(text[at]);
      if (byte == '"') {
        ++at;
        return true;
      }
      // A raw line break or tab inside a string is not allowed in JSON; it has to come as an
      // escape.
      if (byte < 0x20) return Fail("a control character written as an escape inside a string");
      if (byte >= 0x80) {
        std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) return Fail("UTF-8 text inside a string");
        out.append(text.substr(at, length));
        at += length;
        continue;
      }
      if (byte != '\\') {
        out += static_cast<char>(byte);
        ++at;
        continue;
      }
      // Remembers the backslash, so that a surrogate error points at the start of the escape and
      // not somewhere after it.
      std::size_t escapeStart = at;
      ++at;
      if (at >= text.size()) return Fail("an escape after '\\'");
      char escape = text[at++];
      switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          auto unit = Hex4();
          if (!unit) return Fail("four hex digits after '\\u'");
          std::uint32_t codePoint = *unit;
          // A low surrogate is valid only as the second half of a pair, which the branch below
          // reads together with its first half. One met here stands alone.
          if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return FailAt(escapeStart, "a high surrogate before a low one in a \\u escape");
          }
          if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (text.substr(at, 2) != "\\u") return FailAt(escapeStart, "a low surrogate after a high one");
            at += 2;
            auto low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) {
              return FailAt(escapeStart, "a low surrogate after a high one");
            }
            // Each half carries ten bits above 0x10000. D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
          }
          AppendUtf8(out, codePoint);
          break;
        }
        default:
          // Steps back onto the character after the backslash, so the message shows the wrong
          // letter and not the one following it.
          at = escapeStart + 1;
          return Fail("one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u after '\\'");
      }
    }
  }

  // Checks the JSON grammar by hand and converts the scanned range afterwards, so forms that JSON
  // forbids, such as "1." or "-.5", never reach the conversion.
  bool ParseNumber(JsonValue& value) {
    std::size_t start = at;
    auto digits = [&] {
      std::size_t first = at;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      return at - first;
    };
    if (text[at] == '-') ++at;
    // A leading zero stands alone. In "01" the number ends after the 0, and the caller then fails
    // on the 1.
    if (at < text.size() && text[at] == '0') {
      ++at;
    } else if (digits() == 0) {
      return Fail("a digit in a number");
    }
    if (at < text.size() && text[at] == '.') {
      ++at;
      if (digits() == 0) return Fail("a digit after the decimal point");
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      ++at;
      if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
      if (digits() == 0) return Fail("a digit in the exponent");
    }
    double number = 0.0;
    auto [stop, status] = Compat::FromChars(text.data() + start, text.data() + at, number);
    // The conversion must use the whole scanned range. A number too large, such as 1e999, is
    // reported at its first character, though the position is already past it.
    if (status != std::errc() || stop != text.data() + at) {
      return FailAt(start, "a number that fits a double");
    }
    value = JsonValue::MakeNumber(number);
    return true;
  }

  std::string_view text;
  // Index of the next unread byte. It never passes the text's size, which the substr calls rely
  // on, as they throw beyond it.
  std::size_t at = 0;
  // Empty as long as nothing has failed; Run uses this to tell success from failure.
  std::string error;
};

}  // namespace

// The result holds its own strings, so the text may be released after the call.
JsonParseResult ParseJson(std::string_view text) { return JsonParser(text).Run(); }

JsonValue ParseJsonOrThrow(std::string_view text) {
  JsonParseResult result = ParseJson(text);
  if (!result.value) throw JsonError(result.error);
  // Moves the tree out of the local result, which would otherwise be copied.
  return std::move(*result.value);
}

}  // namespace Orvane::Engine
