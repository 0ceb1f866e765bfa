// term.h defines a macro for every capability name ("lines", "columns", ...),
// so it is kept to this file.
#include "terminal_capability.hpp"

#include <term.h>
#include <unistd.h>

#include "terminal_curses.hpp"

namespace textui {

bool places_the_cursor() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  const char* cup = tigetstr("cup");
  const bool ok = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return ok;
}

}  // namespace textui
