#pragma once
// Opening web links in the player's browser. Links come from level data, so they are checked
// before anything is started: only http and https links with a proper host are opened, and
// they go to the system's URL handler directly, never through a shell.
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine::Links {

// In a headless run a link is only logged (at info level), never opened.
void SetHeadless(bool headless);
bool IsHeadless();

// Why `url` would be refused, or nothing when it may be opened.
std::optional<std::string> CheckLink(std::string_view url);

// Opens `url`, or logs it in a headless run. A refused link or a failure of the system's
// handler is reported with one warning naming the link. True when the link was accepted (opened,
// or logged in a headless run).
bool OpenLink(std::string_view url);

}  // namespace Orvane::Engine::Links
