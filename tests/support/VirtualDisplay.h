#pragma once
// A private X display for a test or benchmark that needs a real window: Xvfb is started on a free
// display number (it writes the number on a pipe once it accepts clients) and ended with this
// object. Started() is false when Xvfb could not start.
#include <sys/types.h>

#include <string>

namespace Orvane::Testing {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Started() const { return !name.empty(); }
  // ":N", the value for DISPLAY.
  const std::string& Name() const { return name; }

 private:
  pid_t server = -1;
  std::string name;
};

}  // namespace Orvane::Testing
