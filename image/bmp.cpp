/*
 * Converts between BMP files and top-down pictures, turning the order of the rows around on the
 * way. Decoding checks the header, takes the whole pixel area in one piece and only then allocates
 * the picture, which ConvertRow fills row by row. Encoding writes the header and then places each
 * row by its distance from the end of the pixel data.
 */
#include "image/bmp.h"

#include <algorithm>
#include <array>

namespace ovi {
namespace {

constexpr size_t kPaletteEntrySize = 4;
constexpr std::array<uint16_t, 5> kDepths = {1, 4, 8, 24, 32};
constexpr uint16_t kMaxIndexedDepth = 8;

// Serves pixels and palette entries alike; a fourth byte, where there is one, is ignored.
uint32_t PixelOf(ByteSpan blue_green_red) {
  return PackBltPixel(blue_green_red[2], blue_green_red[1], blue_green_red[0]);
}

// False when an index names an entry beyond the end of the file.
bool ConvertRow(ByteSpan row, size_t depth, ByteSpan palette, std::span<uint32_t> out) {
  for (size_t x = 0; x < out.size(); ++x) {
    const size_t bit = x * depth;
    if (depth > kMaxIndexedDepth) {
      out[x] = PixelOf(row.subspan(bit / 8));
      continue;
    }
    // The leftmost pixel sits in the highest bits: at depth 4, x = 0 shifts by 4 and x = 1 by 0.
    const size_t index = (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
    if (index >= palette.size() / kPaletteEntrySize) return false;
    out[x] = PixelOf(palette.subspan(index * kPaletteEntrySize));
  }
  return true;
}

}  // namespace

Result<BltImage> ConvertBmpToBlt(ByteSpan file) {
  ByteReader in(file);
  const auto header = in.Read<BmpHeader>();
  if (in.Failed() || header.signature != BmpHeader::kSignature || header.compression != 0) return Status::Unsupported;
  const uint16_t depth = header.bits_per_pixel;
  if (std::find(kDepths.begin(), kDepths.end(), depth) == kDepths.end()) return Status::Unsupported;
  // Keeps row_size * height below from overflowing. It also refuses top-down files, whose negative
  // height reads as 2^31 or more.
  if (uint64_t{header.width} * header.height >= BltImage::kPixelLimit) return Status::Unsupported;

  // The palette follows the info header, which later versions of the format have made longer.
  const size_t palette_offset = std::max(sizeof header, offsetof(BmpHeader, info_size) + size_t{header.info_size});
  const ByteSpan palette = Slice(file, palette_offset);
  const size_t row_size = BmpRowSize(header.width, depth);
  ByteReader rows(in.Seek(header.pixel_offset).Take(row_size * header.height));
  if (in.Failed()) return Status::Unsupported;

  Result<BltImage> image = BltImage::Allocate(header.width, header.height);
  if (!image) return image;
  // The file's first row is the bottom one. Counting from height to 1 lets the unsigned y end the
  // loop at 0.
  for (uint32_t y = header.height; y > 0; --y) {
    if (!ConvertRow(rows.Take(row_size), depth, palette, image->Row(y - 1))) return Status::Unsupported;
  }
  return image;
}

Result<Buffer> EncodeBmp(const BltImage& image, size_t min_size) {
  constexpr uint16_t kDepth = 24;
  const size_t row_size = BmpRowSize(image.width(), kDepth);
  const BmpHeader header = BmpHeaderFor(image.width(), image.height(), kDepth);
  const size_t file_size = header.file_size;
  std::optional<Buffer> file = Buffer::Allocate(std::max(file_size, min_size));
  if (!file) return Status::OutOfResources;

  WriteAt(*file, 0, header);
  for (size_t y = 0; y < image.height(); ++y) {
    // Measured from file_size, not from the buffer's end, which min_size may have moved further
    // out.
    uint8_t* out = file->data() + file_size - (y + 1) * row_size;
    for (const uint32_t pixel : image.pixels().subspan(y * image.width(), image.width())) {
      for (unsigned shift = 0; shift < kDepth; shift += 8) *out++ = static_cast<uint8_t>(pixel >> shift);
    }
  }
  return std::move(*file);
}

}  // namespace ovi
