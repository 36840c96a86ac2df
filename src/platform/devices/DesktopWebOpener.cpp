// SPDX-License-Identifier: MIT
#include "platform/devices/DesktopWebOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace tt {
namespace {

bool StartsWithScheme(std::string_view url) {
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
    if (url.starts_with(scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

// Anything but printable ASCII is refused: addresses we open are percent-encoded,
// and this also shuts out control characters hiding inside UTF-8.
bool PrintableAscii(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// Returns the exit status, or -1 when the child died, timed out or could not be waited for.
int WaitBounded(pid_t child, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return -1;
}

// Runs program with the address as its only argument; the pid, or -1 when it could not start.
pid_t Spawn(std::string program, std::string address) {
  std::vector<char*> argv = {program.data(), address.data(), nullptr};
  // The browser must not read the game's input, nor inherit a signal mask or an
  // ignored SIGPIPE the game may have set up.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = -1;
  int error = ::posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? child : -1;
}

}  // namespace

DesktopWebOpener::DesktopWebOpener(std::string program, std::chrono::milliseconds timeout)
    : program_(std::move(program)), timeout_(timeout) {}

bool DesktopWebOpener::Acceptable(std::string_view url) { return StartsWithScheme(url) && PrintableAscii(url); }

bool DesktopWebOpener::Open(std::string_view url) {
  if (!Acceptable(url)) return false;
  pid_t child = Spawn(program_, std::string(url));
  return child > 0 && WaitBounded(child, timeout_) == 0;
}

}  // namespace tt
