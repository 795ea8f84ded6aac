/*
 * Builds the shared logger on the first call and returns that same one afterwards.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace Orvane::Engine::Log {

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto created = std::make_shared<spdlog::logger>("orvane", sink);
    // Lines carry just the level and the message, without a time.
    created->set_pattern("[%l] %v");
    created->set_level(spdlog::level::info);
    return created;
  }();
  return *logger;
}

}  // namespace Orvane::Engine::Log
