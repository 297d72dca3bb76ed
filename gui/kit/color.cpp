/*
 * Converts pixels back to plain colours and applies colour matrices to them, which needs channels
 * free of alpha, so each pixel is unpremultiplied, multiplied in fixed point and premultiplied
 * again.
 */
#include "gui/kit/color.h"

#include <algorithm>

#include "gui/kit/geometry.h"

namespace ovi::kit {

Color Unpremultiply(Pixel pixel) {
  const uint32_t alpha = AlphaOf(pixel);
  if (alpha == kOpaque) return pixel;
  if (alpha == 0) return kTransparent;
  const auto divide = [alpha](uint32_t channel) {
    // Adding half the divisor rounds to nearest: 64 at alpha 128 gives 128. The cap catches
    // channels larger than their alpha.
    return std::min<uint32_t>((channel * 255 + alpha / 2) / alpha, 255);
  };
  return Argb(alpha, divide(RedOf(pixel)), divide(GreenOf(pixel)), divide(BlueOf(pixel)));
}

void ApplyColorMatrix(const ColorMatrix& matrix, std::span<Pixel> pixels) {
  constexpr size_t kColumns = 5;
  constexpr int64_t kOne = 1 << 12;
  std::array<int64_t, ColorMatrix().size()> factors;
  for (size_t i = 0; i < factors.size(); ++i) factors[i] = Round(matrix[i] * kOne);

  for (Pixel& pixel : pixels) {
    const Color in = Unpremultiply(pixel);
    const auto channel = [&](size_t index) {
      const int64_t* row = &factors[index * kColumns];
      const int64_t sum =
          row[0] * RedOf(in) + row[1] * GreenOf(in) + row[2] * BlueOf(in) + row[3] * AlphaOf(in) + row[4];
      // Results outside a byte are clamped, or they would spill into neighbouring channels in
      // Argb.
      return static_cast<uint32_t>(std::clamp<int64_t>((sum + kOne / 2) / kOne, 0, 255));
    };
    pixel = Premultiply(Argb(channel(3), channel(0), channel(1), channel(2)));
  }
}

}  // namespace ovi::kit
