#include "gui/framework/surface.h"

#include <algorithm>
#include <cstdint>

namespace ovi {
namespace {

constexpr int kRadius = 10;
constexpr int kWindow = 2 * kRadius + 1;

// The sums of red, green and blue over a window, 21 bits each, so that one addition moves all three.
class ChannelSums {
 public:
  void Add(kit::Pixel pixel) { sums_ += Spread(pixel); }
  void Subtract(kit::Pixel pixel) { sums_ -= Spread(pixel); }
  kit::Pixel Average() const { return kit::Argb(kit::kOpaque, Channel(2), Channel(1), Channel(0)); }

 private:
  static constexpr int kBits = 21;

  static uint64_t Spread(kit::Pixel pixel) {
    return uint64_t{kit::RedOf(pixel)} << 2 * kBits | uint64_t{kit::GreenOf(pixel)} << kBits | kit::BlueOf(pixel);
  }
  uint32_t Channel(int index) const { return static_cast<uint32_t>(sums_ >> index * kBits) % (1 << kBits) / kWindow; }

  uint64_t sums_ = 0;
};

void BlurRow(const kit::Pixel* in, kit::Pixel* out, int width) {
  ChannelSums sums;
  for (int x = -kRadius; x <= kRadius; ++x) sums.Add(in[std::clamp(x, 0, width - 1)]);
  for (int x = 0; x < width; ++x) {
    out[x] = sums.Average();
    sums.Add(in[std::min(x + kRadius + 1, width - 1)]);
    sums.Subtract(in[std::max(x - kRadius, 0)]);
  }
}

// All columns move down together, so memory is still walked row by row.
void BlurColumns(const kit::Bitmap& in, kit::Bitmap& out, std::span<ChannelSums> sums) {
  const int last = in.height() - 1;
  for (int y = -kRadius; y <= kRadius; ++y) {
    const kit::Pixel* row = in.Row(std::clamp(y, 0, last));
    for (size_t x = 0; x < sums.size(); ++x) sums[x].Add(row[x]);
  }
  for (int y = 0; y <= last; ++y) {
    const kit::Pixel* entering = in.Row(std::min(y + kRadius + 1, last));
    const kit::Pixel* leaving = in.Row(std::max(y - kRadius, 0));
    kit::Pixel* row = out.Row(y);
    for (size_t x = 0; x < sums.size(); ++x) {
      row[x] = sums[x].Average();
      sums[x].Add(entering[x]);
      sums[x].Subtract(leaving[x]);
    }
  }
}

}  // namespace

void BoxBlur(kit::Bitmap& bitmap, int width, int height) {
  kit::Bitmap rows(std::min(width, bitmap.width()), std::min(height, bitmap.height()));
  kit::Raster<ChannelSums> sums(rows.width(), 1);
  if (sums.empty()) return;
  for (int y = 0; y < rows.height(); ++y) BlurRow(bitmap.Row(y), rows.Row(y), rows.width());
  BlurColumns(rows, bitmap, sums.pixels());
}

}  // namespace ovi
