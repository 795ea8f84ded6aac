/*
 * Decides whether an image named by a level may be used, without decoding it. CheckLevelImage
 * looks at the path's text first, then the file's status, then its resolved location, and last the
 * first 24 bytes through CheckPngHeader. The first rule that fails ends the check, so a result
 * with no problem and `missing` unset has passed them all. File system queries report through
 * error codes rather than exceptions.
 */
#include "engine/render/ImageFile.h"

#include <array>
#include <fstream>
#include <system_error>

namespace Orvane::Engine::Render {
namespace {

namespace fs = std::filesystem;

constexpr std::array<unsigned char, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Shifting makes the result independent of the host's byte order: bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// True when `inner` lies inside `outer` (both made canonical, without trailing separators).
bool Inside(const fs::path& inner, const fs::path& outer) {
  // Comparing whole components keeps "levels/a2" out of "levels/a", which a text prefix test would
  // let in. Equal paths count as inside.
  auto a = outer.begin();
  auto b = inner.begin();
  for (; a != outer.end(); ++a, ++b)
    if (b == inner.end() || *a != *b) return false;
  return true;
}

}  // namespace

bool StaysInsideFolder(const fs::path& file, const fs::path& folder) {
  std::error_code realError;
  std::error_code rootError;
  // canonical fails for a path that does not exist, and the answer is then false.
  const fs::path real = fs::canonical(file, realError);
  const fs::path root = fs::canonical(folder, rootError);
  return !realError && !rootError && Inside(real, root);
}

std::optional<std::string> CheckPngHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Covers the 8-byte signature, the chunk's length and type at 8 and 12, and the width and height
  // at 16 and 20.
  std::array<unsigned char, 24> header{};
  if (!in || !in.read(reinterpret_cast<char*>(header.data()), header.size()))
    return "expected a PNG file, got a file too short for its header";
  if (!std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), header.begin()))
    return std::string("expected a PNG file (the only kind of image a level holds)");
  if (BigEndian(&header[8]) != 13 || header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
    return std::string("expected a PNG file that starts with its IHDR header");
  const std::uint32_t width = BigEndian(&header[16]);
  const std::uint32_t height = BigEndian(&header[20]);
  // Both limits matter: 4096 x 4096 passes the side rule but has twice the pixels allowed in all.
  if (width == 0 || height == 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE ||
      std::uint64_t{width} * height > MAX_IMAGE_PIXELS)
    return "expected a picture of at most " + std::to_string(MAX_IMAGE_SIDE) + " pixels a side and " +
           std::to_string(MAX_IMAGE_PIXELS) + " pixels in all, got " + std::to_string(width) + " x " +
           std::to_string(height);
  return std::nullopt;
}

ImageCheck CheckLevelImage(const fs::path& folder, std::string_view path) {
  ImageCheck check;
  const fs::path named{std::string(path)};
  // On Windows a path such as "C:a.png" is not absolute, yet it can still override the folder when
  // joined, hence the root tests.
  if (named.empty() || named.is_absolute() || named.has_root_name() || named.has_root_directory()) {
    check.problem = "expected a path relative to the level folder, got '" + std::string(path) + "'";
    return check;
  }
  // Any ".." is refused, even in "a/../b.png", which would end up inside the folder.
  for (const fs::path& part : named)
    if (part == "..") {
      check.problem = "expected a path inside the level folder, got '" + std::string(path) + "'";
      return check;
    }
  check.file = folder / named;
  std::error_code ec;
  const fs::file_status status = fs::status(check.file, ec);
  // Tested before `ec`, which a missing file can set as well. A link whose target is gone also
  // counts as missing, since status follows links.
  if (status.type() == fs::file_type::not_found) {
    check.missing = true;
    return check;
  }
  if (ec) {
    check.problem = "cannot read '" + std::string(path) + "' (" + ec.message() + ")";
    return check;
  }
  // Links are followed: where the file truly lies must still be inside the folder.
  if (!StaysInsideFolder(check.file, folder)) {
    check.problem = "expected a file inside the level folder, '" + std::string(path) + "' leads outside it";
    return check;
  }
  if (status.type() != fs::file_type::regular) {
    check.problem = "expected a regular file, '" + std::string(path) + "' is " +
                    (status.type() == fs::file_type::directory ? "a folder" : "not a regular file");
    return check;
  }
  check.problem = CheckPngHeader(check.file);
  return check;
}

}  // namespace Orvane::Engine::Render
