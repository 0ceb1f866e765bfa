// The entry point: the end of MAIN, and an unexpected error.
#include "entry_point.hpp"

#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using namespace cp852::literals;

TEST(EntryPoint, EveryEndGivesStatusZero) {
  testing_support::Harness h;
  h.files.add_files({"\\nerpo.bat", "\\nerpo\\lisnak.exe"});
  h.keys({textui::Key::Escape});
  const launcher::Outcome outcome = launcher::entry_point(h.backend, h.files, h.interpreter);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.internal_error, std::nullopt);
}

TEST(EntryPoint, AnUnexpectedErrorEndsWithStatusZeroAndSaysSo) {
  testing_support::Harness h;
  h.files.add_files({"\\nerpo.bat", "\\nerpo\\lisnak.exe"});
  // The menu waits for an event that the headless backend does not have:
  // it throws.
  const launcher::Outcome outcome = launcher::entry_point(h.backend, h.files, h.interpreter);
  EXPECT_EQ(outcome.status, 0);
  ASSERT_TRUE(outcome.internal_error.has_value());
  EXPECT_EQ(*outcome.internal_error, std::string("launcher: belső hiba miatt leállt: "_cp) +
                                         "the program waits for an event, but the script holds none");
}

}  // namespace
