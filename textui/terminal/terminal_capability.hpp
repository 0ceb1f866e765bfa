// What the terminal that TERM names can do, from its terminfo entry.
#pragma once

namespace textui {

// Whether the terminal is known and can place the cursor anywhere: without
// that the menu's rows would run together on one line.
bool places_the_cursor();

}  // namespace textui
