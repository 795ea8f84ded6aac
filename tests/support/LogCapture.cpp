/*
 * Records log lines in a sink that the capture shares with the engine's logger from construction
 * to destruction, and hands out copies of them.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Orvane::Testing {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LoggedLine> lines;
  // Lends out the mutex that base_sink holds while it calls sink_it_, so that reading and clearing
  // cannot overlap a write from another thread.
  std::mutex& Mutex() { return mutex_; }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines.push_back({msg.level, std::string(msg.payload.begin(), msg.payload.end())});
  }
  void flush_() override {}
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) { Engine::Log::Logger().sinks().push_back(sink); }

LogCapture::~LogCapture() {
  auto& sinks = Engine::Log::Logger().sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<LoggedLine> LogCapture::Lines() const {
  std::lock_guard lock(sink->Mutex());
  return sink->lines;
}

std::vector<std::string> LogCapture::Texts(spdlog::level::level_enum level) const {
  std::vector<std::string> texts;
  for (const auto& line : Lines())
    if (line.level == level) texts.push_back(line.text);
  return texts;
}

void LogCapture::Clear() {
  std::lock_guard lock(sink->Mutex());
  sink->lines.clear();
}

}  // namespace Orvane::Testing
