#pragma once

#include <array>

#include "platform/memory.h"

namespace ovi {

// MD5 (RFC 1321), which CHAP prescribes. Leaves no copy of the input behind.
std::array<uint8_t, 16> ChapMd5(ByteSpan input);

}  // namespace ovi
