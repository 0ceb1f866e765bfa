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

TEST(NormalLayout, AGridThatDoesNotFitGetsTheWholeWorkAreaAndTheBiggestCellsThatFit) {
  const struct {
    const char* what;
    int rows, cols;
    Rect work;
    Size cell;
  } cases[] = {
      // 953 rows of pixels for 97 rows of cells: 9 each; the width stays the font's
      {"tall", 97, 33, kWork, Size{14, 9}},
      // 1016 columns of pixels for 132 columns of cells: 7 each; the height stays
      {"wide", 25, 132, Rect{0, 0, 1024, 740}, Size{7, 23}},
      {"both ways", 60, 120, Rect{0, 0, 1024, 740}, Size{8, 11}},
      // at least 4 x 8, even when the grid then does not fit
      {"too big for 4 x 8", 200, 300, Rect{0, 0, 800, 600}, kMinCell},
      {"a work area off the screen's corner", 97, 33, Rect{100, 50, 900, 650}, Size{14, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowLayout l = normal_layout(c.rows, c.cols, kCell, kFrame, c.work);
    EXPECT_EQ(l.window, c.work);
    EXPECT_EQ(l.cell, c.cell);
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
