/*
 * Places one direction of the grid on the terminal screen, counted in whole cells.
 */
#include "terminal_view.hpp"

#include <algorithm>

namespace textui {

ViewAxis place_axis(int size, int screen, int cursor, int previous_first, int margin) {
  ViewAxis axis;
  if (size <= 0 || screen <= 0) return axis;
  if (size <= screen) {
    axis.offset = (screen - size) / 2;
    axis.shown = size;
    return axis;
  }
  const int m = std::clamp(margin, 0, (screen - 1) / 2);
  int first = previous_first;
  if (cursor < first + m) first = cursor - m;
  // Example: screen 10, margin 4, cursor 15, previous_first 0 gives first = 15 - 5 = 10, which is
  // then clamped to size - screen.
  if (cursor > first + screen - 1 - m) first = cursor - (screen - 1 - m);
  axis.first = std::clamp(first, 0, size - screen);
  axis.shown = screen;
  return axis;
}

}  // namespace textui
