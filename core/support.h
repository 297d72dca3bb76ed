// Small routines that the whole driver uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovi {

std::u16string FormatTwoDigits(unsigned number);

// Without the colour sequences ESC "[" ... "m", also in their written form "\x1b[" ... "m".
std::u16string StrStripAttributeEscapes(std::u16string_view text);

// Time-stamp counter ticks per second, measured on the first call.
uint64_t GetTscFrequency();

}  // namespace ovi
