// Colour escapes in a text: ESC "[" (or the five characters "\x1b["), parameters, "m". Unlike a terminal's, the colour
// is the number between the first and the second ";", as in ESC "[;37;m".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gui/kit/color.h"

namespace ovi {

struct ColorChange {
  // An offset into the visible text.
  size_t position;
  kit::Color color;
};

struct ColoredText {
  std::u16string visible;
  std::vector<ColorChange> changes;
};

// An escape without its "m" hides the rest of the text.
ColoredText ParseColorEscapes(std::u16string_view text);

}  // namespace ovi
