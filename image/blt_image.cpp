#include "image/blt_image.h"

#include <new>

namespace ovi {

Result<BltImage> BltImage::Allocate(uint32_t width, uint32_t height) {
  const uint64_t count = uint64_t{width} * height;
  if (count == 0 || count >= kPixelLimit) return Status::Unsupported;
  BltImage image;
  image.pixels_.reset(new (std::nothrow) uint32_t[count]());
  if (!image.pixels_) return Status::OutOfResources;
  image.width_ = width;
  image.height_ = height;
  return image;
}

}  // namespace ovi
