// Where the launcher's menus stand in their window: one item on every other
// row from row 1, all from column 3, with a blank row above and below them
// and three blank columns on either side of the MHOSSZ-wide labels.
#pragma once

namespace launcher {

inline constexpr int kItemColumn = 3;

// The row of item k, counted from 1.
constexpr int item_row(int k) { return 2 * k - 1; }
// The window of a menu of `items` items.
constexpr int menu_rows(int items) { return 2 * items + 1; }
constexpr int menu_cols(int MHOSSZ) { return MHOSSZ + 6; }
// The sub-menus' way back stands this far below the item placed last.
inline constexpr int kBackItemRowsBelow = 2;

}  // namespace launcher
