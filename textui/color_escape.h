#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "textui/text_attribute.h"

namespace ovi {

// A colour change inside a text: ESC [ intensity ; foreground ; background m, every number optional.
struct ColorEscape {
  size_t length = 0;  // code units, from the ESC to the 'm'
  std::optional<unsigned> intensity;
  std::optional<unsigned> foreground;  // ANSI codes 30 to 37
  std::optional<unsigned> background;  // ANSI codes 40 to 47

  // Escapes do not add up: each one starts again from the attribute that the text is drawn in.
  TextAttribute AppliedTo(TextAttribute attribute) const;
};

// The escape at the very start of `text`, if there is one.
std::optional<ColorEscape> ParseAnsiColorEscape(std::u16string_view text);

}  // namespace ovi
