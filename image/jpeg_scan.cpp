#include "image/jpeg_scan.h"

#include <algorithm>

namespace ovi::jpeg {
namespace {

// Where in a block each coefficient of the file's zig-zag order belongs.
constexpr std::array<uint8_t, kBlockSize> kZigZag = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                                     12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                                     35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                                     58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr uint8_t kEndOfBlock = 0;

// Eight-bit samples, around 0.
constexpr int32_t kLowestSample = -128;
constexpr int32_t kHighestSample = 127;

// cos(pi / 4), then 1 / (2 cos(n pi / 16)) for each n, in 14-bit fixed point.
constexpr int64_t kCos4 = 11585;
constexpr int64_t kSecant1 = 8352;
constexpr int64_t kSecant2 = 8867;
constexpr int64_t kSecant3 = 9852;
constexpr int64_t kSecant5 = 14745;
constexpr int64_t kSecant6 = 21407;
constexpr int64_t kSecant7 = 41990;

constexpr int64_t Times(int64_t value, int64_t factor) { return (value * factor) >> 14; }

// The transform magnifies what its steps cut off, so it works on fractions and rounds once at the end.
constexpr int kGuardBits = 6;

int32_t Dequantize(int value, uint8_t factor) { return static_cast<int16_t>(value * factor) * (1 << kGuardBits); }

// Lee's factorisation of the eight-point inverse DCT, over one row or column.
void JpegInverseDct(std::span<int32_t> values, size_t stride) {
  std::array<int64_t, kBlockSide> x;
  for (size_t i = 0; i < x.size(); ++i) x[i] = values[i * stride];

  const int64_t sum04 = Times(x[0], kCos4) + Times(x[4], kCos4);
  const int64_t difference04 = Times(x[0], kCos4) - Times(x[4], kCos4);
  const int64_t sum26 = Times(x[2] + x[6], kCos4);
  const int64_t even_outer = Times(x[2] + sum26, kSecant2);
  const int64_t even_inner = Times(x[2] - sum26, kSecant6);
  const std::array even = {sum04 + even_outer, difference04 + even_inner, difference04 - even_inner,
                           sum04 - even_outer};

  const int64_t sum35 = Times(x[3] + x[5], kCos4);
  const int64_t sum1357 = Times(x[1] + x[3] + x[5] + x[7], kCos4);
  const int64_t odd_outer = Times(x[1] + x[3] + sum1357, kSecant2);
  const int64_t odd_inner = Times(x[1] + x[3] - sum1357, kSecant6);
  const std::array odd = {Times(x[1] + sum35 + odd_outer, kSecant1), Times(x[1] - sum35 + odd_inner, kSecant3),
                          Times(x[1] - sum35 - odd_inner, kSecant5), Times(x[1] + sum35 - odd_outer, kSecant7)};

  for (size_t i = 0; i < even.size(); ++i) {
    values[i * stride] = static_cast<int32_t>((even[i] + odd[i]) >> 1);
    values[(kBlockSide - 1 - i) * stride] = static_cast<int32_t>((even[i] - odd[i]) >> 1);
  }
}

}  // namespace

Block ScanDecoder::DecodeBlock(size_t component) {
  const auto& [quantization, dc, ac] = headers_.components[component];
  int16_t& predictor = dc_predictors_[component];
  predictor = static_cast<int16_t>(predictor + ReadValue(ReadSymbol(dc)));

  Block block{Dequantize(predictor, quantization[0])};
  for (size_t k = 1; k < kBlockSize; ++k) {
    const uint8_t symbol = ReadSymbol(ac);
    if (symbol == kEndOfBlock) break;
    const int value = ReadValue(symbol & 0x0F);
    k += symbol >> 4;
    if (k < kBlockSize) block[kZigZag[k]] = Dequantize(value, quantization[k]);
  }

  for (size_t row = 0; row < kBlockSide; ++row) JpegInverseDct(std::span(block).subspan(row * kBlockSide), 1);
  for (size_t column = 0; column < kBlockSide; ++column) JpegInverseDct(std::span(block).subspan(column), kBlockSide);
  // At sharp edges quantisation makes the samples ring past the ends of their range, in which the encoder's samples
  // lay. Each component is limited before the colours are mixed: otherwise one component's overshoot shifts the hue.
  for (int32_t& sample : block) {
    sample = std::clamp((sample + (1 << kGuardBits) / 2) >> kGuardBits, kLowestSample, kHighestSample);
  }
  return block;
}

void ScanDecoder::Restart() {
  ByteReader ahead = in_;
  if (ahead.U8() != kMarkerPrefix || !IsRestart(Marker{ahead.U8()})) return;
  in_ = ahead;
  bits_left_ = 0;
  dc_predictors_ = {};
}

unsigned ScanDecoder::ReadBit() {
  if (bits_left_ == 0) {
    byte_ = in_.U8();
    if (byte_ == kMarkerPrefix && Marker{in_.U8()} != Marker::Stuffing) byte_ = in_.U8();
    bits_left_ = 8;
  }
  return (byte_ >> --bits_left_) & 1;
}

// The codes of one length are consecutive numbers, so `offset` counts from the first of them.
uint8_t ScanDecoder::ReadSymbol(const HuffmanTable& table) {
  size_t offset = 0;
  size_t first_symbol = 0;
  for (const uint8_t count : table.counts) {
    offset = offset * 2 + ReadBit();
    if (offset < count) return table.symbols[first_symbol + offset];
    offset -= count;
    first_symbol += count;
  }
  in_.Fail();
  return kEndOfBlock;
}

int ScanDecoder::ReadValue(unsigned size) {
  if (size == 0) return 0;
  int bits = 0;
  for (unsigned i = 0; i < size; ++i) bits = bits * 2 + static_cast<int>(ReadBit());
  return bits >> (size - 1) ? bits : bits - ((1 << size) - 1);
}

}  // namespace ovi::jpeg
