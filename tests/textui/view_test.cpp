// Where the grid stands on a surface of another size, and what lies under a
// point of it: the one rule of both backends, in terminal cells and in
// pixels.
#include "view.hpp"

#include <gtest/gtest.h>

#include "case_names.hpp"

namespace {

using textui::place_axis;
using textui::ViewAxis;

struct PlaceCase {
  const char* what;
  int size, cell, surface, focus, previous_first, margin;
  ViewAxis expected;  // origin, cell, first, shown
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

class Placing : public testing::TestWithParam<PlaceCase> {};

TEST_P(Placing, GivesTheView) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(place_axis(c.size, c.cell, c.surface, c.focus, c.previous_first, c.margin), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Placing,
                         testing::Values(
                             // a grid that fits stands centred, an odd remainder after it
                             PlaceCase{"terminal, fits", 9, 1, 40, 0, 0, 4, ViewAxis{15, 1, 0, 9}},
                             PlaceCase{"terminal, exactly", 40, 1, 40, 39, 0, 4, ViewAxis{0, 1, 0, 40}},
                             PlaceCase{"pixels, fits", 11, 93, 1024, 0, 0, 0, ViewAxis{0, 93, 0, 11}},
                             PlaceCase{"pixels, fits with room", 7, 24, 400, 0, 0, 0, ViewAxis{116, 24, 0, 7}},
                             // a grid bigger than the terminal: the part around the focus, its
                             // margin kept in view, moved no further than needed
                             PlaceCase{"terminal, focus in view", 97, 1, 10, 3, 0, 4, ViewAxis{0, 1, 0, 10}},
                             PlaceCase{"terminal, focus near the bottom", 97, 1, 10, 6, 0, 4, ViewAxis{0, 1, 1, 10}},
                             PlaceCase{"terminal, focus far below", 97, 1, 10, 50, 0, 4, ViewAxis{0, 1, 45, 10}},
                             PlaceCase{"terminal, focus back up", 97, 1, 10, 47, 45, 4, ViewAxis{0, 1, 43, 10}},
                             PlaceCase{"terminal, never beyond the end", 97, 1, 10, 96, 0, 4, ViewAxis{0, 1, 87, 10}},
                             PlaceCase{"terminal, never before the start", 97, 1, 10, 0, 50, 4, ViewAxis{0, 1, 0, 10}},
                             PlaceCase{"terminal, margin as big as the view allows", 97, 1, 5, 20, 0, 4,
                                       ViewAxis{0, 1, 18, 5}},
                             PlaceCase{"pixels, no margin", 200, 4, 400, 150, 0, 0, ViewAxis{0, 4, 51, 100}},
                             PlaceCase{"pixels, at least one cell shown", 10, 50, 20, 3, 0, 0, ViewAxis{0, 50, 3, 1}},
                             PlaceCase{"nothing to show", 0, 1, 40, 0, 0, 4, ViewAxis{0, 1, 0, 0}}),
                         testing_support::named_by([](const PlaceCase& c) { return std::string(c.what); }));

TEST(PointOnTheSurface, LiesOnTheGridOrOutsideIt) {
  const ViewAxis terminal{15, 1, 0, 9};
  EXPECT_EQ(terminal.to_grid(15), 0);
  EXPECT_EQ(terminal.to_grid(23), 8);
  EXPECT_EQ(terminal.to_grid(14), -1);  // beside the grid: outside it
  EXPECT_EQ(terminal.to_grid(24), 9);
  EXPECT_EQ(terminal.to_grid(0), -15);
  const ViewAxis pixels{116, 24, 0, 7};
  EXPECT_EQ(pixels.to_grid(116), 0);
  EXPECT_EQ(pixels.to_grid(139), 0);
  EXPECT_EQ(pixels.to_grid(140), 1);
  EXPECT_EQ(pixels.to_grid(115), -1);
  EXPECT_EQ(pixels.to_grid(0), -5);
  EXPECT_EQ(pixels.to_surface(2), 164);
  const ViewAxis scrolled{0, 1, 45, 10};
  EXPECT_EQ(scrolled.to_grid(0), 45);
  EXPECT_EQ(scrolled.to_surface(50), 5);
  EXPECT_TRUE(scrolled.shows(54));
  EXPECT_FALSE(scrolled.shows(55));
}

}  // namespace
