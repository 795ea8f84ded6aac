// The envelope of the data folder's text files: the checksum's published values, the end line
// written and read back, and each way a file is not whole.
#include "engine/persist/CheckedText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <string>

namespace Orvane::Engine {
namespace {

TEST(CheckedText, TheChecksumIsFnv1aOf64Bits) {
  // The published test values of FNV-1a (64 bits): a file of an earlier version keeps reading.
  EXPECT_EQ(Fnv1a(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(Fnv1a("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(Fnv1a("foobar"), 0x85944171f73967e8ull);
  // Continued from a hash, it is the checksum of the bytes together.
  EXPECT_EQ(Fnv1a("bar", Fnv1a("foo")), Fnv1a("foobar"));
}

TEST(CheckedText, TheEndLineCountsTheLinesAfterTheHeaderAndReadsBack) {
  const std::string text = Sealed("orvane-settings 1\nA=1\nB=2\n");
  EXPECT_EQ(text, "orvane-settings 1\nA=1\nB=2\nend 2 " +
                      fmt::format("{:016x}", Fnv1a("orvane-settings 1\nA=1\nB=2\n")) + "\n");
  CheckedContent content;
  ASSERT_EQ(OpenCheckedText(text, content), std::nullopt);
  EXPECT_EQ(content.header, "orvane-settings 1");
  EXPECT_EQ(content.lines, "A=1\nB=2\n");
  EXPECT_EQ(content.counted, 2u);

  ASSERT_EQ(OpenCheckedText(Sealed("header\n"), content), std::nullopt);
  EXPECT_EQ(content.lines, "");
  EXPECT_EQ(content.counted, 0u);
}

TEST(CheckedText, AFileThatIsNotWholeSaysWhy) {
  const std::string good = Sealed("header\nA=1\n");
  std::string changed = good;
  changed[good.find("A=1")] = 'B';
  std::string upperHex = good;
  for (std::size_t i = upperHex.rfind(' ') + 1; i + 1 < upperHex.size(); ++i)
    upperHex[i] = static_cast<char>(std::toupper(upperHex[i]));
  const struct {
    std::string bytes;
    const char* error;
  } CASES[] = {
      {"", "the file ends in the middle of a line (cut short?)"},
      {good.substr(0, good.size() - 1), "the file ends in the middle of a line (cut short?)"},
      {"header\nA=1\n", "there is no end line (cut short?)"},
      {"end 0 cbf29ce484222325\n", "there is no end line (cut short?)"},
      {"header\nend 0\n", "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {"header\nend x 0000000000000000\n", "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {"header\nend  0 0000000000000000\n",
       "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {"header\nend 0 0000\n", "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {upperHex, "the end line is malformed: expected 'end <count> <16 hexadecimal digits>'"},
      {changed, "the checksum does not match the contents"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.bytes);
    CheckedContent content;
    EXPECT_EQ(OpenCheckedText(c.bytes, content), std::optional<std::string>(c.error));
  }
}

}  // namespace
}  // namespace Orvane::Engine
