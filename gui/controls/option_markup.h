// Two markups by which a form set styles a one-of question through its option texts. Their fields have fixed places.
#pragma once

#include <optional>
#include <string_view>

#include "gui/framework/item_value.h"
#include "gui/kit/color.h"

namespace ovi {

// "[:C,LL,TTTTTTTT,BBBBBBBB]text": the length of the text, its colour and its background, in hexadecimal.
struct ColoredOption {
  std::u16string_view text;
  kit::Color text_color = 0;
  kit::Color background_color = 0;
};

// None for a plain text, and for one that is too short to hold the fields.
std::optional<ColoredOption> ParseColoredOption(std::u16string_view option);

// "[:F,LL,C....]text" as the last of exactly three options. It is no choice, but says how to show the question: in the
// normal form (F is 'N'), or as a read-only text of length LL, red when C is 'R' and otherwise white.
struct OptionStateMarkup {
  bool read_only = false;
  std::u16string_view text;
  kit::Color text_color = 0;
};

std::optional<OptionStateMarkup> FindStateMarkup(const OptionList& options);

}  // namespace ovi
