#pragma once

#include "gui/kit/color.h"
#include "gui/kit/raster.h"

namespace ovi::kit {

// A picture of premultiplied pixels. `Bitmap(width, height)` is transparent, or empty() when memory ran out; drawing
// into or from an empty bitmap does nothing.
class Bitmap : public Raster<Pixel> {
 public:
  using Raster::Raster;

  // The owner's promise that no pixel is translucent, which turns blending into copying.
  bool opaque() const { return opaque_; }
  void set_opaque(bool opaque) { opaque_ = opaque; }

  // Replaces every pixel; nothing is blended.
  void Erase(Color color);

 private:
  bool opaque_ = false;
};

}  // namespace ovi::kit
