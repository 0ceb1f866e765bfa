/*
 * Tests apply_colour_text, which reads a comma-separated colour text into the fields standard,
 * enhanced, border, background and unselected, in that order, keeping a field unchanged when its
 * entry is empty.
 */
#include <gtest/gtest.h>

#include "case_names.hpp"

#include "colours.hpp"

namespace {

using textui::Colours;

TEST(ColourText, TheMenuColoursGiveBlackOnGreyAndBlackOnCyan) {
  Colours start;
  start.border = 0x12;
  start.background = 0x34;
  // Worked: N/W is background W (7) times 16 plus foreground N (0), which gives 0x70. N/BG gives 3
  // × 16 = 0x30, and W* adds 8 to the background, giving 0xF0.
  const Colours c = textui::apply_colour_text(start, "N/W,N/BG,,,N/W*");
  EXPECT_EQ(c.standard, 0x70);
  EXPECT_EQ(c.enhanced, 0x30);
  EXPECT_EQ(c.border, 0x12);      // empty field: unchanged
  EXPECT_EQ(c.background, 0x34);  // empty field: unchanged
  EXPECT_EQ(c.unselected, 0xF0);  // "*": the bright background
}

struct PairCase {
  const char* text;
  int expected;
};

class ColourPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(ColourPair, GivesBackgroundTimesSixteenPlusForeground) {
  Colours start;
  // A start of 0x07 shows which half a one-sided entry keeps: R keeps background 0, and /B keeps
  // foreground 7.
  start.standard = 0x07;
  EXPECT_EQ(textui::apply_colour_text(start, GetParam().text).standard, GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourPair,
                         ::testing::Values(PairCase{"W+/R", 0x4F}, PairCase{"W+/B", 0x1F}, PairCase{"GR+/N", 0x0E},
                                           PairCase{"RB/G", 0x25}, PairCase{"BG/W", 0x73}, PairCase{"N/N", 0x00},
                                           PairCase{"R", 0x04},      // no background: kept
                                           PairCase{"/B", 0x17},     // no foreground: kept
                                           PairCase{"w/b", 0x17},    // letter case does not matter
                                           PairCase{"N/GR*", 0xE0},  // bright background
                                           PairCase{"", 0x07}),
                         testing_support::named_by([](const PairCase& c) { return std::string(c.text); }));

TEST(ColourText, FieldsBeyondTheFifthAreIgnored) {
  const Colours c = textui::apply_colour_text(Colours{}, "N/W,N/BG,N/R,N/G,N/B,W/W");
  // The fifth entry, N/B, sets unselected to 0x10; the sixth, W/W, would have given 0x77 if it
  // were read.
  EXPECT_EQ(c.unselected, 0x10);
}

}  // namespace
