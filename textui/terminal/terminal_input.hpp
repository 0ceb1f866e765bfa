// Terminal input as the text window's events: keys from get_wch and mouse
// reports from getmouse.
#pragma once

#include <vector>

#include "event.hpp"
#include "terminal_curses.hpp"

namespace textui {

// The event of a key that get_wch gave (`is_code` for a KEY_ code, else a
// character), other than Esc, mouse and resize, which the backend handles
// itself. Return and Enter are Enter; any other character is Event::typed.
Event key_event(bool is_code, wint_t value);

// Whether the character that followed an Esc at once makes it Alt+C.
inline bool is_alt_c_letter(wint_t value) { return value == L'c' || value == L'C'; }

// The mouse events of one report, in the order the window system would
// give them: a click is a press and a release, a double click a click and
// then the double click and its release. Row and column are left at 0.
std::vector<Event> mouse_events(mmask_t state);

}  // namespace textui
