#pragma once
// Shows a piece of user input inside an error message: in single quotes, with control bytes
// written as \xNN so that a stray byte can neither break the line nor hide what was typed.
#include <string>
#include <string_view>

namespace Orvane::App {

std::string QuotedText(std::string_view text);
// The same without the quotes, for names that the message shows bare.
std::string EscapedText(std::string_view text);

}  // namespace Orvane::App
