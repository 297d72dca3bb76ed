#pragma once

#include <cstdint>

#include "gui/kit/paint.h"
#include "gui/kit/raster.h"

namespace ovi::kit {

// How much of each pixel of an area a shape covers, 0 to 255. Its area is empty when memory ran out.
struct Mask {
  Mask() = default;
  explicit Mask(const IntRect& wanted)
      : coverage(wanted.width(), wanted.height()), area(coverage.bounds().Offset(wanted.left, wanted.top)) {}

  uint8_t* At(int x, int y) { return coverage.Row(y - area.top) + (x - area.left); }
  const uint8_t* At(int x, int y) const { return coverage.Row(y - area.top) + (x - area.left); }

  Raster<uint8_t> coverage;
  IntRect area;
};

// Where a canvas may draw. A mask, if there is one, spans at least the bounds.
struct Clip {
  IntRect bounds;
  const Mask* mask = nullptr;
};

// The result has the same area, so the shape needs a margin of `radius` inside it.
Mask BlurMask(const Mask& sharp, int radius, BlurStyle style);

}  // namespace ovi::kit
