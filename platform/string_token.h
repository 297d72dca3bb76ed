#pragma once

#include <cstdint>

namespace ovi {

// The id of a string within an HII package list.
using StringToken = uint16_t;

// "No string" to readers, and "failed" from the operations that add one.
inline constexpr StringToken kNoString = 0xFFFF;

}  // namespace ovi
