// The inner loops: source over destination, a row at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/kit/color.h"

namespace ovi::kit {

// Replace the destination.
void FillRow(Pixel* row, int count, Pixel pixel);
void CopyRow(Pixel* row, int count, const Pixel* source);
void MixRows(Pixel* row, int count, const Pixel* from, const Pixel* to, uint32_t weight);
// With weights for each pixel, of `from` and of `to`, which add up to kFullWeight, each spread as SpreadWeight spreads
// it.
void MixPixels(Pixel* row, int count, const Pixel* from, const Pixel* to, const uint32_t* from_weights,
               const uint32_t* to_weights);

// One colour, everywhere or weighted per pixel.
void BlendColor(Pixel* row, int count, Pixel pixel);
// Over `rows` rows, each `stride` pixels on from the one before.
void BlendColor(Pixel* row, int count, int rows, ptrdiff_t stride, Pixel pixel);
void BlendColor(Pixel* row, int count, Pixel pixel, const uint8_t* coverage);
// The rows of a mask over a rectangle, as a glyph or a shape is blended in one call.
struct CoverageRows {
  const uint8_t* first;
  // In bytes, from one row to the next.
  ptrdiff_t stride;
};
void BlendColor(Pixel* row, int count, int rows, ptrdiff_t stride, Pixel pixel, CoverageRows coverage);

// A row of pixels, weighted as a whole or per pixel.
void BlendRow(Pixel* row, int count, const Pixel* source, uint8_t alpha);
void BlendRow(Pixel* row, int count, const Pixel* source, const uint8_t* coverage);

// Weights run from 0 to 256, so that dividing is a shift and both ends are exact.
inline constexpr uint32_t kFullWeight = 256;
constexpr uint32_t WeightOf(uint8_t alpha) { return alpha + (alpha >> 7); }
// A weight in both halves of a pixel's word, as the loops multiply two channels by it at once.
constexpr uint32_t SpreadWeight(uint32_t weight) { return weight | weight << 16; }

// A pixel with each channel in 16 bits of its own, so that one multiplication weights all four.
using WidePixel = uint64_t;
inline constexpr WidePixel kWideChannels = 0x00FF00FF00FF00FF;

constexpr WidePixel Widen(Pixel pixel) { return (pixel | WidePixel{pixel} << 24) & kWideChannels; }
constexpr Pixel Narrow(WidePixel wide) { return static_cast<Pixel>(wide | wide >> 24); }
constexpr WidePixel Mix(WidePixel from, WidePixel to, uint32_t weight) {
  return ((from * (kFullWeight - weight) + to * weight) >> 8) & kWideChannels;
}
constexpr Pixel ScalePixel(Pixel pixel, uint32_t weight) { return Narrow(Mix(0, Widen(pixel), weight)); }

}  // namespace ovi::kit
