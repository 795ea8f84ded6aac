/*
 * Checks the JSON writer, the parser and the value tree between them, mostly with tables of cases.
 * The writer builds text from chained calls and throws JsonError on a call that doesn't fit the
 * current place. ParseJson returns either a value or an error text with line and column, while
 * ParseJsonOrThrow raises the error instead. Trees made by hand or by parsing turn back into text
 * with ToText, which lets the tests run round trips. The expected messages are compared in full,
 * so a change of wording has to be made here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/Json.h"

namespace Orvane::Engine {
namespace {

// One sequence of writer calls with its expected text. The sequence is run on a new writer for
// each layout, so it must not keep state between runs; an empty pretty text skips that layout.
struct WriteCase {
  std::string_view name;
  std::function<void(JsonWriter&)> write;
  std::string_view compact;
  std::string_view pretty;
};

TEST(JsonWriter, WritesEachKindOfValueCompactAndPretty) {
  const std::vector<WriteCase> cases = {
      {"nested", [](JsonWriter& w) {
         w.BeginObject().Key("a").Integer(1).Key("b").BeginArray().Bool(true).Null().EndArray();
         // Empty containers stay on one line in the pretty layout too, as {} and [], while filled
         // ones put each entry on its own line.
         w.Key("c").BeginObject().EndObject().Key("d").BeginArray().EndArray();
         w.Key("e").BeginArray().BeginObject().Key("f").String("g").EndObject().EndArray().EndObject();
       },
       R"({"a":1,"b":[true,null],"c":{},"d":[],"e":[{"f":"g"}]})",
       "{\n"
       "  \"a\": 1,\n"
       "  \"b\": [\n"
       "    true,\n"
       "    null\n"
       "  ],\n"
       "  \"c\": {},\n"
       "  \"d\": [],\n"
       "  \"e\": [\n"
       "    {\n"
       "      \"f\": \"g\"\n"
       "    }\n"
       "  ]\n"
       "}"},
      {"escapes", [](JsonWriter& w) { w.String("q\"b\\c/\n\r\t\b\f\x01\x1f\x7f é 漢 😀"); },
       "\"q\\\"b\\\\c/\\n\\r\\t\\b\\f\\u0001\\u001f\x7f é 漢 😀\"", ""},
      {"bytes that are not UTF-8 become U+FFFD", [](JsonWriter& w) {
         // The replacement is made per bad byte here: a stray 0xFF and a lone lead byte give one
         // each, the overlong pair C0 AF gives two, and the surrogate ED A0 80 encoded as three
         // bytes gives three.
         w.BeginArray().String("a\xff").String("\xC3").String("\xC0\xAF").String("\xED\xA0\x80").EndArray();
       },
       "[\"a\xEF\xBF\xBD\",\"\xEF\xBF\xBD\",\"\xEF\xBF\xBD\xEF\xBF\xBD\",\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"]", ""},
      {"key escapes", [](JsonWriter& w) { w.BeginObject().Key("a\"b").Null().EndObject(); },
       R"({"a\"b":null})", "{\n  \"a\\\"b\": null\n}"},
      {"numbers", [](JsonWriter& w) {
         // 0.1f has to come out as 0.1, with the shortest digits that identify the float. Widened
         // to double first, it would show 0.10000000149011612. The sign of -0.0 is kept.
         w.BeginArray().Number(0.1f).Number(0.1).Number(1.0 / 3.0).Number(-0.0).Number(1e300).Number(100.0f);
         w.Number(1e-7f).Number(16777216.0f).Integer(std::numeric_limits<std::int64_t>::min()).Integer(0);
         w.EndArray();
       },
       "[0.1,0.1,0.3333333333333333,-0,1e+300,100,1e-07,16777216,-9223372036854775808,0]", ""},
      {"not-a-number and infinities as null", [](JsonWriter& w) {
         // JSON has no notation for these values, so writing them loses which one it was.
         w.BeginArray().Number(std::nan("")).Number(std::numeric_limits<float>::infinity());
         w.Number(-std::numeric_limits<double>::infinity()).EndArray();
       },
       "[null,null,null]", "[\n  null,\n  null,\n  null\n]"},
      {"a lone value", [](JsonWriter& w) { w.Bool(false); }, "false", "false"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    JsonWriter compact(false);
    c.write(compact);
    EXPECT_EQ(compact.Text(), c.compact);
    if (!c.pretty.empty()) {
      JsonWriter pretty(true);
      c.write(pretty);
      EXPECT_EQ(pretty.Text(), c.pretty);
    }
  }
}

TEST(JsonWriter, RefusesMisuseWithAMessageSayingWhatWasExpected) {
  const std::vector<std::pair<std::function<void(JsonWriter&)>, std::string_view>> cases = {
      {[](JsonWriter& w) { w.BeginObject().Integer(1); }, "JSON writer: expected a key before a value inside an object"},
      {[](JsonWriter& w) { w.BeginArray().Key("a"); }, "JSON writer: expected a key only inside an object"},
      {[](JsonWriter& w) { w.Key("a"); }, "JSON writer: expected a key only inside an object"},
      {[](JsonWriter& w) { w.BeginObject().Key("a").Key("b"); }, "JSON writer: expected a value after the key, got another key"},
      {[](JsonWriter& w) { w.BeginObject().Key("a").EndObject(); },
       "JSON writer: expected a value after the key, got the object's end"},
      {[](JsonWriter& w) { w.BeginArray().EndObject(); }, "JSON writer: expected an open object to end"},
      {[](JsonWriter& w) { w.EndArray(); }, "JSON writer: expected an open array to end"},
      {[](JsonWriter& w) { w.Null().Null(); }, "JSON writer: expected a single top-level value, got a second one"},
      {[](JsonWriter& w) { (void)w.BeginArray().Text(); }, "JSON writer: expected a whole value, got an unfinished one"},
      {[](JsonWriter& w) { (void)w.Text(); }, "JSON writer: expected a whole value, got an unfinished one"},
  };
  for (const auto& [write, message] : cases) {
    SCOPED_TRACE(message);
    // A new writer for each case, since the one before has been left in the middle of a value.
    JsonWriter writer;
    try {
      write(writer);
      // Unlike FAIL, this records the failure without leaving the test, so the remaining cases
      // still run.
      ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_EQ(std::string_view(error.what()), message);
    }
  }
}

// Compares with ==, not within a tolerance, so the written digits must be enough to get the same
// value back, including at the smallest denormal and the largest finite value.
TEST(Json, NumbersRoundTripExactly) {
  for (double d : {0.1, 1.0 / 3.0, 3.141592653589793, -2.5e-308, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                   std::numeric_limits<double>::epsilon(), 123456789012345.0, 0.0}) {
    JsonWriter writer(false);
    writer.Number(d);
    EXPECT_EQ(ParseJsonOrThrow(writer.Text()).AsNumber(), d) << writer.Text();
  }
  // Floats are written with digits enough for a float only, read back as double and then narrowed,
  // and must still match. 16777217 is 2^24 + 1, which a float can't hold, so the literal is
  // already rounded to 16777216 before it is written.
  for (float f : {0.1f, 1.0f / 3.0f, 270.5f, -1e-30f, std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::denorm_min(), 16777217.0f}) {
    JsonWriter writer(false);
    writer.Number(f);
    EXPECT_EQ(static_cast<float>(ParseJsonOrThrow(writer.Text()).AsNumber()), f) << writer.Text();
  }
}

// Builds a tree with objects, arrays, strings, numbers, booleans, a null and an empty array. Set
// and Push return a reference to the stored child, which is then filled in place. Each such
// reference is last used before its parent gets another entry; keep that order when extending the
// tree, or a growing parent could move the child away.
JsonValue SampleTree() {
  JsonValue root = JsonValue::MakeObject();
  root.Set("time", JsonValue::MakeNumber(12.25));
  root.Set("gold", JsonValue::MakeNumber(1500));
  JsonValue& cells = root.Set("cells", JsonValue::MakeArray());
  JsonValue& cell = cells.Push(JsonValue::MakeObject());
  // Quotes, a non-ASCII letter and a newline take the string through escaping and UTF-8 handling
  // on the way out and back.
  cell.Set("path", JsonValue::MakeString("Level/Cells/Cell_0_-1 \"é\"\n"));
  cell.Set("index", JsonValue::MakeArray()).Push(JsonValue::MakeNumber(0));
  JsonValue& stages = cell.Set("stages", JsonValue::MakeObject());
  JsonValue& stage = stages.Set("BuildTunnelState", JsonValue::MakeObject());
  stage.Set("active", JsonValue::MakeBool(true));
  stage.Set("completed", JsonValue::MakeBool(false));
  cell.Set("workers", JsonValue::MakeArray());
  cell.Set("level", JsonValue::MakeNull());
  root.Set("screens", JsonValue::MakeArray()).Push(JsonValue::MakeString("MainScreen"));
  return root;
}

TEST(Json, ATreeRoundTripsThroughCompactAndPrettyText) {
  JsonValue tree = SampleTree();
  for (bool pretty : {false, true}) {
    std::string text = tree.ToText(pretty);
    JsonValue back = ParseJsonOrThrow(text);
    EXPECT_TRUE(back == tree) << text;
    // Comparing the text as well pins down what tree equality might overlook, such as the order of
    // members.
    EXPECT_EQ(back.ToText(pretty), text);
  }
}

TEST(JsonValue, LooksUpByPathAndReadsEachKind) {
  JsonValue dump = ParseJsonOrThrow(
      R"( {"cells": [ {"stages": {"Mine": {"active": true}}, "pile": -2.5e3, "name": "\u00e9\ud83d\ude00\/"} ],
          "gold": 1500, "none": null, "same": 1, "same": 2 } )");
  EXPECT_TRUE(dump["cells"][0]["stages"]["Mine"]["active"].AsBool());
  EXPECT_EQ(dump["cells"][0]["pile"].AsNumber(), -2500.0);
  EXPECT_EQ(dump["cells"][0]["name"].AsString(), "é😀/");
  EXPECT_EQ(dump["gold"].AsInteger(), 1500);
  EXPECT_TRUE(dump["none"].IsNull());
  // With a repeated name, lookup finds the first value, yet both entries are stored: Size() below
  // counts cells, gold, none and same twice, which makes 5.
  EXPECT_EQ(dump["same"].AsInteger(), 1);
  EXPECT_EQ(dump.Size(), 5u);
  EXPECT_EQ(dump["cells"].Size(), 1u);
  EXPECT_EQ(dump.Members()[1].first, "gold");
  EXPECT_EQ(dump.Find("missing"), nullptr);
  EXPECT_TRUE(dump.Contains("gold"));
  // Find on a number returns null as well, whereas operator[] throws on a value of the wrong kind.
  EXPECT_EQ(dump["gold"].Find("x"), nullptr);
}

TEST(JsonValue, WrongAccessThrowsSayingWhatWasExpected) {
  // A fractional gold, an empty array and a string are enough to provoke most of the errors below.
  // The last case needs its own text: 1e19 is whole but above the int64 limit of about 9.22e18.
  JsonValue dump = ParseJsonOrThrow(R"({"gold": 1.5, "cells": [], "name": "x"})");
  const std::vector<std::pair<std::function<void()>, std::string_view>> cases = {
      {[&] { (void)dump["manager"]; }, "JSON: expected a member 'manager', got only members gold, cells, name"},
      {[&] { (void)dump["cells"][0]; }, "JSON: expected an index below 0, got 0"},
      {[&] { (void)dump["gold"].AsString(); }, "JSON: expected a string, got a number"},
      {[&] { (void)dump["gold"].AsInteger(); }, "JSON: expected a whole number, got 1.5"},
      {[&] { (void)dump["name"]["x"]; }, "JSON: expected an object, got a string"},
      {[&] { (void)dump[0]; }, "JSON: expected an array, got an object"},
      {[&] { (void)dump["name"].Size(); }, "JSON: expected an array or an object, got a string"},
      {[&] { (void)ParseJsonOrThrow("{}")["a"]; }, "JSON: expected a member 'a', got only an empty object"},
      {[&] { (void)ParseJsonOrThrow("1e19").AsInteger(); }, "JSON: expected a whole number, got 1e+19"},
  };
  for (const auto& [access, message] : cases) {
    SCOPED_TRACE(message);
    try {
      access();
      ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_EQ(std::string_view(error.what()), message);
    }
  }
}

TEST(ParseJson, ReportsTheFirstFaultWithItsLineAndColumn) {
  // Needs a name of its own because the table holds string views, which would dangle on a
  // temporary. The brackets are balanced, so depth is the only fault, met at the 257th bracket.
  const std::string tooDeep = std::string(MAX_JSON_DEPTH + 1, '[') + std::string(MAX_JSON_DEPTH + 1, ']');
  // Columns count from 1 and start again after a newline; a missing part is reported one past the
  // end, so two spaces give column 3. A wrong word, an oversized number or a bad surrogate is
  // reported at its start, but an unknown escape at the letter after the backslash. The case with
  // a zero byte gives its length, because a view made from a C string would end before that byte.
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"", "JSON at line 1, column 1: expected a value, got the end of the text"},
      {"  ", "JSON at line 1, column 3: expected a value, got the end of the text"},
      {"[1,]", "JSON at line 1, column 4: expected a value, got ']'"},
      {"{\"a\":1,}", "JSON at line 1, column 8: expected a member name in double quotes, got '}'"},
      {"{a:1}", "JSON at line 1, column 2: expected a member name in double quotes, got 'a'"},
      {"{\"a\" 1}", "JSON at line 1, column 6: expected ':' after a member name, got '1'"},
      {"[1 2]", "JSON at line 1, column 4: expected ',' or ']' after an array element, got '2'"},
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", "JSON at line 3, column 7: expected ':' after a member name, got '2'"},
      {"{\"a\": 1", "JSON at line 1, column 8: expected ',' or '}' after a member, got the end of the text"},
      {"01", "JSON at line 1, column 2: expected the end of the text after the value, got '1'"},
      {"[1] x", "JSON at line 1, column 5: expected the end of the text after the value, got 'x'"},
      {"-", "JSON at line 1, column 2: expected a digit in a number, got the end of the text"},
      {"+1", "JSON at line 1, column 1: expected a value, got '+'"},
      {"1.", "JSON at line 1, column 3: expected a digit after the decimal point, got the end of the text"},
      {"1e+", "JSON at line 1, column 4: expected a digit in the exponent, got the end of the text"},
      {"1e999", "JSON at line 1, column 1: expected a number that fits a double, got '1'"},
      {"tru", "JSON at line 1, column 1: expected 'true', got 't'"},
      {"nul", "JSON at line 1, column 1: expected 'null', got 'n'"},
      {"NaN", "JSON at line 1, column 1: expected a value, got 'N'"},
      {"\"abc", "JSON at line 1, column 5: expected '\"' to end the string, got the end of the text"},
      {"\"a\nb\"", "JSON at line 1, column 3: expected a control character written as an escape inside a string, "
                   "got byte 0x0A"},
      {"\"\\x\"", "JSON at line 1, column 3: expected one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u after '\\', got 'x'"},
      {"\"\\u12\"", "JSON at line 1, column 4: expected four hex digits after '\\u', got '1'"},
      {"\"\\udc00\"", "JSON at line 1, column 2: expected a high surrogate before a low one in a \\u escape, got '\\'"},
      {"\"\\ud800x\"", "JSON at line 1, column 2: expected a low surrogate after a high one, got '\\'"},
      {"\"\\ud800\\u0041\"", "JSON at line 1, column 2: expected a low surrogate after a high one, got '\\'"},
      {"\"\xff\"", "JSON at line 1, column 2: expected UTF-8 text inside a string, got byte 0xFF"},
      {"\"\xC3\"", "JSON at line 1, column 2: expected UTF-8 text inside a string, got byte 0xC3"},
      {std::string_view("\0", 1), "JSON at line 1, column 1: expected a value, got byte 0x00"},
      {"// no comments\n1", "JSON at line 1, column 1: expected a value, got '/'"},
      {tooDeep, "JSON at line 1, column 257: expected at most 256 nested arrays and objects, got '['"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    JsonParseResult result = ParseJson(text);
    EXPECT_FALSE(result.value);
    EXPECT_EQ(result.error, message);
  }
  // The limit is inclusive: 256 levels parse, one more does not.
  const std::string deepest = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
  EXPECT_TRUE(ParseJson(deepest).value) << ParseJson(deepest).error;
  EXPECT_THROW(ParseJsonOrThrow("[1,]"), JsonError);
}

TEST(ParseJson, SurvivesEveryPrefixAndScrambledBytesOfADump) {
  const std::string text = SampleTree().ToText(true);
  int parsed = 0;
  // Runs up to and including the full length, so the empty text and the whole text are both tried.
  // The root is an object, so any shorter prefix lacks its closing brace.
  for (std::size_t length = 0; length <= text.size(); ++length) {
    JsonParseResult result = ParseJson(std::string_view(text).substr(0, length));
    // Exactly one of the two must be present: a value without an error, or an error without a
    // value.
    EXPECT_NE(result.value.has_value(), !result.error.empty());
    parsed += result.value ? 1 : 0;
  }
  EXPECT_EQ(parsed, 1);  // only the whole text
  // A fixed start value gives the same scrambled texts on each run, so a failure can be repeated.
  std::uint32_t state = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string scrambled = text;
    for (int flips = 0; flips < 4; ++flips) {
      state = state * 1664525u + 1013904223u;
      // The position comes from the bits above the lowest eight and the new byte from the top
      // eight. Any byte value can turn up, including zero and invalid UTF-8, and the four writes
      // may hit the same place.
      scrambled[(state >> 8) % scrambled.size()] = static_cast<char>(state >> 24);
    }
    JsonParseResult result = ParseJson(scrambled);
    EXPECT_NE(result.value.has_value(), !result.error.empty());
    if (result.value) {
      // Some scrambled texts are still valid JSON, for instance when only a digit or a letter
      // changed. Whatever the parser accepts, the writer has to be able to write.
      EXPECT_NO_THROW((void)result.value->ToText(false));
    }
  }
}

}  // namespace
}  // namespace Orvane::Engine
