// What the window draws for a row: runs of one attribute, each byte as the
// DOS font's glyph, and the sixteen colours.
#include "win32_glyphs.hpp"

#include <gtest/gtest.h>

namespace {

using namespace textui;
using namespace textui::win32;

TEST(RowRuns, SplitsWhereTheAttributeChangesAndShowsControlBytesAsGlyphs) {
  Grid grid;
  grid.resize(3, 10, 0x70);
  grid.write(1, 1, "ab", 0x30);
  grid.write(1, 3, std::string("\x01\xB3\x8A", 3), 0x30);
  grid.write(1, 6, "z", 0x4F);
  const auto runs = row_runs(grid, 1, 0, 10);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].col, 0);
  EXPECT_EQ(runs[0].glyphs, u" ");
  EXPECT_EQ(runs[1].col, 1);
  EXPECT_EQ(runs[1].attr, 0x30);
  EXPECT_EQ(runs[1].glyphs, u"ab\u263A\u2502\u0150");
  EXPECT_EQ(runs[2].col, 6);
  EXPECT_EQ(runs[2].attr, 0x4F);
  EXPECT_EQ(runs[3].col, 7);
  EXPECT_EQ(runs[3].glyphs, u"   ");
}

TEST(RowRuns, KeepsToTheShownColumnsAndTheGrid) {
  Grid grid;
  grid.resize(2, 5, 0x07);
  grid.write(0, 0, "abcde", 0x07);
  const auto runs = row_runs(grid, 0, 3, 10);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].col, 3);
  EXPECT_EQ(runs[0].glyphs, u"de");
  EXPECT_TRUE(row_runs(grid, 2, 0, 5).empty());
}

TEST(Palette, TheSixteenTextColours) {
  EXPECT_EQ(palette_rgb(0x0), 0x000000u);
  EXPECT_EQ(palette_rgb(0x3), 0x00AAAAu);  // cyan: the light bar
  EXPECT_EQ(palette_rgb(0x4), 0xAA0000u);  // red: the alert
  EXPECT_EQ(palette_rgb(0x6), 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(palette_rgb(0x7), 0xAAAAAAu);  // light grey: the menu
  EXPECT_EQ(palette_rgb(0x8), 0x555555u);
  EXPECT_EQ(palette_rgb(0xE), 0xFFFF55u);
  EXPECT_EQ(palette_rgb(0xF), 0xFFFFFFu);
  EXPECT_EQ(foreground_of(0x4F), 0xF);
  EXPECT_EQ(background_of(0x4F), 0x4);
}

}  // namespace
