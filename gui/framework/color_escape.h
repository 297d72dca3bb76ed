// Colour escapes in a text: ESC "[" (or the five characters "\x1b["), parameters, "m". Unlike a terminal's, the colour
// is the number between the first and the second ";", as in ESC "[;37;m".
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "gui/kit/color.h"

namespace ovi {

struct ColorChange {
  // An offset into the text without its escapes.
  size_t position;
  kit::Color color;
};

std::vector<ColorChange> FindColorChanges(std::u16string_view text);

}  // namespace ovi
