// Code page 852: the byte texts of the whole program, their conversion to and
// from Unicode, upper-casing and the Hungarian text comparison.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cp852_table.hpp"

namespace cp852 {

// A text in code page 852: one byte per character cell.
using Text = std::string;

inline constexpr std::uint8_t kNoChar = '?';

char32_t to_unicode(std::uint8_t byte);
// The character a DOS screen font shows for the byte (the controls as glyphs).
char32_t to_glyph(std::uint8_t byte);
// The byte of a Unicode character, "?" when the code page has none.
std::uint8_t from_unicode(char32_t ch);

std::string to_utf8(std::string_view text);
std::u16string to_utf16(std::string_view text);
// Malformed UTF-8 sequences and characters without a byte become "?".
Text from_utf8(std::string_view utf8);
Text from_utf16(std::u16string_view utf16);
// The same, but nothing when the text holds a malformed sequence or a
// character that the code page lacks: for names that must be spelled exactly.
std::optional<Text> from_utf8_exact(std::string_view utf8);
std::optional<Text> from_utf16_exact(std::u16string_view utf16);
// Appends the exact text to `out`; false, with `out` unchanged, when there
// is none.
bool append_from_utf8_exact(Text& out, std::string_view utf8);
void append_utf8(std::string& out, char32_t ch);

inline std::uint8_t upper(std::uint8_t byte) { return table::kUpper[byte]; }
Text upper(std::string_view text);

// Byte by byte by collation weight; when one text ends first, a shorter left
// text is less and otherwise the two are equal. Gives -1, 0 or 1.
int compare(std::string_view left, std::string_view right);
// The marker match of commands: `text` begins with the bytes of `marker`.
bool begins_with(std::string_view text, std::string_view marker);

// Compile-time conversion of a UTF-8 literal into code page 852 bytes.
namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

consteval std::uint8_t encode_char(char32_t ch) {
  for (std::size_t b = 0; b < 256; ++b)
    if (table::kUnicode[b] == ch) return static_cast<std::uint8_t>(b);
  throw "character has no byte in code page 852";
}

template <std::size_t N>
consteval std::size_t count_chars(const Utf8Literal<N>& lit) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < N; ++i)
    if ((static_cast<unsigned char>(lit.bytes[i]) & 0xC0) != 0x80) ++n;
  return n;
}

template <Utf8Literal Lit>
consteval auto encode() {
  std::array<char, count_chars(Lit) + 1> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i + 1 < sizeof(Lit.bytes);) {
    auto b = static_cast<unsigned char>(Lit.bytes[i]);
    char32_t ch = 0;
    std::size_t len = 1;
    if (b < 0x80) {
      ch = b;
    } else if ((b & 0xE0) == 0xC0) {
      ch = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      ch = b & 0x0F;
      len = 3;
    } else {
      ch = b & 0x07;
      len = 4;
    }
    for (std::size_t k = 1; k < len; ++k)
      ch = (ch << 6) | (static_cast<unsigned char>(Lit.bytes[i + k]) & 0x3F);
    out[o++] = static_cast<char>(encode_char(ch));
    i += len;
  }
  return out;
}

template <Utf8Literal Lit>
inline constexpr auto kEncoded = encode<Lit>();

}  // namespace detail

namespace literals {
// "Kilépés"_cp is the code page 852 text of the UTF-8 literal.
template <detail::Utf8Literal Lit>
constexpr std::string_view operator""_cp() {
  return {detail::kEncoded<Lit>.data(), detail::kEncoded<Lit>.size() - 1};
}
}  // namespace literals

}  // namespace cp852
