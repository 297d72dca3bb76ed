// Small routines that the whole driver uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/secret.h"

namespace ovi {

std::u16string FormatTwoDigits(unsigned number);

// Without the colour sequences ESC "[" ... "m", also in their written form "\x1b[" ... "m".
std::u16string StrStripAttributeEscapes(std::u16string_view text);

// A password in the form in which it is stored: filled up to `width` bytes and passed through the encoding hook. No
// password is all zeros.
SecretBytes DupStringWithHook(std::u16string_view text, size_t width);

// Time-stamp counter ticks per second, measured on the first call.
uint64_t GetTscFrequency();

}  // namespace ovi
