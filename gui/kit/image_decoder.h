#pragma once

#include "gui/kit/bitmap.h"
#include "gui/kit/stream.h"

namespace ovi::kit {

enum class ImageFormat : uint8_t { Bmp, Jpeg, Png };

struct ImageDecoder {
  ImageFormat format;
  // The bytes that files of this format start with.
  std::span<const uint8_t> signature;
  // Gives an empty bitmap when the data is refused or memory runs out.
  Bitmap (*decode)(Stream& stream);
};

// Picks the decoder by the stream's first bytes, and rewinds the stream. Unknown data gets the BMP decoder, which
// refuses it.
const ImageDecoder& ImageDecoderFactory(Stream& stream);

inline Bitmap DecodeImage(Stream& stream) { return ImageDecoderFactory(stream).decode(stream); }

}  // namespace ovi::kit
