/*
 * Runs programs as child processes by fork and exec, either collecting their output through a pipe
 * or sending it to a log file. RunGame adds dummy drivers and a temporary data folder, then goes
 * through RunProgram. Both ways of starting end in Exec, and WaitProgram turns the child's end
 * into one number.
 */
#include "support/RunGame.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Orvane::Testing {

namespace {

const Environment DUMMY_DRIVERS{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};

// In the child: sets the environment and replaces the process; never returns.
[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& arguments,
                       const Environment& environment) {
  // The pointers borrow from the caller's strings, which must live until execvp; the closing null
  // marks the end of the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  execvp(program.c_str(), argv.data());
  // Reached only when execvp fails. 127 is the shell's code for a command not found, and _exit
  // skips the exit handlers and stream buffers copied from the test process.
  _exit(127);
}

}  // namespace

std::string GameBinary() {
  // An empty variable counts as unset.
  if (const char* path = std::getenv("ORVANE_BINARY"); path && *path) return path;
  return ORVANE_BINARY_PATH;
}

GameRun RunGame(const std::vector<std::string>& arguments) {
  // A run without --data-dir keeps its settings in a fresh folder of its own: never in the data
  // folder of whoever runs the tests, and never in one that a test running beside it uses.
  std::string dataHome = (std::filesystem::temp_directory_path() / "orvane-run-data-XXXXXX").string();
  // mkdtemp replaces the X's in place, so dataHome then holds the real folder name.
  if (!::mkdtemp(dataHome.data())) throw std::runtime_error("cannot make a data folder for the run");
  Environment environment = DUMMY_DRIVERS;
  environment.emplace_back("XDG_DATA_HOME", dataHome);
  GameRun run = RunProgram(GameBinary(), arguments, environment);
  std::error_code ignored;
  std::filesystem::remove_all(dataHome, ignored);
  return run;
}

GameRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const Environment& environment) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("cannot create a pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    Exec(program, arguments, environment);
  }
  // The parent must close its writing end, or the read loop would never see the end of the output.
  close(pipeFds[1]);
  GameRun run;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  // Waiting comes after reading: a child that fills the pipe blocks until someone reads, so
  // waiting first could hang both.
  run.exitCode = WaitProgram(child);
  return run;
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const Environment& environment, const std::string& logFile) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If the log cannot be opened, the program still runs and writes to the test's own output.
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      close(log);
    }
    Exec(program, arguments, environment);
  }
  return child;
}

int WaitProgram(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // A child killed by signal 9 gives 137; -1 means the wait itself failed.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Orvane::Testing
