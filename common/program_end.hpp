// Ending the program: thrown from wherever the program ends, caught by the
// entry point, which then returns the status, so that every layer can tidy up
// (the terminal restored, the window closed) on the way out.
#pragma once

namespace program {

struct End {
  int status = 0;
};

}  // namespace program
