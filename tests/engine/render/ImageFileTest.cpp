// The rules a level's image keeps, each broken in a level folder of its own making.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/ImageFile.h"
#include "support/Files.h"

namespace Orvane::Engine::Render {
namespace {

namespace fs = std::filesystem;

// The first 24 bytes of a PNG that declares a `width` x `height` picture: enough for the check,
// which never decodes.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The explicit length is needed because the text starts with zero bytes, which would end an
  // ordinary C string at once.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores numbers with the highest byte first: 100000 is written as 00 01 86 A0.
  for (const std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  // Five single-byte fields complete the 13 bytes announced above: 4 + 4 + 5.
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

class ImageFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "orvane-images-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the buffer must be writable and root can be set only
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    level = root / "level";
    fs::create_directories(level / "art");
    Testing::WriteFile(level / "art" / "ore.png", PngHeader(64, 32));
    // A valid image next to the level folder, so paths leading to it are refused for where they
    // lead and not because nothing is there.
    Testing::WriteFile(root / "outside.png", PngHeader(8, 8));
    Testing::WriteFile(level / "art" / "huge.png", PngHeader(100000, 100000));
    // One pixel over the side limit, though its total is tiny.
    Testing::WriteFile(level / "art" / "wide.png", PngHeader(4097, 1));
    // Each side is just within the limit, but 4096 * 4096 = 16777216 exceeds the 8388608 pixels
    // allowed in all.
    Testing::WriteFile(level / "art" / "many.png", PngHeader(4096, 4096));
    Testing::WriteFile(level / "art" / "text.png", "just some words, not a picture at all");
    // A link's target is resolved from the folder holding the link, so this climbs from art past
    // level to root.
    fs::create_symlink("../../outside.png", level / "art" / "away.png");
    fs::create_symlink("ore.png", level / "art" / "same.png");
    // An ordinary open of a pipe for reading waits for a writer, so a check that opened it that
    // way would hang the test.
    ASSERT_EQ(::mkfifo((level / "art" / "pipe.png").c_str(), 0644), 0);
    fs::create_directories(level / "art" / "folder.png");
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed cleanup cannot fail the test.
    fs::remove_all(root, ignored);
  }
  fs::path root;
  fs::path level;
};

TEST_F(ImageFileTest, EachBrokenRuleIsToldAndAKeptOneIsNot) {
  const struct {
    const char* path;
    const char* problem;  // null: the image may be used
    // An absent file sets this flag and reports no problem text, so a caller has to look at both.
    bool missing;
  } cases[] = {
      {"art/ore.png", nullptr, false},
      {"art/same.png", nullptr, false},
      {"art/none.png", nullptr, true},
      {"art/many.png", "expected a picture of at most 4096 pixels a side and 8388608 pixels in all, got 4096 x 4096",
       false},
      {"art/wide.png", "expected a picture of at most 4096 pixels a side and 8388608 pixels in all, got 4097 x 1",
       false},
      {"art/huge.png",
       "expected a picture of at most 4096 pixels a side and 8388608 pixels in all, got 100000 x 100000", false},
      {"art/text.png", "expected a PNG file (the only kind of image a level holds)", false},
      {"art/pipe.png", "expected a regular file, 'art/pipe.png' is not a regular file", false},
      {"art/folder.png", "expected a regular file, 'art/folder.png' is a folder", false},
      {"art/away.png", "expected a file inside the level folder, 'art/away.png' leads outside it", false},
      {"../outside.png", "expected a path inside the level folder, got '../outside.png'", false},
      {"art/../../outside.png", "expected a path inside the level folder, got 'art/../../outside.png'", false},
      {"/dev/zero", "expected a path relative to the level folder, got '/dev/zero'", false},
  };
  for (const auto& c : cases) {
    // Adds the path to any failure below, since all rows share the same lines.
    SCOPED_TRACE(c.path);
    const ImageCheck check = CheckLevelImage(level, c.path);
    EXPECT_EQ(check.missing, c.missing);
    if (c.problem)
      EXPECT_EQ(check.problem.value_or("(none)"), c.problem);
    else
      EXPECT_EQ(check.problem, std::nullopt) << *check.problem;
  }
}

}  // namespace
}  // namespace Orvane::Engine::Render
