// The sanitizer build's own settings, linked into it alone.
//
// On a Linux console's TERM the curses library loads the mouse server's
// client library at run time, which keeps a few bytes of its own for good
// and is unloaded before the leak check. Its frames then have no name, so
// the allocations are followed through every frame, not the frame pointers
// alone, and the leak is known by the curses call that made it. No leak of
// this program's own is passed over.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:mousemask_sp\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
