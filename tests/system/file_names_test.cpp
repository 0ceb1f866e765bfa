// The names that the launcher's drive can hold.
#include "file_names.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cp852.hpp"

namespace {

TEST(DriveNames, OnlyNamesAWindowsDriveCouldHoldInCodePage852) {
  const struct {
    const char* utf8;
    const char* cp852;  // nullptr: left out
  } cases[] = {
      {"pelk19.exe", "pelk19.exe"},
      {"B\xC3\xA9rsz\xC3\xA1m.exe", "B\x82rsz\xA0m.exe"},  // Bérszám.exe
      {"a&b %1 (x) ^!.bat", "a&b %1 (x) ^!.bat"},          // cmd's own characters may stand in a name
      {"del\x7F.exe", "del\x7F.exe"},
      {"", nullptr},
      {"pelk\\x.exe", nullptr},
      {"a:b", nullptr},
      {"a*b", nullptr},
      {"a?b", nullptr},
      {"a\"b", nullptr},
      {"a<b", nullptr},
      {"a>b", nullptr},
      {"a|b", nullptr},
      {"a\x1B[b", nullptr},
      {"a\tb", nullptr},
      {"euro\xE2\x82\xAC", nullptr},  // a character the code page lacks
      {"bad\xFF", nullptr},           // no UTF-8
      {"e\xCC\x81", nullptr},         // é decomposed: the combining accent is not in the code page
  };
  for (const auto& c : cases) {
    std::string out = "kept ";
    EXPECT_EQ(sys::append_drive_name(out, c.utf8), c.cp852 != nullptr) << c.utf8;
    EXPECT_EQ(out, std::string("kept ") + (c.cp852 ? c.cp852 : "")) << c.utf8;
  }
}

// The spelling in capitals comes first of all a name's spellings, which lets
// a lookup take it without reading the directory.
TEST(CharacterOrder, PutsEveryCapitalBeforeItsSmallLetter) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const std::uint8_t capital = cp852::upper(byte);
    if (capital == byte) continue;
    EXPECT_TRUE(sys::before_in_character_order(std::string(1, static_cast<char>(capital)),
                                               std::string(1, static_cast<char>(byte))))
        << "byte " << b;
  }
  EXPECT_TRUE(sys::before_in_character_order("MORSA23", "Morsa23"));
  EXPECT_TRUE(sys::before_in_character_order("Morsa23", "morsa23"));
  EXPECT_FALSE(sys::before_in_character_order("morsa23", "morsa23"));
  // TÁRGY before tárgy, although Á is 0xB5 and á 0xA0 in code page 852.
  EXPECT_TRUE(sys::before_in_character_order("T\xB5RGY", "t\xA0rgy"));
}

}  // namespace
