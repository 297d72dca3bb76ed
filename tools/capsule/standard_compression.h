#pragma once

#include "platform/memory.h"

namespace ovi::tools {

// The UEFI standard's compression format, which the Decompress protocol unpacks. It finds repeats, but uses the same
// nearly flat Huffman codes for all data.
Bytes CompressStandard(ByteSpan data);

}  // namespace ovi::tools
