// Matching names against wildcard patterns the way the Windows file search
// does, letter case ignored by code page 852 upper-casing.
#include "wildcard.hpp"

#include <gtest/gtest.h>

#include "case_names.hpp"

#include <string>
#include <string_view>

#include "cp852.hpp"

namespace {

using namespace cp852::literals;

// One pattern, one name and the answer expected. The views point at string literals, CP852 ones
// included, which live for the whole program.
struct Case {
  std::string_view pattern;
  std::string_view name;
  bool matches;
};

// GoogleTest calls this to print a failing case, so the message shows the pattern, the name and
// the expected answer.
void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.pattern << "\" vs \"" << c.name << '"' << (c.matches ? " matches" : " does not match");
}

class WildcardMatch : public testing::TestWithParam<Case> {};

// Each parameter is one independent check: exactly one call to wildcard_match, compared with the
// expected bool.
TEST_P(WildcardMatch, FollowsTheWindowsFileSearch) {
  const Case& c = GetParam();
  EXPECT_EQ(sys::wildcard_match(c.pattern, c.name), c.matches);
}

// The payroll listing and batch-file probe.
INSTANTIATE_TEST_SUITE_P(PayrollPatterns, WildcardMatch,
                         testing::Values(Case{"pelk??.exe", "pelk19.exe", true},       //
                                         Case{"pelk??.exe", "PELK19.EXE", true},       //
                                         Case{"pelk??.exe", "Pelk1a.Exe", true},       //
                                         Case{"pelk??.exe", "pelk1.exe", true},        // "?" before the dot: none
                                         Case{"pelk??.exe", "pelk.exe", true},         //
                                         Case{"pelk??.exe", "pelk123.exe", false},     //
                                         Case{"pelk??.exe", "pelk19.ex", false},       //
                                         Case{"pelk??.exe", "pelk19.exe.bak", false},  //
                                         Case{"pelk??.exe", "xpelk19.exe", false},     //
                                         Case{"pelk??.exe", "pelk.19.exe", false},     // "?" never takes a dot
                                         Case{"pelk??.exe", "pelk19exe", false},       //
                                         Case{"qz??.bat", "qz19.bat", true},           //
                                         Case{"qz??.bat", "QZ19.BAT", true},           //
                                         Case{"qz??.bat", "qz1.bat", true},            //
                                         Case{"qz??.bat", "qz.bat", true},             //
                                         Case{"qz??.bat", "qz190.bat", false},         //
                                         Case{"qz??.bat", "qz19.bat1", false},         //
                                         Case{"qz??.bat", "qz19.ba", false}),
                         testing_support::named_by([](const Case& c) { return cp852::to_utf8(c.pattern) + " " + cp852::to_utf8(c.name); }));

INSTANTIATE_TEST_SUITE_P(Stars, WildcardMatch,
                         testing::Values(Case{"*", "readme", true},          //
                                         Case{"*", ".profile", true},        //
                                         Case{"*", "a.b.c", true},           //
                                         Case{"*.*", "readme", true},        // no dot in the name
                                         Case{"*.*", "a.b", true},           //
                                         Case{"*.*", "a.b.c", true},         //
                                         Case{"*.exe", "a.exe", true},       //
                                         Case{"*.exe", "A.EXE", true},       //
                                         Case{"*.exe", "a.b.exe", true},     // several dots
                                         Case{"*.exe", ".exe", true},        //
                                         Case{"*.exe", "a.exe.bak", false},  //
                                         Case{"*.exe", "a.exex", false},     //
                                         Case{"*.exe", "exe", false},        //
                                         Case{"*.", "readme", true},         // names without a dot
                                         Case{"*.", "a.b", false},           //
                                         Case{"a*.", "abc", true},           //
                                         Case{"a*.", "abc.txt", false},      //
                                         Case{"x.*.", "x.abc", true},        // "*" past the last dot
                                         Case{"**.exe", "a.b.exe", true},    //
                                         Case{"*st1*", "test1.txt", true},   //
                                         Case{"t*t", "test1.ta.tornado.txt", true},
                                         Case{"*.t??????.t*", "test1.ta.tornado.txt", true},
                                         Case{"*test1.txt*", "test1.txt", true},  //
                                         Case{"h?l?o*t.dat", "hellothisisatest.dat", true},
                                         Case{"a*b", "a.b", true},  //
                                         Case{"a*b", "a.c", false}),
                         testing_support::named_by([](const Case& c) { return cp852::to_utf8(c.pattern) + " " + cp852::to_utf8(c.name); }));

// A "?" takes exactly one character other than a dot. It may also take none, but only just before
// a dot or the end of the name. So "abc?" matches "abc", while "a?c" fails on "ac" because the
// next pattern character is 'c'. Trailing dots in the pattern match the end of the name: "abc.?"
// on "abc" lets the dot meet the end and the "?" take nothing.
INSTANTIATE_TEST_SUITE_P(QuestionMarksAndDots, WildcardMatch,
                         testing::Values(Case{"abc?", "abc", true},            // "?" at the end: none
                                         Case{"abc?", "abcd", true},           //
                                         Case{"abc?", "abcde", false},         //
                                         Case{"a?c", "abc", true},             //
                                         Case{"a?c", "ac", false},             // none only before a dot or the end
                                         Case{"a?c", "a.c", false},            //
                                         Case{"?est*", "test1.txt", true},     //
                                         Case{"?est???", "test1.txt", false},  //
                                         Case{"abc.", "abc", true},            // a final dot meets the end
                                         Case{"abc..", "abc", true},           //
                                         Case{"abc.", "abc.d", false},         //
                                         Case{"abc.?", "abc", true},           //
                                         Case{"abc.?", "abc.d", true},         //
                                         Case{"abc.?", "abcd", false},         //
                                         Case{"abc.d", "abc", false},          //
                                         Case{"abc", "abc.d", false}),
                         testing_support::named_by([](const Case& c) { return cp852::to_utf8(c.pattern) + " " + cp852::to_utf8(c.name); }));

// Letters are compared after CP852 upper-casing, so an accented small letter equals its own
// capital. A different letter, such as ö against ő, or a plain letter against an accented one,
// never matches. In CP852 an accented letter is one byte, so one "?" takes "Á".
INSTANTIATE_TEST_SUITE_P(LetterCase, WildcardMatch,
                         testing::Values(Case{"pelk19.exe", "PELK19.EXE", true},  //
                                         Case{"FALVONI.BAT", "falvoni.bat", true},
                                         Case{"ÁRVÍZTŰRŐ.exe"_cp, "árvíztűrő.exe"_cp, true},
                                         Case{"árvíztűrő?.exe"_cp, "ÁRVÍZTŰRŐ1.EXE"_cp, true},
                                         Case{"bérszámfejtés*"_cp, "BÉRSZÁMFEJTÉS.EXE"_cp, true},
                                         Case{"?rvíz.txt"_cp, "Árvíz.txt"_cp, true},  // one byte, one "?"
                                         Case{"BERSZAMFEJTES.EXE", "Bérszámfejtés.exe"_cp, false},
                                         Case{"öt.txt"_cp, "őt.txt"_cp, false},  //
                                         Case{"ÖT.TXT"_cp, "öt.txt"_cp, true}),
                         testing_support::named_by([](const Case& c) { return cp852::to_utf8(c.pattern) + " " + cp852::to_utf8(c.name); }));

// The name is 255 'a' characters followed by ".exe".
TEST(WildcardMatchLimits, LongPatternsAndNamesAnswerWithoutExhaustingTheStack) {
  const std::string name = std::string(255, 'a') + ".exe";
  // The stars together cover the 255 a's, and ".exe" matches the end of the name; with ".bat" no
  // split works.
  EXPECT_TRUE(sys::wildcard_match(std::string(100000, '*') + ".exe", name));
  EXPECT_FALSE(sys::wildcard_match(std::string(100000, '*') + ".bat", name));
  // Of the 300 "?", 255 take the a's and the other 45 take nothing before the dot. With 254, one
  // 'a' is left over, because no "?" can take two characters.
  EXPECT_TRUE(sys::wildcard_match(std::string(300, '?') + ".exe", name));
  EXPECT_FALSE(sys::wildcard_match(std::string(254, '?') + ".exe", name));
  std::string alternating;
  for (int i = 0; i < 20000; ++i) alternating += "*a";
  // The name has no 'b', so the only right answer is false. The 20000 star-and-'a' pairs give a
  // great many ways to split the a's, and all of them have to be ruled out.
  EXPECT_FALSE(sys::wildcard_match(alternating + "b", name));
}

}  // namespace
