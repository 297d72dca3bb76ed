/*
 * Checks the BMP converter against stored samples: five depths must give the expected RGB bytes,
 * and cut or damaged files must give Unsupported. The damage is confined to the header, which is
 * read from a good file, changed and written back.
 */
#include "image/bmp.h"

#include <gtest/gtest.h>

#include "tests/image/samples.h"

namespace ovi {
namespace {

TEST(Bmp, AgreesWithAnotherDecoderAtEveryDepth) {
  for (const std::string name : {"1_bit", "4_bit", "8_bit", "24_bit", "32_bit"}) {
    const Result<BltImage> image = ConvertBmpToBlt(ReadSample(name + ".bmp"));
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width(), 13u);
    EXPECT_EQ(ToRgb(*image), ReadSample(name + ".rgb")) << name;
  }
}

TEST(Bmp, RefusesEveryTruncation) {
  for (const char* name : {"1_bit.bmp", "4_bit.bmp", "32_bit.bmp"}) {
    const Bytes file = ReadSample(name);
    // The largest size is one byte short of the file, so even the loss of the last byte must be
    // noticed.
    for (size_t size = 0; size < file.size(); ++size) {
      EXPECT_EQ(ConvertBmpToBlt(ToVector(Slice(file, 0, size))).status(), Status::Unsupported) << name << " " << size;
    }
  }
}

TEST(Bmp, RefusesHeadersThatItCannotFollow) {
  // A width and height of 0x10000 multiply to 2^32, which 32 bits hold as 0, so a careless size
  // check would pass. Likewise 0xFFFFFFF0 wraps to a small offset once 16 or more is added.
  const std::pair<const char*, void (*)(BmpHeader&)> kCases[] = {
      {"signature", [](BmpHeader& header) { header.signature = 0; }},
      {"run-length coding", [](BmpHeader& header) { header.compression = 1; }},
      {"16 bits", [](BmpHeader& header) { header.bits_per_pixel = 16, header.width = 1; }},
      {"top-down", [](BmpHeader& header) { header.height = -header.height; }},
      {"no width", [](BmpHeader& header) { header.width = 0; }},
      {"size that wraps in 32 bits", [](BmpHeader& header) { header.width = header.height = 0x10000; }},
      {"pixels beyond the end", [](BmpHeader& header) { header.pixel_offset = 0xFFFFFFF0; }},
      {"palette beyond the end", [](BmpHeader& header) { header.info_size = 0xFFFFFFF0; }},
      {"index beyond the end", [](BmpHeader& header) { header.bits_per_pixel = 8, header.width = 6; }},
  };
  for (const auto& [fault, damage] : kCases) {
    // Each case damages a fresh copy, so a refusal comes from that damage alone.
    Bytes file = ReadSample("4_bit.bmp");
    BmpHeader header = *ReadAt<BmpHeader>(file);
    damage(header);
    WriteAt(file, 0, header);
    EXPECT_EQ(ConvertBmpToBlt(file).status(), Status::Unsupported) << fault;
  }
}

}  // namespace
}  // namespace ovi
