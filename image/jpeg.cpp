/*
 * Turns a parsed JPEG into a picture, one coded unit at a time, from left to right and then
 * downwards. The two entry points differ only in what they demand of the headers and the end of
 * the file; both then run JpegDecode. The scan decoder carries its place in the data from block to
 * block, so blocks must be decoded in the order in which they are stored. The headers refer to the
 * scan's bytes, so the file has to stay in place until decoding ends.
 */
#include "image/jpeg.h"

#include <algorithm>

#include "image/jpeg_scan.h"

namespace ovi {
namespace {

using jpeg::Block;
using jpeg::Headers;
using jpeg::kBlockSide;

constexpr size_t kLuma = 0;
constexpr size_t kBlueChroma = 1;
constexpr size_t kRedChroma = 2;

// The inputs are centred on zero, hence the added mid-gray. With y = 0, cb = 0 and cr = 64, red is
// 128 + 91 = 219, green 128 - 46 = 82 and blue 128; the shift rounds down, also below zero.
uint32_t JpegYCbCrToRgb(int64_t y, int64_t cb, int64_t cr) {
  // In 14-bit fixed point.
  constexpr int64_t kRedFromCr = 23400;
  constexpr int64_t kGreenFromCb = 5638;
  constexpr int64_t kGreenFromCr = 11700;
  constexpr int64_t kBlueFromCb = 28190;
  constexpr int64_t kMidGray = 128;
  const auto channel = [y](int64_t offset) {
    return static_cast<uint32_t>(std::clamp<int64_t>(y + kMidGray + (offset >> 14), 0, 255));
  };
  return PackBltPixel(channel(cr * kRedFromCr), channel(-cb * kGreenFromCb - cr * kGreenFromCr),
                      channel(cb * kBlueFromCb + ((cb * kGreenFromCb) >> 3)));
}

// A coded unit is one or four luminance blocks, then one block of each chrominance for the same area.
void DecodeUnit(jpeg::ScanDecoder& scan, size_t sampling, uint32_t left, uint32_t top, BltImage& image) {
  std::array<Block, 4> luma;
  // Blocks wholly outside the picture are decoded too, or the following ones would be misread.
  for (size_t i = 0; i < sampling * sampling; ++i) luma[i] = scan.DecodeBlock(kLuma);
  const Block blue = scan.DecodeBlock(kBlueChroma);
  const Block red = scan.DecodeBlock(kRedChroma);

  const size_t chroma_shift = sampling / 2;
  // Units at the right and bottom edges may reach past the picture: at width 20, a 16-pixel unit
  // at 16 keeps 4 columns.
  const size_t width = std::min<size_t>(sampling * kBlockSide, image.width() - left);
  const size_t height = std::min<size_t>(sampling * kBlockSide, image.height() - top);
  for (uint32_t y = 0; y < height; ++y) {
    const std::span<uint32_t> row = image.Row(top + y).subspan(left, width);
    for (size_t x = 0; x < width; ++x) {
      // With sampling 2, x = 9 and y = 3 take sample 25 of block 1, and chroma sample 1 * 8 + 4 =
      // 12.
      const Block& block = luma[y / kBlockSide * sampling + x / kBlockSide];
      const size_t chroma = (y >> chroma_shift) * kBlockSide + (x >> chroma_shift);
      row[x] = JpegYCbCrToRgb(block[y % kBlockSide * kBlockSide + x % kBlockSide], blue[chroma], red[chroma]);
    }
  }
}

Result<BltImage> JpegDecode(const Headers& headers) {
  // A unit of 16 by 16 pixels takes more than a byte, so a small file cannot make us allocate gigabytes.
  constexpr size_t kMaxPixelsPerByte = 256;
  if (size_t{headers.width} * headers.height > headers.scan.size() * kMaxPixelsPerByte) return Status::Unsupported;
  Result<BltImage> image = BltImage::Allocate(headers.width, headers.height);
  if (!image) return image;

  jpeg::ScanDecoder scan(headers);
  const auto unit_side = static_cast<uint32_t>(headers.sampling * kBlockSide);
  const size_t restart_interval = headers.restart_interval.value_or(0);
  size_t units = 0;
  for (uint32_t top = 0; top < headers.height; top += unit_side) {
    for (uint32_t left = 0; left < headers.width; left += unit_side) {
      DecodeUnit(scan, headers.sampling, left, top, *image);
      if (scan.Failed()) return Status::Unsupported;
      // An interval of 0 means no restarts; with 4, the decoder restarts after units 4, 8 and so
      // on.
      if (restart_interval != 0 && ++units % restart_interval == 0) scan.Restart();
    }
  }
  return image;
}

// Within coded data a 0xFF byte is followed by a stuffed zero, so this pair cannot be picture
// data.
bool HasEndMarker(ByteSpan scan) {
  const auto is_end = [](uint8_t first, uint8_t second) {
    return first == jpeg::kMarkerPrefix && jpeg::Marker{second} == jpeg::Marker::EndOfImage;
  };
  return std::adjacent_find(scan.begin(), scan.end(), is_end) != scan.end();
}

}  // namespace

Result<BltImage> ConvertJpegToBlt(ByteSpan file) {
  const std::optional<Headers> headers = jpeg::JpegParseMarkers(file);
  if (!headers) return Status::Unsupported;
  return JpegDecode(*headers);
}

Result<BltImage> DecodeJfif(ByteSpan file) {
  const std::optional<Headers> headers = jpeg::JpegParseMarkers(file);
  // The mere presence of a restart interval refuses the file, even when its value is 0.
  if (!headers || !headers->jfif || headers->restart_interval || !HasEndMarker(headers->scan)) {
    return Status::Unsupported;
  }
  return JpegDecode(*headers);
}

}  // namespace ovi
