#pragma once

#include "base/bytes.h"
#include "image/blt_image.h"

namespace ovi {

// The file header and the info header.
struct __attribute__((packed)) BmpHeader {
  static constexpr uint16_t kSignature = 0x4D42;  // "BM"

  uint16_t signature = kSignature;
  uint32_t file_size = 0;
  uint32_t reserved = 0;
  uint32_t pixel_offset = 54;
  uint32_t info_size = 40;
  uint32_t width = 0;
  uint32_t height = 0;
  uint16_t planes = 1;
  uint16_t bits_per_pixel = 0;
  uint32_t compression = 0;
  uint32_t image_size = 0;
  uint32_t x_pixels_per_meter = 0;
  uint32_t y_pixels_per_meter = 0;
  uint32_t colors_used = 0;
  uint32_t important_colors = 0;
};
static_assert(sizeof(BmpHeader) == 54 && offsetof(BmpHeader, width) == 18 && offsetof(BmpHeader, compression) == 30);

// With the padding to a multiple of four bytes.
constexpr size_t BmpRowSize(size_t width, size_t bits_per_pixel) { return AlignUp(width * bits_per_pixel, 32) / 8; }

// The headers of an uncompressed, bottom-up file with no palette.
constexpr BmpHeader BmpHeaderFor(uint32_t width, uint32_t height, uint16_t bits_per_pixel) {
  const size_t image_size = BmpRowSize(width, bits_per_pixel) * height;
  return {.file_size = static_cast<uint32_t>(sizeof(BmpHeader) + image_size),
          .width = width,
          .height = height,
          .bits_per_pixel = bits_per_pixel,
          .image_size = static_cast<uint32_t>(image_size)};
}

inline bool IsBmp(ByteSpan file) { return ReadAt<uint16_t>(file) == BmpHeader::kSignature; }

// Decodes an uncompressed, bottom-up BMP of 1, 4, 8, 24 or 32 bits per pixel. Anything else, and any file that is cut
// short, is Unsupported.
Result<BltImage> ConvertBmpToBlt(ByteSpan file);

// A BMP file of 24 bits per pixel, followed by zeros where it is shorter than `min_size`.
Result<Buffer> EncodeBmp(const BltImage& image, size_t min_size = 0);

}  // namespace ovi
