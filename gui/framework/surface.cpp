#include "gui/framework/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/memory.h"

namespace ovi {
namespace {

constexpr int kRadius = 10;
constexpr int kWindow = 2 * kRadius + 1;
// The rows that a window spans, and the one that enters it next.
constexpr int kRingRows = kWindow + 1;

// The channels of a pixel in the order of memory: blue, green, red, alpha. Sums of a window's channels stay below
// 21 × 256 and fit 16 bits, and the work on whole blocks of them has fixed counts, which the compiler turns into
// vector instructions.
constexpr int kLanes = sizeof(kit::Pixel);
constexpr int kBlock = 16;
constexpr int kBlockPixels = kBlock / kLanes;

// Dividing a sum of 21 channels by 21, as one multiplication.
constexpr uint32_t kReciprocal = 3121;
constexpr uint8_t Average(uint32_t sum) { return static_cast<uint8_t>(sum * kReciprocal >> 16); }
constexpr bool AveragesExactly() {
  for (uint32_t sum = 0; sum <= kWindow * uint32_t{kit::kOpaque}; ++sum) {
    if (Average(sum) != sum / kWindow) return false;
  }
  return true;
}
static_assert(AveragesExactly());

// The four lanes of a pixel, moved and added as one number. A window's sums never go below zero, so no lane borrows
// from the next when the pixel that leaves it is subtracted.
uint64_t LoadLanes(const uint16_t* lanes) {
  uint64_t four;
  std::memcpy(&four, lanes, sizeof four);
  return four;
}
void StoreLanes(uint16_t* lanes, uint64_t four) { std::memcpy(lanes, &four, sizeof four); }

// A channel in 16 bits, with alpha made opaque.
constexpr uint16_t OpaqueLane(uint8_t channel, int lane) {
  return channel | (lane % kLanes == kLanes - 1 ? kit::kOpaque : 0);
}

void WidenBlock(const uint8_t* __restrict channels, uint16_t* __restrict lanes) {
  for (int i = 0; i < kBlock; ++i) lanes[i] = OpaqueLane(channels[i], i);
}

void AverageBlock(const uint16_t* __restrict sums, uint8_t* __restrict out) {
  for (int i = 0; i < kBlock; ++i) out[i] = Average(sums[i]);
}

void AddBlock(const uint8_t* __restrict lanes, uint16_t* __restrict sums) {
  for (int i = 0; i < kBlock; ++i) sums[i] = static_cast<uint16_t>(sums[i] + lanes[i]);
}

// Writes the average of the window and moves the window down a row.
void StepBlock(uint16_t* __restrict sums, const uint8_t* __restrict entering, const uint8_t* __restrict leaving,
               uint8_t* __restrict out) {
  for (int i = 0; i < kBlock; ++i) {
    out[i] = Average(sums[i]);
    sums[i] = static_cast<uint16_t>(sums[i] + entering[i] - leaving[i]);
  }
}

// Both passes at once, a row at a time: a row is blurred along itself when it enters the window of the column sums,
// and kept in a ring until it leaves it, so that the bitmap is read and written only once.
class BoxBlurrer {
 public:
  BoxBlurrer(kit::Bitmap& bitmap, int width, int height)
      : bitmap_(bitmap),
        width_(std::min(width, bitmap.width())),
        height_(std::min(height, bitmap.height())),
        lanes_((width_ + kBlockPixels - 1) / kBlockPixels * kBlock),
        padded_(Array<uint16_t>::Allocate(static_cast<size_t>(width_ + kWindow) * kLanes)),
        row_sums_(Array<uint16_t>::Allocate(lanes_)),
        column_sums_(Array<uint16_t>::Allocate(lanes_)),
        ring_(Buffer::Allocate(static_cast<size_t>(lanes_) * kRingRows)),
        out_(Buffer::Allocate(lanes_)) {}

  void Run() {
    if (width_ <= 0 || height_ <= 0 || !padded_ || !row_sums_ || !column_sums_ || !ring_ || !out_) return;
    const int last = height_ - 1;
    for (int y = 0; y <= std::min(kRadius, last); ++y) BlurRow(y);
    for (int y = -kRadius; y <= kRadius; ++y) {
      const uint8_t* row = RingRow(std::clamp(y, 0, last));
      for (int i = 0; i < lanes_; i += kBlock) AddBlock(row + i, column_sums_->data() + i);
    }
    for (int y = 0; y <= last; ++y) {
      const int entering = std::min(y + kRadius + 1, last);
      if (entering == y + kRadius + 1) BlurRow(entering);
      const uint8_t* enter = RingRow(entering);
      const uint8_t* leave = RingRow(std::max(y - kRadius, 0));
      for (int i = 0; i < lanes_; i += kBlock) {
        StepBlock(column_sums_->data() + i, enter + i, leave + i, out_->data() + i);
      }
      std::memcpy(bitmap_.Row(y), out_->data(), static_cast<size_t>(width_) * kLanes);
    }
  }

 private:
  uint8_t* RingRow(int y) { return ring_->data() + static_cast<ptrdiff_t>(y % kRingRows) * lanes_; }

  // Into the ring, opaque. The row's edge pixels are repeated beyond it, so that every window is whole.
  void BlurRow(int y) {
    uint16_t* padded = padded_->data();
    uint16_t* middle = padded + kRadius * kLanes;
    const auto* from = reinterpret_cast<const uint8_t*>(bitmap_.Row(y));
    const int lanes = width_ * kLanes;
    int lane = 0;
    for (; lane + kBlock <= lanes; lane += kBlock) WidenBlock(from + lane, middle + lane);
    for (; lane < lanes; ++lane) middle[lane] = OpaqueLane(from[lane], lane);
    for (int x = 0; x < kRadius; ++x) StoreLanes(padded + x * kLanes, LoadLanes(middle));
    for (int x = kRadius + width_; x < width_ + kWindow; ++x) {
      StoreLanes(padded + x * kLanes, LoadLanes(middle + lanes - kLanes));
    }

    uint64_t sums = 0;
    for (int x = 0; x < kWindow; ++x) sums += LoadLanes(padded + x * kLanes);
    uint16_t* row_sums = row_sums_->data();
    for (int x = 0; x < width_; ++x) {
      StoreLanes(row_sums + x * kLanes, sums);
      sums += LoadLanes(padded + (x + kWindow) * kLanes) - LoadLanes(padded + x * kLanes);
    }
    uint8_t* row = RingRow(y);
    for (int i = 0; i < lanes_; i += kBlock) AverageBlock(row_sums + i, row + i);
  }

  kit::Bitmap& bitmap_;
  int width_;
  int height_;
  // Of every row, rounded up to whole blocks.
  int lanes_;
  std::optional<Array<uint16_t>> padded_;
  std::optional<Array<uint16_t>> row_sums_;
  std::optional<Array<uint16_t>> column_sums_;
  std::optional<Buffer> ring_;
  std::optional<Buffer> out_;
};

}  // namespace

void BoxBlur(kit::Bitmap& bitmap, int width, int height) { BoxBlurrer(bitmap, width, height).Run(); }

}  // namespace ovi
