/*
 * Runs Xvfb in a forked child, waits on a pipe for the line with its display number, and
 * terminates and reaps the child on destruction.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace Orvane::Testing {

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  server = fork();
  if (server < 0) {
    close(fds[0]);
    close(fds[1]);
    return;
  }
  if (server == 0) {
    close(fds[0]);
    // Xvfb is told to report on descriptor 3, so the pipe has to be there before the exec.
    dup2(fds[1], 3);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  // While this copy of the write end stayed open, the read below would wait forever after a failed
  // exec.
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (server <= 0) return;
  kill(server, SIGTERM);
  int status = 0;
  while (waitpid(server, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace Orvane::Testing
