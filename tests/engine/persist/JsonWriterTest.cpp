// The dump's JSON writer: its exact text, compact and pretty, and that nlohmann-json reads back
// what it writes.
#include "engine/persist/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/Json.h"

namespace Orvane::Engine {
namespace {

using Testing::Json;

// One row of the layout test. An empty pretty text means that layout is not compared. The function
// can run twice, each time on a new writer, so it must not carry state from one call to the next.
struct WriteCase {
  std::string_view name;
  std::function<void(JsonWriter&)> write;
  std::string_view compact;
  std::string_view pretty;
};

TEST(JsonWriter, WritesEachKindOfValueCompactAndPretty) {
  const std::vector<WriteCase> cases = {
      {"nested",
       [](JsonWriter& w) {
         // The calls chain, and a key is followed by exactly one value or container; the empty
         // object and array stay on one line even in the pretty layout.
         w.BeginObject().Key("a").Integer(1).Key("b").BeginArray().Bool(true).Null().EndArray();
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
      {"bytes that are not UTF-8 become U+FFFD",
       [](JsonWriter& w) {
         // Counts the replacements: a stray FF gives one, a lead byte with nothing after it one,
         // the overlong C0 AF two, and the encoded surrogate ED A0 80 three, one for each byte.
         w.BeginArray().String("a\xff").String("\xC3").String("\xC0\xAF").String("\xED\xA0\x80").EndArray();
       },
       "[\"a\xEF\xBF\xBD\",\"\xEF\xBF\xBD\",\"\xEF\xBF\xBD\xEF\xBF\xBD\",\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"]",
       ""},
      {"key escapes", [](JsonWriter& w) { w.BeginObject().Key("a\"b").Null().EndObject(); }, R"({"a\"b":null})",
       "{\n  \"a\\\"b\": null\n}"},
      {"numbers",
       [](JsonWriter& w) {
         // A float is written with the digits that a float needs: 0.1f gives 0.1, where widening
         // it to double first would give 0.10000000149011612. Negative zero keeps its sign, and a
         // whole number such as 100.0f gets no decimal point.
         w.BeginArray().Number(0.1f).Number(0.1).Number(1.0 / 3.0).Number(-0.0).Number(1e300).Number(100.0f);
         // The smallest 64-bit integer has no positive counterpart, so writing it by negating
         // first would overflow.
         w.Number(1e-7f).Number(16777216.0f).Integer(std::numeric_limits<std::int64_t>::min()).Integer(0);
         w.EndArray();
       },
       "[0.1,0.1,0.3333333333333333,-0,1e+300,100,1e-07,16777216,-9223372036854775808,0]", ""},
      {"not-a-number and infinities as null",
       [](JsonWriter& w) {
         // JSON has no spelling for these values, so they become null and cannot be read back as
         // numbers.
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
    // The second layout needs its own writer, because a writer accepts a single top-level value.
    if (!c.pretty.empty()) {
      JsonWriter pretty(true);
      c.write(pretty);
      EXPECT_EQ(pretty.Text(), c.pretty);
    }
  }
}

// In each row the last call is the one that breaks the rules; the calls before it are valid and
// only bring the writer into the state under test.
TEST(JsonWriter, RefusesMisuseWithAMessageSayingWhatWasExpected) {
  const std::vector<std::pair<std::function<void(JsonWriter&)>, std::string_view>> cases = {
      {[](JsonWriter& w) { w.BeginObject().Integer(1); },
       "JSON writer: expected a key before a value inside an object"},
      {[](JsonWriter& w) { w.BeginArray().Key("a"); }, "JSON writer: expected a key only inside an object"},
      {[](JsonWriter& w) { w.Key("a"); }, "JSON writer: expected a key only inside an object"},
      {[](JsonWriter& w) { w.BeginObject().Key("a").Key("b"); },
       "JSON writer: expected a value after the key, got another key"},
      {[](JsonWriter& w) { w.BeginObject().Key("a").EndObject(); },
       "JSON writer: expected a value after the key, got the object's end"},
      {[](JsonWriter& w) { w.BeginArray().EndObject(); }, "JSON writer: expected an open object to end"},
      {[](JsonWriter& w) { w.EndArray(); }, "JSON writer: expected an open array to end"},
      {[](JsonWriter& w) { w.Null().Null(); }, "JSON writer: expected a single top-level value, got a second one"},
      {[](JsonWriter& w) { (void)w.BeginArray().Text(); },
       "JSON writer: expected a whole value, got an unfinished one"},
      {[](JsonWriter& w) { (void)w.Text(); }, "JSON writer: expected a whole value, got an unfinished one"},
  };
  for (const auto& [write, message] : cases) {
    SCOPED_TRACE(message);
    JsonWriter writer;
    try {
      write(writer);
      // Reached when nothing was thrown; without it a misuse that the writer accepts would pass
      // unnoticed.
      ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_EQ(std::string_view(error.what()), message);
    }
  }
}

TEST(JsonWriter, NumbersReadBackExactly) {
  // Extremes of the range beside ordinary fractions, all finite: not-a-number and infinities are
  // written as null and could not come back.
  for (double d : {0.1, 1.0 / 3.0, 3.141592653589793, -2.5e-308, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                   std::numeric_limits<double>::epsilon(), 123456789012345.0, 0.0, 1e6}) {
    JsonWriter writer(false);
    writer.Number(d);
    // A whole value such as 1e6 may be parsed as an integer, so it is asked for as a double before
    // the exact comparison.
    EXPECT_EQ(Json::parse(writer.Text()).get<double>(), d) << writer.Text();
  }
  // 16777217 is one past 2^24 and has no float of its own, so the literal already rounds to
  // 16777216 before it is written.
  for (float f : {0.1f, 1.0f / 3.0f, 270.5f, -1e-30f, std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::denorm_min(), 16777217.0f}) {
    JsonWriter writer(false);
    writer.Number(f);
    // The text holds just enough digits for a float, so the parsed double has to be narrowed
    // first: "0.1" as a double differs from 0.1f.
    EXPECT_EQ(static_cast<float>(Json::parse(writer.Text()).get<double>()), f) << writer.Text();
  }
  // The largest value, 9223372036854775807, does not fit a double exactly, so this fails if
  // integers pass through floating point.
  for (std::int64_t i : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                         std::numeric_limits<std::int64_t>::max()}) {
    JsonWriter writer(false);
    writer.Integer(i);
    EXPECT_EQ(Json::parse(writer.Text()).get<std::int64_t>(), i) << writer.Text();
  }
  JsonWriter writer(false);
  // Twice the range of a signed integer, so it needs a call of its own; passed as signed, it would
  // come out as -1.
  writer.Unsigned(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(writer.Text(), "18446744073709551615");
}

Json SampleTree() {
  // The backslashes in this raw string belong to JSON and are decoded by the parser, so the path
  // ends up holding quotes, an accented letter and a line break. The big number is the largest
  // unsigned 64-bit value, and "z" stands before "a" to show whether members get sorted.
  return Json::parse(R"({"time": 12.25, "gold": 1500, "cells": [{"path": "Level/Cells/Cell_0_-1 \"\u00e9\"\n",
      "index": [0, -1], "stages": {"BuildTunnelState": {"active": true, "completed": false}}, "workers": [],
      "level": null, "rate": 1e-07, "big": 18446744073709551615}], "screens": ["MainScreen"], "z": {}, "a": 1})");
}

TEST(JsonWriter, AParsedTreeIsWrittenInItsOrderAndReadsBackTheSameInBothLayouts) {
  const Json tree = SampleTree();
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty);
    JsonWriter writer(pretty);
    writer.Value(tree);
    const Json back = Json::parse(writer.Text());
    EXPECT_EQ(back, tree) << writer.Text();
    // Members keep their order: "z" before "a".
    EXPECT_LT(writer.Text().find("\"z\""), writer.Text().find("\"a\""));
    // Where the numbers need no choice between the two spellings, the text is the library's own.
    EXPECT_EQ(writer.Text(), pretty ? tree.dump(2) : tree.dump());
  }
}

TEST(JsonWriter, RefusesATreeDeeperThanItsLimit) {
  std::string deep;
  // Builds MAX_DEPTH + 1 arrays inside one another, one level more than is accepted. Cutting the
  // first and last character below removes the outermost pair and leaves exactly MAX_DEPTH, so
  // both sides of the limit are tested.
  for (int i = 0; i < JsonWriter::MAX_DEPTH + 1; ++i) deep += '[';
  for (int i = 0; i < JsonWriter::MAX_DEPTH + 1; ++i) deep += ']';
  JsonWriter writer;
  EXPECT_THROW(writer.Value(Json::parse(deep)), JsonError);
  // A new writer, since the refused tree may have left the first one in the middle of a value.
  JsonWriter shallower;
  EXPECT_NO_THROW(shallower.Value(Json::parse(deep.substr(1, deep.size() - 2))));
}

TEST(ReplaceInvalidUtf8, ReplacesEachByteOutsideAWellFormedSequence) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain \xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80", "plain \xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80"},
      {"\xE2\x82x", "\xEF\xBF\xBD\xEF\xBF\xBDx"},                                // a cut sequence: one per byte
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
      {"\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"end\xF0\x9F", "end\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& [bytes, expected] : cases) {
    // Checks the function by itself; the lines after it check that String makes the same
    // replacements. The parser rejects ill-formed UTF-8, so a successful parse also shows that no
    // bad byte got through.
    EXPECT_EQ(ReplaceInvalidUtf8(bytes), expected);
    JsonWriter writer(false);
    writer.String(bytes);
    EXPECT_EQ(Json::parse(writer.Text()).get<std::string>(), expected);
  }
}

}  // namespace
}  // namespace Orvane::Engine
