#include "image/bmp.h"
#include "image/jpeg.h"
#include "net/unzip.h"
#include "tests/fuzz/targets.h"
#include "tests/image/samples.h"
#include "tests/net/fake_network.h"
#include "tests/update/flash_fixture.h"
#include "tools/capsule/capsule.h"
#include "update/flash_attempt.h"

namespace ovi::bed {

FuzzTarget ImageTarget() {
  std::vector<Bytes> seeds = {
      EncodeJpeg({.width = 20, .height = 20}),
      EncodeJpeg({.width = 9, .height = 30, .luma_columns = 1, .luma_rows = 1, .restart_interval = 1})};
  for (const std::string bits : {"1", "4", "8", "24", "32"}) seeds.push_back(ReadSample(bits + "_bit.bmp"));
  return {seeds, [](ByteSpan input) {
            std::ignore = ConvertBmpToBlt(input);
            std::ignore = ConvertJpegToBlt(input);
            std::ignore = DecodeJfif(input);
          }};
}

// The capsule target's first byte may ask for the rest to be moved to a 4 KiB step behind a capsule header, which the
// search would hardly find by itself: one of the right sizes, or one of sizes that follow, with a gap of the given
// bytes behind it. Any other first byte is the start of the file.
enum CapsuleLayout : uint8_t { kBehindRightHeader = 1, kBehindGivenHeader = 2 };

Bytes CapsuleFile(ByteSpan input) {
  ByteReader in(input);
  switch (in.U8()) {
    case kBehindRightHeader:
      return BehindCapsuleHeader(in.Rest());
    case kBehindGivenHeader: {
      const CapsuleSizes sizes{in.U32(), in.U16()};
      const ByteSpan gap = in.Take(std::min<size_t>(in.U16(), in.remaining()));
      return BehindCapsuleHeader(in.Rest(), sizes, gap);
    }
    default:
      return ToVector(input);
  }
}

Bytes GivenHeaderInput(const TamperedHeader& header, ByteSpan image) {
  ByteWriter out;
  out.U8(kBehindGivenHeader).U32(header.sizes.image_size).U16(header.sizes.image_offset);
  return out.U16(static_cast<uint16_t>(header.gap.size())).Append(header.gap).Append(image).Finish();
}

FuzzTarget CapsuleTarget() {
  static MemoryFlashPart part;
  InstallBoard();
  const Bytes image = SmallImage();
  std::vector<Bytes> seeds = {GoodImage(), ByteWriter().U8(kBehindRightHeader).Append(image).Finish()};
  for (const auto compression : {efi::CompressionType::None, efi::CompressionType::Lzma}) {
    seeds.push_back(tools::PackCapsule(ImageWith(tools::FlashDriverFile(FlashDriverProgram(), compression))));
  }
  // Each of these once made the image's flash driver read past the file.
  for (const TamperedHeader& header : TamperedHeaders(image)) seeds.push_back(GivenHeaderInput(header, image));
  return {seeds, [](ByteSpan input) {
            const Bytes file = CapsuleFile(input);
            FlashAttempt attempt(file);
            if (Succeeded(attempt.FlashImageCheck()) && Succeeded(attempt.FlashPrepareImage())) attempt.Describe();
          }};
}

FuzzTarget ZipTarget() {
  return {{ToVector(BytesOfElements(ZipOf("folder/NEW.CAP", Bytes(500, 3))))},
          [](ByteSpan input) { std::ignore = UnzipRom(input); }};
}

}  // namespace ovi::bed
