/*
 * Places one direction of the grid on a surface measured in pixels or cells, and maps surface
 * positions back to grid cells.
 */
#include "view.hpp"

#include <algorithm>

namespace textui {

// floor_div keeps points before the origin negative: with origin 10 and cell 8, position 5 gives
// first + floor_div(-5, 8) = first - 1.
int ViewAxis::to_grid(int surface_pos) const { return first + floor_div(surface_pos - origin, std::max(cell, 1)); }

ViewAxis place_axis(int size, int cell, int surface, int focus, int previous_first, int margin) {
  ViewAxis axis;
  axis.cell = std::max(cell, 1);
  if (size <= 0 || surface <= 0) return axis;
  const int fit = surface / axis.cell;
  if (size <= fit) {
    axis.origin = (surface - size * axis.cell) / 2;
    axis.shown = size;
    return axis;
  }
  axis.shown = std::max(fit, 1);
  const int m = std::clamp(margin, 0, (axis.shown - 1) / 2);
  int first = previous_first;
  if (focus < first + m) first = focus - m;
  if (focus > first + axis.shown - 1 - m) first = focus - (axis.shown - 1 - m);
  axis.first = std::clamp(first, 0, size - axis.shown);
  return axis;
}

}  // namespace textui
