// The window's size and place for a grid, the cells that fill a maximized
// window, and where a pixel lies on the grid.
#include "win32_geometry.hpp"

#include <gtest/gtest.h>

namespace {

using namespace textui::win32;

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

TEST(NormalLayout, ATallGridGetsTheWorkAreasHeightAndSmallerCells) {
  const WindowLayout l = normal_layout(97, 33, kCell, kFrame, kWork);
  EXPECT_EQ(l.window.top, kWork.top);
  EXPECT_EQ(l.window.height(), kWork.height());
  // 953 rows of pixels for 97 rows of cells: 9 each, and the width in step.
  EXPECT_EQ(l.cell, (Size{5, 9}));
  EXPECT_EQ(l.window.width(), 33 * 5 + kFrame.width());
  EXPECT_EQ(l.window.left, (kWork.width() - l.window.width()) / 2);
  EXPECT_LE(97 * l.cell.h, kWork.height() - kFrame.height());
}

TEST(NormalLayout, AWideGridGetsTheWorkAreasWidth) {
  const WindowLayout l = normal_layout(25, 132, kCell, kFrame, Rect{0, 0, 1024, 740});
  EXPECT_EQ(l.window.width(), 1024);
  EXPECT_EQ(l.window.left, 0);
  EXPECT_LE(132 * l.cell.w, 1024 - kFrame.width());
  EXPECT_EQ(l.cell.w, 7);
  EXPECT_EQ(l.cell.h, 12);
  EXPECT_EQ(l.window.height(), 25 * l.cell.h + kFrame.height());
}

TEST(NormalLayout, CellsStopAtFourByEight) {
  const WindowLayout l = normal_layout(200, 300, kCell, kFrame, Rect{0, 0, 800, 600});
  EXPECT_EQ(l.cell, kMinCell);
  EXPECT_EQ(l.window, (Rect{0, 0, 800, 600}));
}

TEST(FillingCell, DividesTheClientAreaAmongTheCells) {
  EXPECT_EQ(filling_cell(11, 28, Size{1280, 1024}), (Size{45, 93}));
  EXPECT_EQ(filling_cell(97, 33, Size{1280, 1024}), (Size{38, 10}));
  EXPECT_EQ(filling_cell(200, 400, Size{800, 600}), kMinCell);
}

TEST(ScrollToShow, MovesAsLittleAsPossible) {
  const struct {
    int first, shown, total, target, expected;
  } cases[] = {
      {0, 10, 5, 4, 0},    // all shown
      {0, 10, 97, 5, 0},   // in sight already
      {0, 10, 97, 10, 1},  // just below
      {0, 10, 97, 96, 87}, // the last line
      {50, 10, 97, 3, 3},  // above
      {90, 10, 97, 95, 87},// never beyond the end
  };
  for (const auto& c : cases)
    EXPECT_EQ(scroll_to_show(c.first, c.shown, c.total, c.target), c.expected) << c.first << " " << c.target;
}

TEST(PlaceGrid, CentresASmallGridAndMapsPixelsToItsCells) {
  const View v = place_grid(11, 28, Size{45, 93}, Size{1280, 1024}, View{}, 0, 0);
  EXPECT_EQ(v.origin_x, (1280 - 28 * 45) / 2);
  EXPECT_EQ(v.origin_y, (1024 - 11 * 93) / 2);
  EXPECT_EQ(v.shown_rows, 11);
  EXPECT_EQ(v.shown_cols, 28);
  EXPECT_EQ(cell_at(v, Size{45, 93}, v.origin_x, v.origin_y), (CellPos{0, 0}));
  EXPECT_EQ(cell_at(v, Size{45, 93}, v.origin_x + 3 * 45 + 44, v.origin_y + 93 + 92), (CellPos{1, 3}));
  EXPECT_EQ(cell_at(v, Size{45, 93}, v.origin_x - 1, v.origin_y - 1), (CellPos{-1, -1}));
}

TEST(PlaceGrid, ScrollsAGridTooBigForTheWindowToTheCursor) {
  const View v = place_grid(200, 30, kMinCell, Size{400, 800}, View{}, 150, 0);
  EXPECT_EQ(v.shown_rows, 100);
  EXPECT_EQ(v.first_row, 51);
  EXPECT_EQ(v.origin_y, 0);
  EXPECT_EQ(cell_at(v, kMinCell, v.origin_x, 0), (CellPos{51, 0}));
}

}  // namespace
