#pragma once

#include "base/bytes.h"
#include "image/blt_image.h"

namespace ovi {

// Decodes an uncompressed, bottom-up BMP of 1, 4, 8, 24 or 32 bits per pixel. Anything else, and any file that is cut
// short, is Unsupported.
Result<BltImage> ConvertBmpToBlt(ByteSpan file);

}  // namespace ovi
