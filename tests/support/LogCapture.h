#pragma once
// Attaches a sink to the game's logger for the lifetime of the object and keeps every line,
// so a test can compare the exact texts and levels that the game wrote.
#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Testing {

struct LoggedLine {
  spdlog::level::level_enum level;
  std::string text;
  bool operator==(const LoggedLine&) const = default;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LoggedLine> Lines() const;
  // Only the texts logged at `level`.
  std::vector<std::string> Texts(spdlog::level::level_enum level) const;
  std::vector<std::string> Errors() const { return Texts(spdlog::level::err); }
  std::vector<std::string> Warnings() const { return Texts(spdlog::level::warn); }
  void Clear();

 private:
  class Sink;
  std::shared_ptr<Sink> sink;
};

}  // namespace Orvane::Testing
