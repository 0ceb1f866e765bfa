// The window's size and place for a grid, the cells that fill a maximized
// window, and where a pixel lies on the grid.
#include "win32_geometry.hpp"

#include <gtest/gtest.h>

namespace {

using namespace textui::win32;
using textui::CellPos;

constexpr Size kCell{14, 23};
constexpr Frame kFrame{4, 27, 4, 4};
constexpr Rect kWork{0, 0, 1280, 984};

TEST(NormalLayout, AGridThatFitsGetsExactlyItsCellsCentred) {
  const struct {
    int rows, cols;
    Rect work;
  } cases[] = {
      {11, 28, kWork},
      {25, 80, kWork},
      {5, 19, Rect{100, 50, 900, 650}},  // a work area off the screen's corner
      {41, 80, kWork},                   // 943 rows of pixels: still fits with the frame
  };
  for (const auto& c : cases) {
    const WindowLayout l = normal_layout(c.rows, c.cols, kCell, kFrame, c.work);
    EXPECT_EQ(l.cell, kCell) << c.rows << "x" << c.cols;
    EXPECT_EQ(l.window.width(), c.cols * kCell.w + kFrame.width());
    EXPECT_EQ(l.window.height(), c.rows * kCell.h + kFrame.height());
    EXPECT_EQ(l.window.left - c.work.left, (c.work.width() - l.window.width()) / 2);
    EXPECT_EQ(l.window.top - c.work.top, (c.work.height() - l.window.height()) / 2);
  }
}

TEST(NormalLayout, AGridThatDoesNotFitGetsTheWholeWorkAreaAndCellsOfTheFontsShapeThatFit) {
  const struct {
    const char* what;
    int rows, cols;
    Rect work;
    Size cell;
  } cases[] = {
      // 953 rows of pixels for 97 rows of cells: 9 each, and so any factor
      // below 10/23, which leaves 6 of the font's 14 columns
      {"tall", 97, 33, kWork, Size{6, 9}},
      // 1016 columns of pixels for 132 columns of cells: 7 each, a factor
      // below 8/14 (13 of 23 rows)
      {"wide", 25, 132, Rect{0, 0, 1024, 740}, Size{7, 13}},
      {"the start screen on a 1024 x 768 screen", 25, 80, Rect{0, 0, 1024, 768}, Size{12, 21}},
      // the direction that needs more shrinking decides
      {"both ways", 60, 120, Rect{0, 0, 1024, 740}, Size{7, 11}},
      // at least 4 x 8, even when the grid then does not fit
      {"97 rows on a 1024 x 768 screen", 97, 33, Rect{0, 0, 1024, 768}, kMinCell},
      {"too big for 4 x 8", 200, 300, Rect{0, 0, 800, 600}, kMinCell},
      {"a work area off the screen's corner", 97, 33, Rect{100, 50, 900, 650}, kMinCell},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowLayout l = normal_layout(c.rows, c.cols, kCell, kFrame, c.work);
    EXPECT_EQ(l.window, c.work);
    EXPECT_EQ(l.cell, c.cell);
  }
}

// Over many grids and rooms: the cell is the font's cell shrunk by one
// factor (each side rounded down), it fits, and the next bigger cell of
// that kind would not.
TEST(ShrunkCell, KeepsTheFontsShapeAndIsTheBiggestThatFits) {
  for (const Size base : {kCell, Size{8, 16}, Size{12, 12}, Size{7, 27}}) {
    for (int rows = 1; rows <= 120; rows += 7) {
      for (int cols = 1; cols <= 300; cols += 13) {
        for (const Size room : {Size{1016, 737}, Size{1272, 953}, Size{300, 200}}) {
          if (rows * base.h <= room.h && cols * base.w <= room.w) continue;  // fits as it is
          SCOPED_TRACE(testing::Message() << base.w << "x" << base.h << " cells, " << rows << "x" << cols
                                          << " grid, room " << room.w << "x" << room.h);
          const Size cell = shrunk_cell(rows, cols, base, room);
          ASSERT_LE(cell.w, base.w);
          ASSERT_LE(cell.h, base.h);
          ASSERT_GE(cell.w, kMinCell.w);
          ASSERT_GE(cell.h, kMinCell.h);
          // One factor s for both: w <= base.w * s < w + 1, and the same for h.
          ASSERT_LT(static_cast<long>(cell.w) * base.h, static_cast<long>(cell.h + 1) * base.w);
          ASSERT_LT(static_cast<long>(cell.h) * base.w, static_cast<long>(cell.w + 1) * base.h);
          // A side at its least: the grid need not fit.
          if (cell.w == kMinCell.w || cell.h == kMinCell.h) continue;
          ASSERT_LE(cols * cell.w, room.w);
          ASSERT_LE(rows * cell.h, room.h);
          // The least bigger factor that changes a side gives a cell that
          // does not fit.
          const bool width_first = static_cast<long>(cell.w + 1) * base.h <= static_cast<long>(cell.h + 1) * base.w;
          const Size bigger = width_first ? Size{cell.w + 1, (cell.w + 1) * base.h / base.w}
                                          : Size{(cell.h + 1) * base.w / base.h, cell.h + 1};
          EXPECT_TRUE(cols * bigger.w > room.w || rows * bigger.h > room.h);
        }
      }
    }
  }
}

TEST(FillingCell, DividesTheClientAreaAmongTheCells) {
  EXPECT_EQ(filling_cell(11, 28, Size{1280, 1024}), (Size{45, 93}));
  EXPECT_EQ(filling_cell(97, 33, Size{1280, 1024}), (Size{38, 10}));
  EXPECT_EQ(filling_cell(200, 400, Size{800, 600}), kMinCell);
}

TEST(PlaceGrid, CentresASmallGridAndMapsPixelsToItsCellsAndBeyond) {
  const Size cell{45, 93};
  const View v = place_grid(11, 28, cell, Size{1280, 1024}, View{}, CellPos{0, 0});
  EXPECT_EQ(v.cols.origin, (1280 - 28 * 45) / 2);
  EXPECT_EQ(v.rows.origin, (1024 - 11 * 93) / 2);
  EXPECT_EQ(v.rows.shown, 11);
  EXPECT_EQ(v.cols.shown, 28);
  EXPECT_EQ(cell_at(v, v.cols.origin, v.rows.origin), (CellPos{0, 0}));
  EXPECT_EQ(cell_at(v, v.cols.origin + 3 * 45 + 44, v.rows.origin + 93 + 92), (CellPos{1, 3}));
  // Beside the grid: outside it, where no item lies.
  EXPECT_EQ(cell_at(v, v.cols.origin - 1, v.rows.origin - 1), (CellPos{-1, -1}));
  EXPECT_EQ(cell_at(v, 0, 0), (CellPos{0, -1}));  // 11 rows of 93 leave no room above
  EXPECT_EQ(cell_at(v, 1279, 1023), (CellPos{11, 28}));
}

TEST(PlaceGrid, ScrollsAGridTooBigForTheWindowToTheFocus) {
  const View v = place_grid(200, 30, kMinCell, Size{400, 800}, View{}, CellPos{150, 0});
  EXPECT_EQ(v.rows.shown, 100);
  EXPECT_EQ(v.rows.first, 51);
  EXPECT_EQ(v.rows.origin, 0);
  EXPECT_EQ(cell_at(v, v.cols.origin, 0), (CellPos{51, 0}));
  // moved as little as possible: the focus one row lower moves the view by one
  EXPECT_EQ(place_grid(200, 30, kMinCell, Size{400, 800}, v, CellPos{151, 0}).rows.first, 52);
  EXPECT_EQ(place_grid(200, 30, kMinCell, Size{400, 800}, v, CellPos{60, 0}).rows.first, 51);
}

}  // namespace
