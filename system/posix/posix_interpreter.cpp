#include "posix_interpreter.hpp"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "cp852.hpp"
#include "drive_root.hpp"

extern char** environ;

namespace sys {
namespace {

bool is_executable_file(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> find_cmd_in(const std::string& base) {
  DIR* d = opendir(base.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = readdir(d)) {
    if (cp852::upper(e->d_name) != "CMD.EXE") continue;
    std::string full = base + "/" + e->d_name;
    if (is_executable_file(full)) {
      found = full;
      break;
    }
  }
  closedir(d);
  return found;
}

// `path` from the file system's root: a relative one from the current
// directory; nothing when that is unknown.
std::optional<std::string> from_root(const std::string& path) {
  if (path.front() == '/') return path;
  const auto cwd = current_dir();
  if (!cwd) return std::nullopt;
  return (cwd->back() == '/' ? *cwd : *cwd + "/") + path;
}

}  // namespace

PosixInterpreter::PosixInterpreter() : interpreter_(find()) {}

std::optional<std::string> PosixInterpreter::find() {
  if (const char* comspec = std::getenv("COMSPEC"); comspec != nullptr && *comspec != '\0') return from_root(comspec);
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string list = path;
  std::size_t start = 0;
  for (;;) {
    const auto colon = list.find(':', start);
    const std::string dir = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // An empty entry is not the current directory here: Windows skips it too.
    if (!dir.empty())
      if (auto found = find_cmd_in(dir)) return from_root(*found);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return std::nullopt;
}

std::optional<program::ChildProcess> PosixInterpreter::start(std::string_view command) {
  if (!interpreter_) return std::nullopt;
  std::string arg0 = *interpreter_;
  std::string arg1 = "/c";
  std::string arg2 = cp852::to_utf8(command);
  char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};

  // The interpreter gets the signal handling a program expects: the default
  // for the keys' signals, which the launcher ignores while it waits, and
  // nothing blocked.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  // glibc reports a failed exec here, before the call returns.
  const int rc = posix_spawn(&pid, arg0.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return std::nullopt;
  return program::ChildProcess{pid};
}

}  // namespace sys
