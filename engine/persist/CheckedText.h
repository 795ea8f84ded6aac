#pragma once
// The envelope of the small text files the game keeps in its data folder (the settings, the saved
// games): a header line, lines of content, and an end line that tells a whole file from one cut
// short or changed by hand:
//
//   orvane-settings 1
//   PlayerConsent=1
//   end 1 8e03ef2925f198fe
//
// The end line counts the lines between the header and it and carries a checksum (FNV-1a, 64
// bits, in sixteen lower-case hexadecimal digits) of every byte before it. Each kind of file
// reads its own header and lines; the end line is written and checked here only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine {

inline constexpr std::uint64_t FNV1A_OFFSET_BASIS = 0xcbf29ce484222325ull;

// FNV-1a, 64 bits, of `bytes`, continuing from `hash`.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = FNV1A_OFFSET_BASIS);

// Appends the end line to `text`, which holds the header and `lines` lines of content. Allocates
// nothing when `text` has room for the end line.
void AppendEndLine(std::string& text, std::size_t lines);
// `text` (a header and lines of content, each ending in a newline) with its end line.
std::string Sealed(std::string text);

// What lies inside a whole envelope.
struct CheckedContent {
  std::string_view header;  // the first line, without its newline
  std::string_view lines;   // the lines between the header and the end line, each ending in a newline
  std::size_t counted = 0;  // the number of lines the end line gives; the reader compares it
};

// Checks the end line of `bytes` and its checksum; the reason, as the player's warning says it,
// when they are not a whole file.
std::optional<std::string> OpenCheckedText(std::string_view bytes, CheckedContent& out);

}  // namespace Orvane::Engine
