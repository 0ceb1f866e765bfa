// A child process that the command interpreter started and that the text
// window waits for while it runs: its process id on POSIX, its process handle
// on Windows. Whoever waits for it also releases it.
#pragma once

#include <cstdint>

namespace program {

struct ChildProcess {
  std::intptr_t native = 0;
};

}  // namespace program
