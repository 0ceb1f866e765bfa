/*
 * Pins the code page 852 helpers against known texts: round trips, and lenient or exact conversion
 * to and from Unicode. It also covers compile-time literals, screen glyphs, upper-casing, the
 * collation of compare and the case-sensitive prefix test. The comparison cases run as one
 * parameterised suite, each case named by its two texts.
 */
#include <gtest/gtest.h>

#include "case_names.hpp"

#include "cp852.hpp"

namespace {

using namespace cp852::literals;

// Holds all 256 byte values, so any byte that a conversion drops or merges with another breaks the
// round trip.
TEST(Cp852, EveryByteSurvivesTheRoundTripThroughUtf8AndUtf16) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp852::from_utf8(cp852::to_utf8(all)), all);
  EXPECT_EQ(cp852::from_utf16(cp852::to_utf16(all)), all);
}

TEST(Cp852, KnownBytesAndCharactersWithoutAByte) {
  EXPECT_EQ(cp852::to_unicode(0x8B), U'ő');
  EXPECT_EQ(cp852::to_unicode(0xE9), U'Ú');
  EXPECT_EQ(cp852::to_utf8("\x82"), "é");
  EXPECT_EQ(cp852::from_utf8("€ñ✓"), "???");   // no byte in the code page
  // The lone lead byte 0xC3 gives one '?', and the '(' after it survives instead of being
  // swallowed.
  EXPECT_EQ(cp852::from_utf8("a\xC3(b"), "a?(b");  // malformed UTF-8
  EXPECT_EQ(cp852::from_utf8("\xE0\x80\xAF"), "???");  // overlong form
  // The surrogate pair is one character, so it gives one '?', not two.
  EXPECT_EQ(cp852::from_utf16(u"x\xD83D\xDE00y"), "x?y");  // outside the basic plane
}

TEST(Cp852, ExactConversionGivesNothingForWhatTheCodePageCannotSpell) {
  EXPECT_EQ(cp852::from_utf8_exact("Kettős ?"), std::optional<std::string>("Kett\x8Bs ?"));
  EXPECT_EQ(cp852::from_utf16_exact(u"\x0150SZ"), std::optional<std::string>("\x8ASZ"));
  // Where the lenient forms put '?', the exact ones give nothing at all, whatever makes the text
  // unspellable.
  for (const char* utf8 : {"a€", "\xff", "a\xC3", "\xE0\x80\xAF", "e\xCC\x81"})
    EXPECT_EQ(cp852::from_utf8_exact(utf8), std::nullopt) << utf8;
  for (const std::u16string& utf16 :
       {std::u16string(u"\x20AC"), std::u16string(u"x\xD83D\xDE00"), std::u16string(u"\xDC00")})
    EXPECT_EQ(cp852::from_utf16_exact(utf16), std::nullopt);
}

TEST(Cp852, LiteralsAreCodePageBytesAtCompileTime) {
  constexpr std::string_view exit_label = "0 - Kilépés"_cp;
  // The static_assert proves that the conversion happens at compile time and gives one byte per
  // accented letter: eleven characters, eleven bytes.
  static_assert(exit_label.size() == 11);
  EXPECT_EQ(exit_label, "0 - Kil\x82p\x82s");
  EXPECT_EQ("Kettős könyvelés"_cp, "Kett\x8Bs k\x94nyvel\x82s");
  EXPECT_EQ("Útnyilvántartás"_cp.size(), 15u);
  EXPECT_EQ("Útnyilvántartás"_cp[0], '\xE9');
}

// Control bytes and 0x7F get drawable symbols for the grid, while printable bytes such as 'A' and
// 0xA0 keep their letters.
TEST(Cp852, ControlBytesShowAsTheirScreenFontGlyphs) {
  EXPECT_EQ(cp852::to_glyph(0x01), U'☺');
  EXPECT_EQ(cp852::to_glyph(0x1B), U'←');
  EXPECT_EQ(cp852::to_glyph(0x7F), U'⌂');
  EXPECT_EQ(cp852::to_glyph('A'), U'A');
  EXPECT_EQ(cp852::to_glyph(0xA0), U'á');
}

TEST(Cp852, UpperCasingCoversTheAccentedLettersAndNothingElse) {
  const std::string lower = cp852::from_utf8("aáäbcčdeéfiíoóöőuúüűyzžłąęňřšťůýźżß");
  // ß has no upper-case form here, so it stands unchanged in both texts.
  const std::string upper = cp852::from_utf8("AÁÄBCČDEÉFIÍOÓÖŐUÚÜŰYZŽŁĄĘŇŘŠŤŮÝŹŻß");
  EXPECT_EQ(cp852::upper(lower), upper);
  EXPECT_EQ(cp852::upper(upper), upper);
  EXPECT_EQ(cp852::upper("0123456789 -_.\\&%"), "0123456789 -_.\\&%");
  // Applying upper twice to each byte checks that it is idempotent: no upper-cased byte changes
  // again.
  for (int b = 0; b < 256; ++b) {
    const auto u = cp852::upper(static_cast<std::uint8_t>(b));
    EXPECT_EQ(cp852::upper(u), u) << "byte " << b;
  }
}

struct CompareCase {
  const char* left;  // UTF-8
  const char* right;
  int expected;
};

class Cp852Compare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Cp852Compare, GivesTheOrderOfTheHungarianAlphabet) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(cp852::compare(cp852::from_utf8(c.left), cp852::from_utf8(c.right)), c.expected)
      << c.left << " vs " << c.right;
}

// named_by gives each case the name "left vs right". "ab" vs "aB" gives 1 because, at the first
// byte that differs, lower case sorts above upper case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cp852Compare,
    ::testing::Values(CompareCase{"2019", "2018", 1}, CompareCase{"2018", "2019", -1}, CompareCase{"59", "59", 0},
                      // a text equals every text it begins with; a shorter left text is less
                      CompareCase{"5", "59", -1}, CompareCase{"591", "59", 0}, CompareCase{"", "59", -1},
                      CompareCase{"REGIBERX", "REGIBER", 0}, CompareCase{"REGIBE", "REGIBER", -1},
                      // digits, the blank and punctuation below every letter, by byte value
                      CompareCase{"9", "A", -1}, CompareCase{" ", "0", -1}, CompareCase{"&", "5", -1},
                      CompareCase{"@", "A", -1},
                      // the Hungarian order, upper case below lower case
                      CompareCase{"A", "Á", -1}, CompareCase{"Á", "B", -1}, CompareCase{"O", "Ö", -1},
                      CompareCase{"Ö", "Ő", -1}, CompareCase{"Ő", "P", -1}, CompareCase{"Ü", "Ű", -1},
                      CompareCase{"Ű", "V", -1}, CompareCase{"Z", "a", -1}, CompareCase{"Ž", "a", -1},
                      CompareCase{"a", "á", -1}, CompareCase{"é", "f", -1}, CompareCase{"z", "[", -1},
                      CompareCase{"ab", "aB", 1}),
                         testing_support::named_by([](const CompareCase& c) { return std::string(c.left) + " vs " + c.right; }));

// Runs all 65,536 one-byte pairs. compare gives 0 only for equal bytes, so no two bytes share a
// weight, and swapping the sides negates the result.
TEST(Cp852, EveryByteHasAWeightOfItsOwn) {
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      const std::string l(1, static_cast<char>(a)), r(1, static_cast<char>(b));
      EXPECT_EQ(cp852::compare(l, r) == 0, a == b);
      EXPECT_EQ(cp852::compare(l, r), -cp852::compare(r, l));
    }
}

// Letter case counts, and the text must be at least as long as the marker.
TEST(Cp852, MarkerMatchIsAPrefixWithLetterCaseCounting) {
  EXPECT_TRUE(cp852::begins_with("REGIBER", "REGIBER"));
  EXPECT_TRUE(cp852::begins_with("REGIBER2", "REGIBER"));
  EXPECT_FALSE(cp852::begins_with("regiber", "REGIBER"));
  EXPECT_FALSE(cp852::begins_with("REGIBE", "REGIBER"));
  EXPECT_TRUE(cp852::begins_with("\\MORSA23\\MORSA23.BAT", "\\MORSA"));
  EXPECT_FALSE(cp852::begins_with("\\morsa23\\morsa23.bat", "\\MORSA"));
}

}  // namespace
