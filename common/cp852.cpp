/*
 * Converts between code page 852 bytes and Unicode through the tables of cp852_table.hpp, and
 * orders byte texts by their collation weights. All decoding to bytes goes through one UTF-8
 * routine and one UTF-16 routine. Each has an exact mode that refuses the whole text on any
 * malformed or unmappable character, and a lenient mode that writes "?" for it; the public from_*
 * functions only pick the mode. Encoding goes byte by byte through to_unicode.
 */
#include "cp852.hpp"

#include <algorithm>
#include <cstring>

namespace cp852 {

char32_t to_unicode(std::uint8_t byte) { return table::kUnicode[byte]; }

char32_t to_glyph(std::uint8_t byte) {
  // Bytes 0x00 to 0x1F take entries 0 to 31 of kControlGlyph and 0x7F takes entry 32; every other
  // byte shows as its Unicode character.
  if (byte < 0x20) return table::kControlGlyph[byte];
  if (byte == 0x7F) return table::kControlGlyph[32];
  return table::kUnicode[byte];
}

std::uint8_t from_unicode(char32_t ch) {
  if (ch > table::kHighest) return kNoChar;
  const std::uint8_t byte = table::kFromUnicode[ch];
  // A zero in the reverse table means no byte, except for U+0000 itself, whose byte really is
  // zero.
  return byte != 0 || ch == 0 ? byte : kNoChar;
}

void append_utf8(std::string& out, char32_t ch) {
  // The UTF-8 length follows the value: below 0x80 one byte, below 0x800 two, below 0x10000 three,
  // otherwise four; U+00E9 gives C3 A9.
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string to_utf8(std::string_view text) {
  std::string out;
  // Each byte gives at least one UTF-8 byte, so the input size is a lower bound for the reserve.
  out.reserve(text.size());
  for (char c : text) append_utf8(out, to_unicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::u16string to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Every character of the code page lies in the basic plane.
  for (char c : text) out += static_cast<char16_t>(to_unicode(static_cast<std::uint8_t>(c)));
  return out;
}

namespace {

// Appends the code page 852 text of UTF-8 to `out`. With `exact`, a
// malformed sequence or a character without a byte gives false, with `out`
// as it was; otherwise each becomes "?".
bool append_decoded_utf8(Text& out, std::string_view utf8, bool exact) {
  const std::size_t start = out.size();
  // Each sequence consumed, valid or not, writes exactly one byte, so the buffer is cut back to
  // the bytes written at the end.
  out.resize(start + utf8.size());  // no more bytes come out than go in
  char* o = out.data() + start;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + utf8.size();
  while (p < end) {
    // A run of ASCII, the same bytes in both: eight at a time.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      // Any byte with its high bit set stops the fast path, and the code below handles that byte.
      if ((word & 0x8080808080808080ULL) != 0) break;
      std::memcpy(o, p, 8);
      o += 8;
      p += 8;
    }
    if (p == end) break;
    const unsigned char b = *p;
    if (b < 0x80) {
      *o++ = static_cast<char>(b);
      ++p;
      continue;
    }
    std::size_t len = 0;
    char32_t ch = 0;
    char32_t min = 0;
    // A continuation byte, or a lead byte of 0xF8 or above, leaves len at 0, which marks the
    // sequence malformed.
    if ((b & 0xE0) == 0xC0) {
      len = 2;
      ch = b & 0x1F;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      ch = b & 0x0F;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      ch = b & 0x07;
      min = 0x10000;
    }
    // A sequence cut short by the end of the input is malformed too.
    bool ok = len != 0 && static_cast<std::size_t>(end - p) >= len;
    for (std::size_t k = 1; ok && k < len; ++k) {
      const unsigned char c = p[k];
      if ((c & 0xC0) != 0x80) ok = false;
      ch = (ch << 6) | (c & 0x3F);
    }
    // Overlong forms are rejected: C0 80 decodes to 0, which is below the 0x80 that a two-byte
    // form needs.
    if (ok && ch < min) ok = false;
    const std::uint8_t byte = ok ? from_unicode(ch) : kNoChar;
    // A literal "?" in the input is spelled exactly and is not a failure.
    if (exact && (!ok || (byte == kNoChar && ch != kNoChar))) {
      out.resize(start);
      return false;
    }
    *o++ = static_cast<char>(byte);
    p += ok ? len : 1;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return true;
}

std::optional<Text> decode_utf16(std::u16string_view utf16, bool exact) {
  Text out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate pair (or a lone surrogate) is nothing the code page holds.
      if (exact) return std::nullopt;
      // In lenient mode a high surrogate with its low partner counts as one character and yields a
      // single "?"; a lone surrogate also yields one "?".
      if (c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) ++i;
      out += static_cast<char>(kNoChar);
      continue;
    }
    const std::uint8_t byte = from_unicode(c);
    if (exact && byte == kNoChar && c != kNoChar) return std::nullopt;
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace

Text from_utf8(std::string_view utf8) {
  Text out;
  append_decoded_utf8(out, utf8, false);
  return out;
}
// Lenient decoding never returns nullopt, so the dereference always has a value.
Text from_utf16(std::u16string_view utf16) { return *decode_utf16(utf16, false); }
std::optional<Text> from_utf8_exact(std::string_view utf8) {
  Text out;
  if (!append_decoded_utf8(out, utf8, true)) return std::nullopt;
  return out;
}

bool append_from_utf8_exact(Text& out, std::string_view utf8) { return append_decoded_utf8(out, utf8, true); }
std::optional<Text> from_utf16_exact(std::u16string_view utf16) { return decode_utf16(utf16, true); }

Text upper(std::string_view text) {
  Text out(text);
  for (char& c : out) c = static_cast<char>(upper(static_cast<std::uint8_t>(c)));
  return out;
}

int compare(std::string_view left, std::string_view right) {
  std::size_t n = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto wl = table::kWeight[static_cast<std::uint8_t>(left[i])];
    auto wr = table::kWeight[static_cast<std::uint8_t>(right[i])];
    if (wl != wr) return wl < wr ? -1 : 1;
  }
  // When the weights are equal over the shorter length, a longer left text compares equal:
  // compare("2023", "20") is 0, and begins_with relies on that.
  return left.size() < right.size() ? -1 : 0;
}

bool begins_with(std::string_view text, std::string_view marker) { return compare(text, marker) == 0; }

}  // namespace cp852
