#pragma once

#include <cstdint>

#include "platform/uefi/text_output.h"

namespace ovi {

// A console attribute: the foreground colour in bits 0 to 3, the background colour in bits 4 to 6.
using TextAttribute = uint8_t;

using efi::TextColor;

inline constexpr TextAttribute kForegroundBits = 0x0F;
inline constexpr TextAttribute kBackgroundBits = 0xF0;
inline constexpr TextAttribute kBrightBit = 0x08;

constexpr TextAttribute Colors(TextColor text, TextColor ground) { return efi::TextAttribute(text, ground); }
constexpr TextAttribute Foreground(TextColor color) { return Colors(color, TextColor::Black); }
constexpr TextAttribute Background(TextColor color) { return Colors(TextColor::Black, color); }

// Given to the string primitives, this leaves the cells in the colours they have.
inline constexpr TextAttribute kKeepAttribute = 0;
inline constexpr TextAttribute kPlainAttribute = Colors(TextColor::LightGray, TextColor::Black);
inline constexpr TextAttribute kHighlightAttribute = Colors(TextColor::White, TextColor::Black);

}  // namespace ovi
