/*
 * Allocates pictures, refusing empty and oversized ones before any memory is asked for.
 */
#include "image/blt_image.h"

namespace ovi {

Result<BltImage> BltImage::Allocate(uint32_t width, uint32_t height) {
  // Widened first, since 65536 by 65536 would wrap to 0 in 32 bits.
  const uint64_t count = uint64_t{width} * height;
  if (count == 0 || count >= kPixelLimit) return Status::Unsupported;
  std::optional<Array<uint32_t>> pixels = Array<uint32_t>::Allocate(count);
  if (!pixels) return Status::OutOfResources;
  BltImage image;
  image.pixels_ = std::move(*pixels);
  image.width_ = width;
  image.height_ = height;
  return image;
}

}  // namespace ovi
