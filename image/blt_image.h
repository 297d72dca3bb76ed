#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/memory.h"
#include "platform/status.h"

namespace ovi {

// A decoded picture as Graphics Output takes it: 0x00RRGGBB, rows top-down and back to back.
class BltImage {
 public:
  static constexpr uint64_t kPixelLimit = uint64_t{1} << 30;

  // Black. Unsupported when a side is 0 or the pixel limit is reached.
  static Result<BltImage> Allocate(uint32_t width, uint32_t height);

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  std::span<uint32_t> pixels() { return pixels_; }
  std::span<const uint32_t> pixels() const { return pixels_; }
  std::span<uint32_t> Row(uint32_t y) { return pixels().subspan(size_t{y} * width_, width_); }

 private:
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  Array<uint32_t> pixels_;
};

constexpr uint32_t PackBltPixel(uint32_t red, uint32_t green, uint32_t blue) { return red << 16 | green << 8 | blue; }

}  // namespace ovi
