// The two kinds of compressed section. Data that claims to be larger than `limit` is refused with BadBufferSize.
#pragma once

#include "platform/memory.h"
#include "platform/status.h"

namespace ovi {

// Through the firmware's Decompress protocol.
Result<Buffer> DecompressStandard(ByteSpan packed, size_t limit);
// The .lzma format, whose header must state the size.
Result<Buffer> DecompressLzma(ByteSpan packed, size_t limit);

}  // namespace ovi
