/*
 * Seals a text with a last line holding a line count and a checksum, and takes such a text apart
 * again. Sealed counts the lines and leaves the rest to AppendEndLine; OpenCheckedText reverses
 * this and hands out views only after the checksum matched. Both sides hash the same bytes with
 * Fnv1a: everything before the end line, newlines included.
 */
#include "engine/persist/CheckedText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Orvane::Engine {
namespace {

constexpr std::string_view END_PREFIX = "end ";

bool ReadCount(std::string_view text, std::size_t& value) {
  if (text.empty() || text.front() == '+') return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be used up, so "12x" is refused although from_chars reads 12 from it.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// One spelling per checksum, so that no changed byte reads as the same file.
bool ReadChecksum(std::string_view text, std::uint64_t& value) {
  if (text.size() != 16 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
    return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
  for (const char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended, which would flip the upper bits
    // of the hash where char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

void AppendEndLine(std::string& text, std::size_t lines) {
  // Taken before anything is appended, since the end line is not part of its own checksum.
  const std::uint64_t checksum = Fnv1a(text);
  fmt::format_to(std::back_inserter(text), "{}{} {:016x}\n", END_PREFIX, lines, checksum);
}

std::string Sealed(std::string text) {
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  // The header's newline is not counted: "h\na\nb\n" has three newlines and gives 2.
  AppendEndLine(text, lines == 0 ? 0 : lines - 1);
  return text;
}

std::optional<std::string> OpenCheckedText(std::string_view bytes, CheckedContent& out) {
  out = {};
  if (bytes.empty() || bytes.back() != '\n') return std::string("the file ends in the middle of a line (cut short?)");
  const std::size_t headerEnd = bytes.find('\n');
  // Searches for the newline before the final one. When there is none, npos + 1 wraps to 0, which
  // the next check refuses because a header must come first.
  const std::size_t lastStart = bytes.size() < 2 ? 0 : bytes.rfind('\n', bytes.size() - 2) + 1;
  const std::string_view endLine = bytes.substr(lastStart, bytes.size() - 1 - lastStart);
  if (lastStart == 0 || !endLine.starts_with(END_PREFIX)) return std::string("there is no end line (cut short?)");
  const std::string_view fields = endLine.substr(END_PREFIX.size());
  const std::size_t blank = fields.find(' ');
  std::uint64_t checksum = 0;
  // The split is at the first blank, so a further one lands in the checksum field and fails its
  // length check.
  if (blank == std::string_view::npos || !ReadCount(fields.substr(0, blank), out.counted) ||
      !ReadChecksum(fields.substr(blank + 1), checksum))
    return std::string("the end line is malformed: expected 'end <count> <16 hexadecimal digits>'");
  if (Fnv1a(bytes.substr(0, lastStart)) != checksum) return std::string("the checksum does not match the contents");
  // Both are views into `bytes`, which must outlive `out`. For "h\na\n" and an end line, headerEnd
  // is 1 and lastStart 4, so `lines` is the 2 bytes "a\n".
  out.header = bytes.substr(0, headerEnd);
  out.lines = bytes.substr(headerEnd + 1, lastStart - headerEnd - 1);
  return std::nullopt;
}

}  // namespace Orvane::Engine
