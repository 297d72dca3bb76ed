/*
 * Encodes or loads small images, decodes them from memory and compares the size, the pixels and
 * the opaque flag. The decoder is chosen from the content of the stream, and a file that cannot be
 * decoded gives an empty bitmap. Pixels come out premultiplied, whether the file holds them
 * directly or through a palette.
 */
#include "gui/kit/image_decoder.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "tests/gui/kit/pictures.h"
#include "tests/image/samples.h"

namespace ovi::kit {
namespace {

Bitmap Decode(ByteSpan file) {
  MemoryStream stream(file);
  return DecodeImage(stream);
}

TEST(ImageDecoder, IsChosenByTheFirstBytes) {
  // Content that is not recognised, and no content at all, go to the BMP decoder, which then
  // returns an empty bitmap.
  const std::tuple<Bytes, ImageFormat, int> kCases[] = {
      {EncodePng(3, {kWhite, kBlack, kWhite}), ImageFormat::Png, 3},
      {ReadSample("8_bit.bmp"), ImageFormat::Bmp, 13},
      {EncodeJpeg({}), ImageFormat::Jpeg, 100},
      {Bytes(100, 'x'), ImageFormat::Bmp, 0},
      {Bytes(), ImageFormat::Bmp, 0},
  };
  for (const auto& [file, format, width] : kCases) {
    MemoryStream stream(file);
    const ImageDecoder& decoder = ImageDecoderFactory(stream);
    EXPECT_EQ(decoder.format, format);
    // The decoder reads the stream that the choice has already looked at, so choosing must leave
    // it usable from the start.
    const Bitmap bitmap = decoder.decode(stream);
    EXPECT_EQ(bitmap.width(), width);
    // Full ink in each pixel means that all are opaque. For an empty bitmap both sides are 0.
    EXPECT_EQ(InkArea(bitmap), bitmap.pixels().size());
    EXPECT_EQ(bitmap.opaque(), width > 0);
  }
}

TEST(ImageDecoder, PremultipliesPngAndRefusesCutFiles) {
  const Bytes file = EncodePng(2, {0xFF102030, 0x80FF8000});
  const Bitmap bitmap = Decode(file);
  ASSERT_EQ(bitmap.width(), 2);
  EXPECT_EQ(bitmap.At(0, 0), 0xFF102030);
  // Alpha 80 halves the colour: red FF becomes 80, and green 80 becomes 40.
  EXPECT_EQ(bitmap.At(1, 0), 0x80804000);
  EXPECT_FALSE(bitmap.opaque());

  // The closing PNG chunk has no data, just length, type and checksum of 4 bytes each. The longest
  // prefix tried therefore lacks the last byte of the chunk before it.
  constexpr size_t kEndChunkSize = 12;
  for (size_t size = 0; size < file.size() - kEndChunkSize; ++size) {
    EXPECT_TRUE(Decode(Slice(file, 0, size)).empty()) << size;
  }
}

// Rows of three samples a pixel become pixels in the bitmap's own memory.
TEST(ImageDecoder, ReadsPngWithoutAlphaRowByRow) {
  const std::vector<uint32_t> colors = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};
  const Bitmap bitmap = Decode(EncodePng(3, colors, false));
  ASSERT_EQ(bitmap.height(), 2);
  EXPECT_EQ(std::vector<uint32_t>(bitmap.pixels().begin(), bitmap.pixels().end()), colors);
  EXPECT_TRUE(bitmap.opaque());
}

// A palette's colours are premultiplied, and the indices, of any width, become pixels in the bitmap's memory.
TEST(ImageDecoder, LooksUpPaletteIndices) {
  std::vector<uint32_t> many(6 * 3);
  // Each channel grows by its own step and reaches at most 204 at i = 17, so nothing carries over
  // and all 18 colours differ.
  for (size_t i = 0; i < many.size(); ++i) many[i] = 0xFF000000 | static_cast<uint32_t>(i * 0x0A0B0C);
  // Two, three and eighteen colours need indices of at least one, two and five bits. A fully
  // transparent white must come out as 0.
  const std::tuple<unsigned, std::vector<uint32_t>, std::vector<uint32_t>, bool> kCases[] = {
      {2, {0xFF102030, 0xFF102030, 0xFFFFFFFF, 0xFF102030}, {0xFF102030, 0xFF102030, 0xFFFFFFFF, 0xFF102030}, true},
      {3, {0xFF102030, 0x80FF8000, 0x00FFFFFF}, {0xFF102030, 0x80804000, 0}, false},
      {6, many, many, true},
  };
  for (const auto& [width, colors, pixels, opaque] : kCases) {
    const Bitmap bitmap = Decode(EncodePalettePng(width, colors));
    ASSERT_EQ(bitmap.width(), static_cast<int>(width));
    EXPECT_EQ(std::vector<uint32_t>(bitmap.pixels().begin(), bitmap.pixels().end()), pixels);
    EXPECT_EQ(bitmap.opaque(), opaque);
  }
}

}  // namespace
}  // namespace ovi::kit
