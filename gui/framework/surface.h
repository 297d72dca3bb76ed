#pragma once

#include <span>

#include "gui/kit/bitmap.h"
#include "gui/kit/canvas.h"

namespace ovi {

// An offscreen picture of a fixed size with the canvas that draws into it. It starts transparent. When its pixels
// cannot be allocated it is still usable: the bitmap is empty and drawing has no effect.
class Surface {
 public:
  Surface(int width, int height) : bitmap_(width, height), canvas_(bitmap_) {}

  kit::Bitmap& bitmap() { return bitmap_; }
  const kit::Bitmap& bitmap() const { return bitmap_; }
  kit::Canvas& canvas() { return canvas_; }
  std::span<kit::Pixel> pixels() { return bitmap_.pixels(); }

 private:
  kit::Bitmap bitmap_;
  kit::Canvas canvas_;
};

// Blurs the top-left `width` by `height` pixels with a window of 21 by 21 and makes them opaque: the backdrop of a
// popup. Leaves the bitmap as it is when memory runs out.
void BoxBlur(kit::Bitmap& bitmap, int width, int height);

}  // namespace ovi
