#include "event.hpp"

#include "cp852.hpp"

namespace textui {

Event Event::typed(char32_t ch) {
  if (ch < 0x20 || ch == 0x7F) return key_of(Key::Other);
  const std::uint8_t byte = cp852::from_unicode(ch);
  // kNoChar marks an unmapped character, except when the character typed is kNoChar itself.
  if (byte == cp852::kNoChar && ch != cp852::kNoChar) return key_of(Key::Other);
  return character(byte);
}

}  // namespace textui
