/*
 * Vets a link purely as text and passes an accepted one to SDL. OpenLink runs CheckLink before
 * anything else, and the first rule a link breaks ends that check with the reason the warning
 * prints. The headless flag is read after the check, so a bad link is refused in headless runs
 * too.
 */
#include "engine/core/Links.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"

namespace Orvane::Engine::Links {
namespace {

constexpr std::size_t MAX_LINK_LENGTH = 2048;
constexpr std::size_t MAX_SHOWN_LENGTH = 200;

bool headlessRun = false;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test comes first because std::equal reads as many characters of the text as the
  // prefix has. Only the text is lowered, so the prefix must be given in lower case.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                    [](char expected, char given) { return Lower(given) == expected; });
}

bool IsAlphaNumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (Lower(c) >= 'a' && Lower(c) <= 'f'); }

// Letters, digits and inner hyphens, in dot-separated labels of 1 to 63 characters.
bool IsHostName(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);  // the fully qualified spelling
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  while (true) {
    const auto dot = host.find('.', start);
    // With no dot left, the count still exceeds what remains, so substr returns the rest. A
    // doubled dot gives an empty label: "a..b" fails at its second.
    const std::string_view label = host.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAlphaNumeric(c) || c == '-'; })) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

bool IsPort(std::string_view text) {
  unsigned port = 0;
  // Parsing stops at the first non-digit, so "80x" yields 80 and is refused by the end-pointer
  // test.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), port);
  return !text.empty() && text.size() <= 5 && result.ec == std::errc() && result.ptr == text.data() + text.size() &&
         port >= 1 && port <= 65535;
}

// The link as it can be shown in a log line: other bytes than printable ASCII escaped, and
// a long link cut short.
std::string Shown(std::string_view url) {
  std::string shown;
  // The cut counts input bytes before escaping, so 200 control bytes still print as 800
  // characters.
  for (const char c : url.substr(0, MAX_SHOWN_LENGTH)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F)
      shown += c;
    else
      shown += fmt::format("\\x{:02X}", byte);
  }
  if (url.size() > MAX_SHOWN_LENGTH) shown += "...";
  return shown;
}

}  // namespace

void SetHeadless(bool headless) { headlessRun = headless; }

bool IsHeadless() { return headlessRun; }

std::optional<std::string> CheckLink(std::string_view url) {
  if (url.size() > MAX_LINK_LENGTH) return fmt::format("it is longer than {} characters", MAX_LINK_LENGTH);
  // This also rules out embedded null bytes, which would cut the link short at c_str() in
  // OpenLink.
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte >= 0x7F;
      }))
    return "it contains blanks, control characters or non-ASCII bytes, which a link must percent-encode";
  std::string_view rest;
  if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else
    return "only http and https links are opened";

  // "host:80/a?b" gives "host:80"; with no delimiter, find_first_of returns npos and the whole
  // rest is kept.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return "it names no host";
  if (authority.find('@') != std::string_view::npos) return "it carries a user name before its host";
  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  // IPv6 addresses hold colons themselves, so brackets mark where the host ends: "[::1]:80" splits
  // into "::1" and "80".
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return "its host is not a valid host name or address";
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return "its host is not a valid host name or address";
      hasPort = true;
      port = after.substr(1);
    }
    // At least one colon is required, so "[abc]" is refused; dots are let through for an IPv4
    // tail.
    if (host.empty() || host.find(':') == std::string_view::npos ||
        !std::all_of(host.begin(), host.end(), [](char c) { return IsHexDigit(c) || c == ':' || c == '.'; }))
      return "its host is not a valid host name or address";
  } else {
    // A second colon stays in the port: "a:1:2" gives "1:2", which IsPort refuses.
    const auto colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      hasPort = true;
    }
    if (!IsHostName(host)) return "its host is not a valid host name or address";
  }
  // hasPort tells "host:" from "host": the first has an empty port and is refused.
  if (hasPort && !IsPort(port)) return "its port is not a number from 1 to 65535";
  return std::nullopt;
}

bool OpenLink(std::string_view url) {
  if (const auto problem = CheckLink(url)) {
    Log::Warning("refusing to open link '{}': {}", Shown(url), *problem);
    return false;
  }
  if (headlessRun) {
    Log::Info("headless run: link '{}' is not opened", url);
    return true;
  }
  // SDL needs a null-terminated string, which a string_view does not promise.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Warning("could not open link '{}': {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace Orvane::Engine::Links
