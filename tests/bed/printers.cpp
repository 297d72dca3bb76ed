/*
 * Turns UTF-16 text into UTF-8 so that it can be printed, one code unit at a time.
 */
#include "tests/bed/printers.h"

namespace ovi::bed {

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  const auto continuation = [](unsigned bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  for (const char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 becomes C3 A9: its upper bits give 3, its lower six 0x29.
      out += {static_cast<char>(0xC0 | c >> 6), continuation(c)};
    } else {
      out += {static_cast<char>(0xE0 | c >> 12), continuation(c >> 6), continuation(c)};
    }
  }
  return out;
}

}  // namespace ovi::bed
