#include "gui/kit/image_decoder.h"

#include <png.h>

#include <algorithm>
#include <array>

#include "base/scoped.h"
#include "image/bmp.h"
#include "image/jpeg.h"

namespace ovi::kit {
namespace {

constexpr size_t kMaxFileSize = 64 << 20;

constexpr std::array<uint8_t, 4> kPngSignature = {0x89, 'P', 'N', 'G'};
constexpr std::array<uint8_t, 2> kBmpSignature = {'B', 'M'};
constexpr std::array<uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};

// libpng hands the rows over in the file's own order of samples, which costs it nothing; its transforms into the
// pixels' order cost more than the decompression. The rows land in the bitmap's memory, a row of three samples a pixel
// at the start of its row, and become pixels where they lie.
constexpr int kSamplesPerPixel = sizeof(Pixel);
// An index is a byte.
constexpr size_t kPaletteEntries = 256;

void OpaqueToPixels(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    Pixel* row = bitmap.Row(y);
    const auto* samples = reinterpret_cast<const uint8_t*>(row);
    // From the right, since a pixel is longer than its samples.
    for (int x = bitmap.width() - 1; x >= 0; --x) {
      const uint8_t* sample = samples + static_cast<ptrdiff_t>(x) * (kSamplesPerPixel - 1);
      row[x] = Argb(kOpaque, sample[0], sample[1], sample[2]);
    }
  }
  bitmap.set_opaque(true);
}

// Inline, since it runs once a pixel.
inline Pixel ToPixel(const uint8_t* sample) {
  const Color color = Argb(sample[3], sample[0], sample[1], sample[2]);
  return AlphaOf(color) == kOpaque ? color : Premultiply(color);
}

void TranslucentToPixels(Bitmap& bitmap) {
  uint8_t every_alpha = kOpaque;
  for (Pixel& pixel : bitmap.pixels()) {
    const auto* sample = reinterpret_cast<const uint8_t*>(&pixel);
    every_alpha &= sample[3];
    pixel = ToPixel(sample);
  }
  bitmap.set_opaque(every_alpha == kOpaque);
}

// A drawing of few colours is stored as indices into a palette, so its pixels are looked up: each colour is converted
// once, and the rows hold a byte a pixel to inflate instead of four.
void IndicesToPixels(Bitmap& bitmap, std::span<const uint8_t> colormap) {
  std::array<Pixel, kPaletteEntries> pixels{};
  std::array<uint8_t, kPaletteEntries> alphas{};
  for (size_t entry = 0; entry < colormap.size() / kSamplesPerPixel; ++entry) {
    const uint8_t* sample = &colormap[entry * kSamplesPerPixel];
    pixels[entry] = ToPixel(sample);
    alphas[entry] = sample[3];
  }
  uint8_t every_alpha = kOpaque;
  for (int y = 0; y < bitmap.height(); ++y) {
    Pixel* row = bitmap.Row(y);
    const auto* indices = reinterpret_cast<const uint8_t*>(row);
    // From the right, since a pixel is longer than its index.
    for (int x = bitmap.width() - 1; x >= 0; --x) {
      const uint8_t index = indices[x];
      every_alpha &= alphas[index];
      row[x] = pixels[index];
    }
  }
  bitmap.set_opaque(every_alpha == kOpaque);
}

Bitmap DecodePng(ByteSpan file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const ScopeExit release([&png] { png_image_free(&png); });
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
  // Without a gamma chunk, 16-bit samples mean the same as 8-bit ones.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  const bool has_alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const bool has_palette = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  png.format = has_palette ? PNG_FORMAT_RGBA_COLORMAP : has_alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Every row is written by the decoder and then every pixel by the conversion.
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height), UnfilledCells{});
  if (bitmap.empty()) return {};
  // In bytes for a palette's indices, in samples otherwise: either way a row of pixels' length.
  const auto row_stride = static_cast<png_int_32>(png.width * kSamplesPerPixel);
  if (has_palette) {
    std::array<uint8_t, kPaletteEntries * kSamplesPerPixel> colormap{};
    if (png.colormap_entries > kPaletteEntries ||
        !png_image_finish_read(&png, nullptr, bitmap.Row(0), row_stride, colormap.data()))
      return {};
    IndicesToPixels(bitmap, std::span(colormap).first(png.colormap_entries * kSamplesPerPixel));
    return bitmap;
  }
  if (!png_image_finish_read(&png, nullptr, bitmap.Row(0), row_stride, nullptr)) return {};
  if (has_alpha) {
    TranslucentToPixels(bitmap);
  } else {
    OpaqueToPixels(bitmap);
  }
  return bitmap;
}

template <Result<BltImage> (*kConvert)(ByteSpan)>
Bitmap DecodeOpaque(ByteSpan file) {
  const Result<BltImage> image = kConvert(file);
  if (!image) return {};
  Bitmap bitmap(static_cast<int>(image->width()), static_cast<int>(image->height()), UnfilledCells{});
  if (bitmap.empty()) return {};
  std::transform(image->pixels().begin(), image->pixels().end(), bitmap.Row(0),
                 [](uint32_t pixel) { return WithAlpha(pixel, kOpaque); });
  bitmap.set_opaque(true);
  return bitmap;
}

template <Bitmap (*kDecode)(ByteSpan)>
Bitmap ReadAndDecode(Stream& stream) {
  if (stream.Length() > kMaxFileSize) return {};
  std::optional<Buffer> file = Buffer::Allocate(stream.Length());
  return file && stream.Read(*file) ? kDecode(*file) : Bitmap();
}

constexpr ImageDecoder kBmpDecoder{ImageFormat::Bmp, kBmpSignature, ReadAndDecode<DecodeOpaque<ConvertBmpToBlt>>};
constexpr std::array kDecoders = {
    ImageDecoder{ImageFormat::Png, kPngSignature, ReadAndDecode<DecodePng>},
    kBmpDecoder,
    ImageDecoder{ImageFormat::Jpeg, kJpegSignature, ReadAndDecode<DecodeOpaque<DecodeJfif>>},
};

}  // namespace

const ImageDecoder& ImageDecoderFactory(Stream& stream) {
  for (const ImageDecoder& decoder : kDecoders) {
    Bytes start(decoder.signature.size());
    const bool matches = stream.Read(start) && SameBytes(start, decoder.signature);
    if (stream.Rewind() && matches) return decoder;
  }
  return kBmpDecoder;
}

}  // namespace ovi::kit
