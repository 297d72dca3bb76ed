#include "gui/kit/mask.h"

namespace ovi::kit {
namespace {

using Coverage = Raster<uint8_t>;

// Averages along the rows and writes them as columns, so that applying it twice blurs in both directions.
Coverage AverageAndTranspose(const Coverage& source, int radius) {
  Coverage result(source.height(), source.width());
  const int window = 2 * radius + 1;
  const int reciprocal = ((1 << 16) + window - 1) / window;
  for (int y = 0; y < result.width(); ++y) {
    const uint8_t* row = source.Row(y);
    int sum = 0;
    for (int x = -radius; x < source.width(); ++x) {
      if (x + radius < source.width()) sum += row[x + radius];
      if (x >= 0) result.Row(x)[y] = static_cast<uint8_t>(std::min((sum * reciprocal) >> 16, int{kOpaque}));
      if (x >= radius) sum -= row[x - radius];
    }
  }
  return result;
}

Coverage BoxFilter(const Coverage& source, int radius) {
  return AverageAndTranspose(AverageAndTranspose(source, radius), radius);
}

uint8_t Combine(uint8_t sharp, uint8_t soft, BlurStyle style) {
  switch (style) {
    case BlurStyle::Solid:
      return sharp + MultiplyAlpha(soft, kOpaque - sharp);
    case BlurStyle::Outer:
      return MultiplyAlpha(soft, kOpaque - sharp);
    case BlurStyle::Inner:
      return MultiplyAlpha(soft, sharp);
    default:
      return soft;
  }
}

}  // namespace

Mask BlurMask(const Mask& sharp, int radius, BlurStyle style) {
  // Two boxes make a tent, which the eye takes for a Gaussian.
  Mask soft;
  soft.coverage = BoxFilter(BoxFilter(sharp.coverage, radius / 2), radius - radius / 2);
  if (soft.coverage.empty()) return soft;
  soft.area = sharp.area;
  const std::span<uint8_t> cells = soft.coverage.pixels();
  const std::span<const uint8_t> sharp_cells = sharp.coverage.pixels();
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = Combine(sharp_cells[i], cells[i], style);
  return soft;
}

}  // namespace ovi::kit
