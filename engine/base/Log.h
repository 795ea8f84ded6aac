#pragma once
// The game's one logger. Everything the game reports goes through here at error or warning
// level, so tests can attach a capturing sink and read the exact lines.
#include <spdlog/spdlog.h>

#include <memory>

namespace Orvane::Engine::Log {

// The shared logger ("orvane"); created on first use with a coloured stderr sink.
spdlog::logger& Logger();

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Logger().error(format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Logger().warn(format, std::forward<Args>(args)...);
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Logger().info(format, std::forward<Args>(args)...);
}

}  // namespace Orvane::Engine::Log
