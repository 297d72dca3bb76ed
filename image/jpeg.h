// Baseline JPEG with three components, sampled 4:4:4 or 4:2:0. Anything else, and any damaged file, is Unsupported.
#pragma once

#include "base/bytes.h"
#include "image/blt_image.h"

namespace ovi {

// For the POST logo, which may have restart markers and need not be a JFIF file.
Result<BltImage> ConvertJpegToBlt(ByteSpan file);

// For the graphical pages: a complete JFIF file without restart markers.
Result<BltImage> DecodeJfif(ByteSpan file);

}  // namespace ovi
